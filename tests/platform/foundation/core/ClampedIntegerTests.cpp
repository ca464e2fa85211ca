/*
 * Checks a conversion from double to integer that drops the fraction, pins out-of-range values to
 * the nearest limit and turns NaN into zero or a given fallback, where a plain cast would be
 * undefined.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "foundation/ClampedInteger.hpp"

namespace foundation {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// As a double this rounds up to 2^63, one past the largest value, so a range check against the
// converted limit has to count equality as too large.
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

TEST(ClampedInteger, TruncatesWhatFitsAndClampsWhatDoesNot) {
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {3.9, 3},
        {-3.9, -3},
        {0.0, 0},
        {std::nan(""), 0},
        {kInfinity, kMax64},
        {-kInfinity, kMin64},
        {1e300, kMax64},
        {-1e300, kMin64},
        // 2^63 does not fit; -2^63 does; the largest double below 2^63 fits.
        {9223372036854775808.0, kMax64},
        {-9223372036854775808.0, kMin64},
        {9223372036854774784.0, 9223372036854774784},
    };
    for (const auto& c : cases) EXPECT_EQ(clampedInteger<std::int64_t>(c.value), c.expected) << c.value;
}

TEST(ClampedInteger, UnsignedAndSmallTypesAndTheNaNFallback) {
    // A negative value becomes 0 instead of wrapping round to a huge unsigned number.
    EXPECT_EQ(clampedInteger<std::size_t>(-3), 0u);
    EXPECT_EQ(clampedInteger<std::size_t>(kInfinity), std::numeric_limits<std::size_t>::max());
    EXPECT_EQ(clampedInteger<std::uint8_t>(300), 255);
    EXPECT_EQ(clampedInteger<std::int32_t>(-1e10), std::numeric_limits<std::int32_t>::min());
    // The value lies above the limit only by its fraction, so truncating and clamping agree on
    // 2147483647.
    EXPECT_EQ(clampedInteger<std::int32_t>(2147483647.5), 2147483647);
    EXPECT_EQ(clampedInteger<int>(std::nan(""), 7), 7);
    // Being inside static_assert, this also requires the conversion to work at compile time.
    static_assert(clampedInteger<int>(2.5) == 2);
}

}  // namespace
}  // namespace foundation
