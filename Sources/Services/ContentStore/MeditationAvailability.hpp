#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace zova {

// Whether an item can be played; the raw value is the case name. (The meditation record names
// this `Meditation::Availability`.) Only `available` may be played: `notAvailableFocused` is
// never produced by the catalogue but stored or received values may carry it. The set screen's
// rows use the last two: `notAvailable` for the rows of a set not released yet, and
// `notAvailableBought` for the rows of an ordered set that wait for the session before them.
enum class MeditationAvailability {
    available,
    notAvailableComingSoon,
    notAvailableFocused,
    notAvailable,
    notAvailableBought
};

inline constexpr std::array<MeditationAvailability, 5> kAllMeditationAvailabilities{
    MeditationAvailability::available,           MeditationAvailability::notAvailableComingSoon,
    MeditationAvailability::notAvailableFocused, MeditationAvailability::notAvailable,
    MeditationAvailability::notAvailableBought,
};

std::string_view rawValue(MeditationAvailability availability);
// Exactly one of the raw values, else nothing.
std::optional<MeditationAvailability> meditationAvailabilityFromRawValue(std::string_view text);
inline bool isPlayable(MeditationAvailability availability) {
    return availability == MeditationAvailability::available;
}

}  // namespace zova

template <>
struct std::hash<zova::MeditationAvailability> {
    std::size_t operator()(zova::MeditationAvailability availability) const noexcept {
        return std::hash<std::string_view>{}(zova::rawValue(availability));
    }
};
