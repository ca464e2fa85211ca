/*
 * Checks the scroll maths on its own, with plain numbers and no views or clock: the rubber band's
 * pull and its inverse, the decay towards a target and the spring back to rest.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScrollPhysics.hpp"

namespace {

using namespace ui;
using namespace ui::scroll;

TEST(ScrollPhysics, RubberBandFollowsTheFormulaAndNeverPassesTheDimension) {
    // For 100 past the edge of 500: 100 · 0.55 / 500 = 0.11, and (1 - 1 / 1.11) · 500 is about
    // 49.5. A negative pull mirrors it, and 1e9 comes within 0.001 of the limit.
    struct Case {
        CGFloat overshoot, dimension, expected;
    };
    // (1 − 1/(x·0.55/d + 1))·d
    for (const Case& c : {Case{0, 500, 0}, Case{100, 500, (1 - 1 / (100 * 0.55 / 500 + 1)) * 500},
                          Case{-100, 500, -(1 - 1 / (100 * 0.55 / 500 + 1)) * 500}, Case{1e9, 500, 500}}) {
        EXPECT_NEAR(rubberBand(c.overshoot, c.dimension), c.expected, 1e-3) << c.overshoot;
    }
    // A dimension that is zero, negative or NaN yields no pull.
    for (CGFloat bad : {CGFloat(0), CGFloat(-5), CGFloat(NAN)}) EXPECT_EQ(rubberBand(50, bad), 0);
    EXPECT_EQ(rubberBand(NAN, 500), 0);
    EXPECT_EQ(rubberBandClamp(40, 0, 100, 500), 40) << "inside the range nothing is pulled";
    for (CGFloat pulled : {CGFloat(-700), CGFloat(-30), CGFloat(130), CGFloat(2000)}) {
        const CGFloat shown = rubberBandClamp(pulled, 0, 100, 500);
        EXPECT_NEAR(rubberBandUnclamp(shown, 0, 100, 500), pulled, 1e-6) << "the inverse finds the pull";
    }
}

TEST(ScrollPhysics, DecayTravelsVelocityTimesRateOverOneMinusRate) {
    const Decay decay{100, 2, 0.998};
    // 2 · 0.998 / 0.002 = 998, so the decay ends at 1098.
    EXPECT_NEAR(decay.target(), 100 + 2 * 0.998 / 0.002, 1e-6);
    EXPECT_NEAR(decay.position(0), 100, 1e-9);
    EXPECT_LT(decay.position(0.5), decay.position(1));
    EXPECT_NEAR(decay.position(20), decay.target(), 0.01);
    // The decay that lands on a chosen distance.
    const Decay chosen{0, Decay::velocityToTravel(-300, 0.99), 0.99};
    EXPECT_NEAR(chosen.target(), -300, 1e-6);
}

TEST(ScrollPhysics, SpringBackSettlesAtRestWithoutOvershootWhenLetGoStill) {
    const SpringBack spring{0, -80, 0};
    // The spring comes from below a rest at zero, so a position above zero would be an overshoot.
    for (double t = 0; t < 1; t += 0.05) EXPECT_LE(spring.position(t), 1e-9) << t;
    EXPECT_TRUE(spring.isFinished(1.0, 0.1));
    EXPECT_FALSE(spring.isFinished(0.05, 0.1));
}

}  // namespace
