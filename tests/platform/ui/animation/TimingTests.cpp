/*
 * Checks the arithmetic that turns elapsed time into an animated value, calling timing functions,
 * phases, springs and keyframes directly with chosen numbers. No layer is drawn and no clock runs,
 * so times are passed in as plain arguments. An animation's phase gives the fraction of a pass, a
 * curve or spring bends progress, and a keyframe animation maps progress to a value between its
 * keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/CAKeyframeAnimation.hpp"
#include "ui/CAMediaTimingFunction.hpp"
#include "ui/CASpringAnimation.hpp"

namespace ui {
namespace {

TEST(TimingFunction, NamedCurvesHitTheirKnownPoints) {
    using N = CAMediaTimingFunctionName;
    struct Case {
        N name;
        double x, y;
    };
    // Values of the cubic Béziers, computed independently.
    for (const Case& c :
         {Case{N::linear, 0.3, 0.3}, Case{N::easeInEaseOut, 0.5, 0.5}, Case{N::easeIn, 0.5, 0.3153},
          Case{N::easeOut, 0.5, 0.6847}, Case{N::defaultTiming, 0.5, 0.8024}, Case{N::easeIn, 0, 0},
          Case{N::easeOut, 1, 1}, Case{N::easeIn, -2, 0}, Case{N::easeIn, 7, 1}}) {
        // Inputs outside 0…1 take the value of the nearer end: easeIn gives 0 at -2 and 1 at 7.
        EXPECT_NEAR(CAMediaTimingFunction::named(c.name)->evaluate(c.x), c.y, 2e-3)
            << int(c.name) << " at " << c.x;
    }
    // Compares the pointers, not the curves: looking up a name twice must give the same object.
    EXPECT_EQ(CAMediaTimingFunction::named(N::easeIn), CAMediaTimingFunction::named(N::easeIn));
}

TEST(TimingFunction, ControlPointsOvershootingInYAreKept) {
    // A back-out curve goes above 1 before settling, as bouncy named curves do.
    auto back = CAMediaTimingFunction::controlPoints(0.34, 1.56, 0.64, 1);
    double peak = 0;
    // At Bézier parameter 0.6 this curve's y is 0.449 + 0.432 + 0.216 ≈ 1.10, so clamping y to 1
    // would fail the check below.
    for (double x = 0; x <= 1; x += 0.01) peak = std::max(peak, back->evaluate(x));
    EXPECT_GT(peak, 1.05);
    EXPECT_DOUBLE_EQ(back->evaluate(1), 1);
    EXPECT_EQ(back->controlPoint(1), (CGPoint{0.34, 1.56}));
}

TEST(Phase, RepeatsAutoreversesAndFills) {
    auto a = CABasicAnimation::make("opacity");
    a->duration = 1;
    a->repeatCount = 2;
    a->autoreverses = true;
    // Duration 1 × 2 repeats × 2 directions.
    EXPECT_DOUBLE_EQ(a->activeDuration(), 4);
    struct Case {
        double elapsed;
        std::optional<double> fraction;
    };
    // Each repeat runs 1 s forward and 1 s back: 1.5 is half way back, 2.25 is 0.25 into the
    // second repeat, and 3.75 is 0.25 before its end. Before 0 and after 4 there is no phase until
    // a fill mode is set.
    for (const Case& c : {Case{-0.5, std::nullopt}, Case{0.25, 0.25}, Case{1.5, 0.5}, Case{2.25, 0.25},
                          Case{3.75, 0.25}, Case{4.5, std::nullopt}}) {
        auto p = a->phase(c.elapsed);
        ASSERT_EQ(p.has_value(), c.fraction.has_value()) << c.elapsed;
        if (p) {
            EXPECT_NEAR(p->fraction, *c.fraction, 1e-9) << c.elapsed;
        }
    }
    a->fillMode = CAMediaTimingFillMode::both;
    EXPECT_NEAR(a->phase(-1)->fraction, 0, 1e-9);
    EXPECT_NEAR(a->phase(10)->fraction, 0, 1e-9);  // an autoreversed pass ends where it began
    a->autoreverses = false;
    a->repeatCount = 1.5;
    EXPECT_NEAR(a->phase(10)->fraction, 0.5, 1e-9);  // a half pass at the end
    // The end itself counts as finished: 1 s × 1.5 repeats.
    EXPECT_TRUE(a->isFinished(1.5));
    EXPECT_FALSE(a->isFinished(1.49));
}

TEST(Spring, UnderdampedOvershootsAndSettles) {
    CASpringAnimation spring;
    spring.stiffness = 100;
    spring.damping = 10;  // damping ratio 0.5
    double peak = 0;
    for (double t = 0; t < 2; t += 0.001) peak = std::max(peak, spring.fraction(t));
    // The first peak of a ζ = 0.5 spring overshoots by e^(−πζ/√(1−ζ²)) ≈ 16.3 %.
    EXPECT_NEAR(peak, 1.163, 2e-3);
    const double settle = spring.settlingDuration();
    // Inside the envelope's bound e^(−ζω·t) = 0.001 at t = ln(1000)/5 ≈ 1.38 s.
    EXPECT_GT(settle, 1.0);
    EXPECT_LT(settle, 1.39);
    for (double t = settle; t < settle + 3; t += 0.01)
        EXPECT_LT(std::fabs(1 - spring.fraction(t)), 1e-3) << t;
    // Keeps the settling time from being far too late. The bound is below 1e-3 because the spring
    // swings through its target inside the envelope.
    EXPECT_GT(std::fabs(1 - spring.fraction(settle - 0.1)), 1e-4);
}

TEST(Spring, CriticalAndOverdampedNeverOvershoot) {
    // With ω = √100 = 10, these are damping ratios 1 and 2.
    for (double damping : {20.0, 40.0}) {
        CASpringAnimation spring;
        spring.stiffness = 100;
        spring.damping = damping;
        double previous = 0;
        for (double t = 0.01; t < 5; t += 0.01) {
            const double f = spring.fraction(t);
            EXPECT_LE(f, 1 + 1e-9);
            EXPECT_GE(f, previous - 1e-12);
            previous = f;
        }
    }
}

TEST(Spring, InitialVelocityPushesForward) {
    CASpringAnimation still, pushed;
    pushed.initialVelocity = 10;
    // The springs differ only in velocity, so their defaults don't matter; the time is early,
    // before damping wears the push away.
    EXPECT_GT(pushed.fraction(0.05), still.fraction(0.05) + 0.1);
}

TEST(Spring, DampingRatioSettlesAtTheRequestedDuration) {
    auto spring = CASpringAnimation::withDampingRatio("position", 0.85, 0.7);
    EXPECT_NEAR(spring->settlingDuration(), 0.7, 0.1);
    EXPECT_DOUBLE_EQ(spring->duration, 0.7);
}

TEST(Keyframes, SegmentsFollowKeyTimesAndTheirCurves) {
    auto scale = CAKeyframeAnimation::make("transform.scale");
    scale->values = {CGFloat(1), CGFloat(1.1), CGFloat(1), CGFloat(0.9), CGFloat(1)};
    // Without key times the five values lie 0.25 apart: 0.125 is half way from 1 to 1.1, and 0.75
    // is exactly the fourth key.
    EXPECT_NEAR(std::get<CGFloat>(scale->valueAt(0.125)), 1.05, 1e-9);
    EXPECT_NEAR(std::get<CGFloat>(scale->valueAt(0.75)), 0.9, 1e-9);

    auto move = CAKeyframeAnimation::make("position.x");
    move->values = {CGFloat(0), CGFloat(100), CGFloat(200)};
    move->keyTimes = {0, 0.8, 1};
    move->timingFunctions = {nullptr, CAMediaTimingFunction::named(CAMediaTimingFunctionName::easeIn)};
    EXPECT_NEAR(std::get<CGFloat>(move->valueAt(0.4)), 50, 1e-9);
    // 0.9 is half way through the segment 0.8…1, so its own easeIn is evaluated at 0.5; the null
    // entry left the first segment linear.
    EXPECT_NEAR(std::get<CGFloat>(move->valueAt(0.9)), 100 + 100 * 0.3153, 0.3);
    move->calculationMode = CAAnimationCalculationMode::discrete;
    // Discrete mode holds the first value right up to the next key time, 0.8.
    EXPECT_NEAR(std::get<CGFloat>(move->valueAt(0.79)), 0, 1e-9);

    auto along = CAKeyframeAnimation::make("position");
    CGMutablePath path;
    path.move({0, 0});
    path.addLine({100, 0});
    path.addLine({100, 100});
    along->path = path;
    // The two legs are equally long, so 0.75 is the middle of the second.
    const CGPoint mid = std::get<CGPoint>(along->valueAt(0.75));
    EXPECT_NEAR(mid.x, 100, 1e-6);
    EXPECT_NEAR(mid.y, 50, 1e-6);
}

}  // namespace
}  // namespace ui
