/*
 * Cuts a second count to a whole number and splits it into two-digit fields, with the hour field
 * shown from one hour on.
 */
#include "Core/Drawing/DurationText.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "foundation/FatalError.hpp"

namespace zova {

std::string durationText(double seconds) {
    foundation::precondition(
        std::isfinite(seconds) && seconds > -9223372036854775808.0 && seconds < 9223372036854775808.0,
        "duration out of the range of a 64-bit integer");
    const auto whole = static_cast<std::int64_t>(seconds);
    // 3725.9 becomes 3725: hours 1, minutes 62 % 60 = 2, secs 5, so "01:02:05"; 59.9 gives
    // "00:59".
    const std::int64_t hours = whole / 3600;
    const std::int64_t minutes = (whole / 60) % 60;
    const std::int64_t secs = whole % 60;
    if (hours <= 0) return fmt::format("{:02}:{:02}", minutes, secs);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
}

}  // namespace zova
