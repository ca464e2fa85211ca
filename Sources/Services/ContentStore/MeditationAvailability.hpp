#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace zova {

// Whether an item can be played; the raw value is the case name. (The meditation record names
// this `Meditation::Availability`.)
enum class MeditationAvailability { available, notAvailableComingSoon };

std::string_view rawValue(MeditationAvailability availability);
std::optional<MeditationAvailability> meditationAvailabilityFromRawValue(std::string_view text);

}  // namespace zova

template <>
struct std::hash<zova::MeditationAvailability> {
    std::size_t operator()(zova::MeditationAvailability availability) const noexcept {
        return std::hash<std::string_view>{}(zova::rawValue(availability));
    }
};
