// The guarded scroll to an item and the random point near a point.
#include <gtest/gtest.h>

#include <cmath>

#include "Core/SmoothScroll/ScrollingHelpers.hpp"

namespace {

TEST(RandomPointNear, OffsetsAreWholeNumbersWithinTheBoundOnEitherSide) {
    for (const double bound : {20.0, -7.9, 0.0}) {
        for (int i = 0; i < 100; ++i) {
            const auto point = zova::randomPointNear(100.5, 50, bound);
            const double dx = point.x - 100.5, dy = point.y - 50;
            EXPECT_EQ(dx, std::trunc(dx));
            EXPECT_EQ(dy, std::trunc(dy));
            EXPECT_GE(std::min(dx, dy), std::min(0.0, std::trunc(bound)));
            EXPECT_LE(std::max(dx, dy), std::max(0.0, std::trunc(bound)));
        }
    }
}

}  // namespace
