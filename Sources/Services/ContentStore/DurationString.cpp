/*
 * Formats seconds as clock text, cutting fractions off rather than rounding.
 */
#include "Services/ContentStore/DurationString.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zova {

std::string durationString(double seconds) {
    if (!std::isfinite(seconds)) return "--:--";
    // Beyond this the hours field would only grow; it also keeps the conversion defined.
    constexpr double kLongest = 1e12;
    // Clamping comes before the cast, since converting an out-of-range double is undefined. 59.9
    // gives 59.
    const auto whole = static_cast<std::int64_t>(std::min(std::max(seconds, 0.0), kLongest));
    const auto hours = whole / 3600;
    // For 3725 seconds: 62 whole minutes, less the full hour, leave 2, so the text is "01:02:05".
    const auto minutes = whole / 60 % 60;
    const auto rest = whole % 60;
    char text[40];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(rest));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes),
                      static_cast<long long>(rest));
    return text;
}

}  // namespace zova
