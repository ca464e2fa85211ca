#include "Services/ContentItems/ContentMinutes.hpp"

#include <cmath>

namespace zova {

std::int64_t wholeMinutes(std::optional<double> minutes) {
    if (!minutes || !std::isfinite(*minutes)) return 0;
    const double truncated = std::trunc(*minutes);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (truncated >= 9223372036854775808.0 || truncated < -9223372036854775808.0) return 0;
    return static_cast<std::int64_t>(truncated);
}

}  // namespace zova
