/*
 * Turns remote text into a three-way reading and maps readings to and from their names.
 */
#include "Services/ABTestService/AvailableNotAvailable.hpp"

namespace zova {

std::string_view rawValue(AvailableNotAvailable value) {
    switch (value) {
        case AvailableNotAvailable::available:
            return "available";
        case AvailableNotAvailable::notAvailable:
            return "notAvailable";
        case AvailableNotAvailable::undefined:
            return "undefined";
    }
    // Reached only by a value outside the enumerators, for example one made by a cast.
    return "undefined";
}

std::optional<AvailableNotAvailable> availableNotAvailableFromRawValue(std::string_view raw) {
    for (auto value : allAvailableNotAvailable) {
        // Comparing through rawValue keeps the names in one place, so both directions agree.
        if (rawValue(value) == raw) return value;
    }
    return std::nullopt;
}

AvailableNotAvailable availableNotAvailable(const cloud::RemoteConfigValue& remoteValue) {
    const auto& text = remoteValue.stringValue();
    if (text == "true") return AvailableNotAvailable::available;
    if (text == "false") return AvailableNotAvailable::notAvailable;
    return AvailableNotAvailable::undefined;
}

}  // namespace zova
