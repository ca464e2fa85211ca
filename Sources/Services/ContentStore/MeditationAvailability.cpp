#include "Services/ContentStore/MeditationAvailability.hpp"

namespace zova {

std::string_view rawValue(MeditationAvailability availability) {
    switch (availability) {
        case MeditationAvailability::available: return "available";
        case MeditationAvailability::notAvailableComingSoon: return "notAvailableComingSoon";
    }
    return {};
}

std::optional<MeditationAvailability> meditationAvailabilityFromRawValue(std::string_view text) {
    if (text == "available") return MeditationAvailability::available;
    if (text == "notAvailableComingSoon") return MeditationAvailability::notAvailableComingSoon;
    return std::nullopt;
}

}  // namespace zova
