#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "cloud/Timestamp.hpp"

namespace {

using cloud::Timestamp;

TEST(Timestamp, DatesBeyondSixtyFourBitSecondsEndAtTheNearestEnd) {
    const Timestamp ordinary(foundation::Date{1.25});
    EXPECT_EQ(ordinary.seconds(), 1);
    EXPECT_EQ(ordinary.nanoseconds(), 250'000'000);
    // A stored date of any size must not be an undefined conversion.
    EXPECT_EQ(Timestamp(foundation::Date{1e300}).seconds(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Timestamp(foundation::Date{-1e300}).seconds(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Timestamp(foundation::Date{-1e300}).nanoseconds(), 0);
}

}  // namespace
