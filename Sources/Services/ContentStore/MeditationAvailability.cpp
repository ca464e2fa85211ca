/*
 * Translates availabilities to their text and back; the hash in the header is built on the same
 * text.
 */
#include "Services/ContentStore/MeditationAvailability.hpp"

namespace zova {

std::string_view rawValue(MeditationAvailability availability) {
    switch (availability) {
        case MeditationAvailability::available:
            return "available";
        case MeditationAvailability::notAvailableComingSoon:
            return "notAvailableComingSoon";
        case MeditationAvailability::notAvailableFocused:
            return "notAvailableFocused";
        case MeditationAvailability::notAvailable:
            return "notAvailable";
        case MeditationAvailability::notAvailableBought:
            return "notAvailableBought";
    }
    // Reached only by a value outside the enumerators, which yields an empty view.
    return {};
}

std::optional<MeditationAvailability> meditationAvailabilityFromRawValue(std::string_view text) {
    // Searching through `rawValue` keeps both directions in step, but a new case must also join
    // the array to be readable. The comparison is case-sensitive.
    for (auto availability : kAllMeditationAvailabilities) {
        if (rawValue(availability) == text) return availability;
    }
    return std::nullopt;
}

}  // namespace zova
