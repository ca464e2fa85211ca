/*
 * Does arithmetic, comparison, rescaling and hashing on rational times: a 64-bit value over a
 * 32-bit timescale, with flags for the non-numeric kinds. Addition and subtraction all end in
 * combine, while equality, ordering, minimum and maximum all end in CMTimeCompare, so they cannot
 * disagree. Products are formed in 128 bits, and a result that no longer fits 64 bits becomes an
 * infinity instead of wrapping. Whatever CMTimeCompare calls equal has to hash alike, so the two
 * change together.
 */
#include "media/CMTime.hpp"

#include <cmath>
#include <limits>
#include <numeric>

namespace media {
namespace {

using Wide = __int128;

constexpr std::uint32_t kValid = static_cast<std::uint32_t>(CMTime::Flags::valid);
constexpr std::uint32_t kRounded = static_cast<std::uint32_t>(CMTime::Flags::hasBeenRounded);

// a / b rounded by `method`; b > 0.
Wide divideRounded(Wide a, Wide b, CMTimeRoundingMethod method, bool shrinking) {
    // Division truncates toward zero, so each mode just decides whether to step one further out.
    // For -7 / 2 the quotient is -3 and the remainder -1; doubled that reaches 2, so half away
    // from zero gives -4.
    Wide quotient = a / b;
    Wide remainder = a % b;
    if (remainder == 0) return quotient;
    // The sign comes from a because a quotient of 0 has lost it: -1 / 3 rounded away from zero
    // must give -1.
    const bool negative = a < 0;
    auto awayFromZero = [&] { return negative ? quotient - 1 : quotient + 1; };
    switch (method) {
        case CMTimeRoundingMethod::roundHalfAwayFromZero: {
            Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
            return twice >= b ? awayFromZero() : quotient;
        }
        case CMTimeRoundingMethod::roundTowardZero:
            return quotient;
        case CMTimeRoundingMethod::roundAwayFromZero:
            return awayFromZero();
        case CMTimeRoundingMethod::quickTime:
            // Going from timescale 600 to 24 truncates, so 599/600 becomes 23/24; going from 24 to
            // 25 rounds out, so 1/24 becomes 2/25.
            return shrinking ? quotient : awayFromZero();
        case CMTimeRoundingMethod::roundTowardPositiveInfinity:
            return negative ? quotient : quotient + 1;
        case CMTimeRoundingMethod::roundTowardNegativeInfinity:
            return negative ? quotient - 1 : quotient;
    }
    return quotient;
}

// Ranks the non-numeric kinds so every pair of times has an order.
int kindRank(const CMTime& time) {
    if (!time.isValid()) return 4;
    if (time.isNegativeInfinity()) return 0;
    if (time.isNumeric()) return 1;
    if (time.isPositiveInfinity()) return 2;
    return 3;  // indefinite
}

CMTime combine(const CMTime& lhs, const CMTime& rhs, bool subtract) {
    if (!lhs.isValid() || !rhs.isValid()) return CMTime::invalid();
    if (lhs.isIndefinite() || rhs.isIndefinite()) return CMTime::indefinite();
    const bool lhsPlus = lhs.isPositiveInfinity(), lhsMinus = lhs.isNegativeInfinity();
    bool rhsPlus = rhs.isPositiveInfinity(), rhsMinus = rhs.isNegativeInfinity();
    // Subtracting an infinity is adding the opposite one, so after the swap the same tests serve
    // both: infinity minus infinity is invalid.
    if (subtract) std::swap(rhsPlus, rhsMinus);
    if ((lhsPlus && rhsMinus) || (lhsMinus && rhsPlus)) return CMTime::invalid();
    if (lhsPlus || rhsPlus) return CMTime::positiveInfinity();
    if (lhsMinus || rhsMinus) return CMTime::negativeInfinity();

    // On the least common multiple both conversions are exact: 1/2 + 1/3 becomes 3/6 + 2/6 = 5/6.
    // If that multiple exceeds 32 bits, the larger timescale is used and the sum is marked
    // rounded, even where nothing was lost.
    std::int64_t scale = std::lcm<std::int64_t>(lhs.timescale, rhs.timescale);
    std::uint32_t flags = kValid | ((lhs.flags | rhs.flags) & kRounded);
    if (scale > std::numeric_limits<std::int32_t>::max()) {
        scale = std::max(lhs.timescale, rhs.timescale);
        flags |= kRounded;
    }
    const auto method = CMTimeRoundingMethod::roundHalfAwayFromZero;
    Wide a = divideRounded(Wide(lhs.value) * scale, lhs.timescale, method, false);
    Wide b = divideRounded(Wide(rhs.value) * scale, rhs.timescale, method, false);
    Wide sum = subtract ? a - b : a + b;
    if (sum > std::numeric_limits<std::int64_t>::max()) return CMTime::positiveInfinity();
    if (sum < std::numeric_limits<std::int64_t>::min()) return CMTime::negativeInfinity();
    return CMTime{static_cast<std::int64_t>(sum), static_cast<std::int32_t>(scale), flags, 0};
}

}  // namespace

double CMTime::seconds() const {
    if (!isValid() || isIndefinite()) return std::numeric_limits<double>::quiet_NaN();
    if (isPositiveInfinity()) return std::numeric_limits<double>::infinity();
    if (isNegativeInfinity()) return -std::numeric_limits<double>::infinity();
    return static_cast<double>(value) / static_cast<double>(timescale);
}

bool operator==(const CMTime& lhs, const CMTime& rhs) { return CMTimeCompare(lhs, rhs) == 0; }

std::partial_ordering operator<=>(const CMTime& lhs, const CMTime& rhs) {
    const int order = CMTimeCompare(lhs, rhs);
    return order < 0   ? std::partial_ordering::less
           : order > 0 ? std::partial_ordering::greater
                       : std::partial_ordering::equivalent;
}

CMTime operator+(const CMTime& lhs, const CMTime& rhs) { return combine(lhs, rhs, false); }
CMTime operator-(const CMTime& lhs, const CMTime& rhs) { return combine(lhs, rhs, true); }

CMTime CMTimeMake(std::int64_t value, std::int32_t timescale) {
    if (timescale <= 0) return CMTime::invalid();
    return CMTime{value, timescale, kValid, 0};
}

CMTime CMTimeMakeWithSeconds(double seconds, std::int32_t preferredTimescale) {
    // An infinite input gives an invalid time, whereas a finite one too large for 64 bits gives an
    // infinity below.
    if (!std::isfinite(seconds) || preferredTimescale <= 0) return CMTime::invalid();
    const long double scaled = static_cast<long double>(seconds) * preferredTimescale;
    // The bound lies just under 2^63, about 9.22e18, so the cast to 64 bits cannot overflow.
    if (scaled >= 9.2e18L) return CMTime::positiveInfinity();
    if (scaled <= -9.2e18L) return CMTime::negativeInfinity();
    const long double rounded = std::round(scaled);  // half away from zero
    CMTime time{static_cast<std::int64_t>(rounded), preferredTimescale, kValid, 0};
    if (rounded != scaled) time.flags |= kRounded;
    return time;
}

double CMTimeGetSeconds(const CMTime& time) { return time.seconds(); }

CMTime CMTimeConvertScale(const CMTime& time, std::int32_t newTimescale, CMTimeRoundingMethod method) {
    if (newTimescale <= 0) return CMTime::invalid();
    if (!time.isNumeric()) return time;
    if (time.timescale == newTimescale) return time;
    const Wide numerator = Wide(time.value) * newTimescale;
    const Wide converted = divideRounded(numerator, time.timescale, method, newTimescale < time.timescale);
    if (converted > std::numeric_limits<std::int64_t>::max()) return CMTime::positiveInfinity();
    if (converted < std::numeric_limits<std::int64_t>::min()) return CMTime::negativeInfinity();
    // Flags are carried over, so a time rounded once stays marked even if this step is exact.
    // 1001/30000 at timescale 600 is 20.02, stored as 20 when rounding to nearest, and marked.
    CMTime result{static_cast<std::int64_t>(converted), newTimescale, time.flags, time.epoch};
    if (numerator % time.timescale != 0) result.flags |= kRounded;
    return result;
}

int CMTimeCompare(const CMTime& lhs, const CMTime& rhs) {
    const int lhsRank = kindRank(lhs), rhsRank = kindRank(rhs);
    if (lhsRank != rhsRank) return lhsRank < rhsRank ? -1 : 1;
    if (lhsRank != 1) return 0;
    // Cross-multiplying avoids any rounding: 1/2 against 300/600 compares 600 with 600. It relies
    // on positive timescales, and the epoch plays no part.
    const Wide a = Wide(lhs.value) * rhs.timescale;
    const Wide b = Wide(rhs.value) * lhs.timescale;
    return a < b ? -1 : a > b ? 1 : 0;
}

CMTime CMTimeAdd(const CMTime& lhs, const CMTime& rhs) { return lhs + rhs; }
CMTime CMTimeSubtract(const CMTime& lhs, const CMTime& rhs) { return lhs - rhs; }
// On a tie both functions return lhs, which can matter because equal times may carry different
// timescales.
CMTime CMTimeMinimum(const CMTime& lhs, const CMTime& rhs) { return CMTimeCompare(rhs, lhs) < 0 ? rhs : lhs; }
CMTime CMTimeMaximum(const CMTime& lhs, const CMTime& rhs) { return CMTimeCompare(rhs, lhs) > 0 ? rhs : lhs; }

}  // namespace media

std::size_t std::hash<media::CMTime>::operator()(const media::CMTime& time) const noexcept {
    // Equal times hash alike whatever their timescale: hash the reduced fraction.
    if (!time.isNumeric())
        return std::hash<std::uint32_t>{}(time.flags &
                                          ~static_cast<std::uint32_t>(media::CMTime::Flags::hasBeenRounded));
    const std::int64_t divisor = std::gcd(time.value, static_cast<std::int64_t>(time.timescale));
    const std::int64_t value = divisor == 0 ? 0 : time.value / divisor;
    const std::int64_t scale = divisor == 0 ? 1 : time.timescale / divisor;
    return std::hash<std::int64_t>{}(value)*31 + std::hash<std::int64_t>{}(scale);
}
