/*
 * Checks that TimingCurve::named turns a fixed set of names into timing functions and gives an
 * empty result for names outside it.
 */
#include <gtest/gtest.h>

#include "Core/Drawing/TimingCurve.hpp"

namespace {

using zova::TimingCurve;

TEST(TimingCurve, NamesGiveTheirSharedCurvesAndNothingElseDoes) {
    const struct {
        const char* name;
        ui::CGFloat c1x, c1y, c2x, c2y;
    } beziers[] = {
        {"standard", 0.4, 0, 0.2, 1},
        {"deceleration", 0, 0, 0.2, 1},
        {"acceleration", 0.4, 0, 1, 1},
        {"sharp", 0.4, 0, 0.6, 1},
    };
    for (const auto& c : beziers) {
        auto curve = TimingCurve::named(c.name);
        // The result may be empty, so this has to stop the test before the next line dereferences
        // it.
        ASSERT_TRUE(curve) << c.name;
        EXPECT_EQ(*curve, ui::CAMediaTimingFunction(c.c1x, c.c1y, c.c2x, c.c2y)) << c.name;
    }
    EXPECT_EQ(TimingCurve::named("easeInOut"),
              ui::CAMediaTimingFunction::named(ui::CAMediaTimingFunctionName::easeInEaseOut));
    EXPECT_EQ(TimingCurve::named("standard"), TimingCurve::named("standard")) << "one shared object";
    // Matching is exact: a capital letter, a hyphen or a trailing space is enough to get no curve.
    for (const char* other : {"EaseIn", "", "ease-in", "standard "})
        EXPECT_FALSE(TimingCurve::named(other)) << other;
}

}  // namespace
