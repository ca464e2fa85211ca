/*
 * Converts between floating-point dates and whole seconds plus nanoseconds, keeping the
 * nanoseconds within 0 to 999,999,999 even for times before the epoch.
 */
#include "cloud/Timestamp.hpp"

#include <cmath>

#include "foundation/ClampedInteger.hpp"
#include "foundation/Clock.hpp"

namespace cloud {

namespace {
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
}

Timestamp::Timestamp(std::int64_t seconds, std::int32_t nanoseconds) {
    std::int64_t nanos = nanoseconds;
    seconds += nanos / kNanosPerSecond;
    nanos %= kNanosPerSecond;
    // Division truncates toward zero, so a negative remainder borrows a second: (5, -1) becomes 4
    // s and 999,999,999 ns.
    if (nanos < 0) {
        nanos += kNanosPerSecond;
        seconds -= 1;
    }
    seconds_ = seconds;
    nanoseconds_ = static_cast<std::int32_t>(nanos);
}

Timestamp::Timestamp(foundation::Date date) {
    const double value = date.timeIntervalSince1970;
    if (!std::isfinite(value)) return;
    // floor keeps the fraction non-negative: -0.25 becomes -1 s and 750,000,000 ns.
    const double whole = std::floor(value);
    auto nanos = static_cast<std::int64_t>(std::llround((value - whole) * 1e9));
    // A finite date can still lie beyond what 64-bit seconds hold: it ends at the nearest end.
    auto secs = foundation::clampedInteger<std::int64_t>(whole);
    // Rounding can fill a whole second: 1.9999999999 gives 1 s and 1,000,000,000 ns, carried to 2
    // s and 0 ns.
    if (nanos >= kNanosPerSecond) {
        nanos -= kNanosPerSecond;
        secs += 1;
    }
    seconds_ = secs;
    nanoseconds_ = static_cast<std::int32_t>(nanos);
}

Timestamp Timestamp::now() { return Timestamp(foundation::Clock::shared()->date()); }

foundation::Date Timestamp::dateValue() const {
    return foundation::Date{static_cast<double>(seconds_) + static_cast<double>(nanoseconds_) / 1e9};
}

}  // namespace cloud
