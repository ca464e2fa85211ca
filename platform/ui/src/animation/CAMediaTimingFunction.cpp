/*
 * Maps an input fraction to eased progress along a cubic Bézier from (0, 0) to (1, 1). The
 * constructor keeps both control x values in 0…1, and evaluate relies on that to find the curve
 * parameter t whose x equals the fraction, then returns y at that t. Curves are handed out as
 * shared pointers to const, so callers can share one instance.
 */
#include "ui/CAMediaTimingFunction.hpp"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// One coordinate of the cubic Bézier with end points 0 and 1 and controls a, b.
CGFloat bezier(CGFloat a, CGFloat b, CGFloat t) {
    const CGFloat u = 1 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

// Derivative of bezier with respect to t, used as the divisor in evaluate's Newton step.
CGFloat bezierSlope(CGFloat a, CGFloat b, CGFloat t) {
    const CGFloat u = 1 - t;
    return 3 * u * u * a + 6 * u * t * (b - a) + 3 * t * t * (1 - b);
}

}  // namespace

// Only x is clamped; y may leave 0…1, which lets a curve overshoot its end values.
CAMediaTimingFunction::CAMediaTimingFunction(CGFloat c1x, CGFloat c1y, CGFloat c2x, CGFloat c2y)
    : points_{std::clamp(c1x, 0.0, 1.0), c1y, std::clamp(c2x, 0.0, 1.0), c2y} {}

std::shared_ptr<const CAMediaTimingFunction> CAMediaTimingFunction::named(CAMediaTimingFunctionName name) {
    // Built once, on the first call, then shared by later callers.
    static const auto linear = std::make_shared<const CAMediaTimingFunction>(0, 0, 1, 1);
    static const auto easeIn = std::make_shared<const CAMediaTimingFunction>(0.42, 0, 1, 1);
    static const auto easeOut = std::make_shared<const CAMediaTimingFunction>(0, 0, 0.58, 1);
    static const auto easeInEaseOut = std::make_shared<const CAMediaTimingFunction>(0.42, 0, 0.58, 1);
    static const auto defaultTiming = std::make_shared<const CAMediaTimingFunction>(0.25, 0.1, 0.25, 1);
    switch (name) {
        case CAMediaTimingFunctionName::linear:
            return linear;
        case CAMediaTimingFunctionName::easeIn:
            return easeIn;
        case CAMediaTimingFunctionName::easeOut:
            return easeOut;
        case CAMediaTimingFunctionName::easeInEaseOut:
            return easeInEaseOut;
        case CAMediaTimingFunctionName::defaultTiming:
            return defaultTiming;
    }
    return linear;
}

std::shared_ptr<const CAMediaTimingFunction> CAMediaTimingFunction::controlPoints(CGFloat c1x, CGFloat c1y,
                                                                                  CGFloat c2x, CGFloat c2y) {
    return std::make_shared<const CAMediaTimingFunction>(c1x, c1y, c2x, c2y);
}

CGPoint CAMediaTimingFunction::controlPoint(int index) const {
    switch (index) {
        case 0:
            return {0, 0};
        case 1:
            return {points_[0], points_[1]};
        case 2:
            return {points_[2], points_[3]};
        // Any index outside 0…2, negative ones included, yields the end point.
        default:
            return {1, 1};
    }
}

CGFloat CAMediaTimingFunction::evaluate(CGFloat fraction) const {
    // NaN and both infinities become 0, since clamp alone would let NaN through.
    const CGFloat x = std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0);
    if (x == 0 || x == 1) return x;
    const auto [ax, ay, bx, by] = points_;
    // x(t) is monotonic for controls in 0…1: Newton's method, falling back to bisection.
    CGFloat t = x;
    for (int i = 0; i < 8; ++i) {
        const CGFloat error = bezier(ax, bx, t) - x;
        if (std::fabs(error) < 1e-9) return bezier(ay, by, t);
        const CGFloat slope = bezierSlope(ax, bx, t);
        // Dividing by a nearly flat slope would throw t far away.
        if (std::fabs(slope) < 1e-9) break;
        t -= error / slope;
        if (t < 0 || t > 1) break;
    }
    // Bisection restarts from the full range, keeping x(lo) below the target and x(hi) at or above
    // it. The first probe is x itself: if x = 0.2 and the curve falls short there, lo becomes 0.2
    // and t becomes 0.6.
    CGFloat lo = 0, hi = 1;
    t = x;
    for (int i = 0; i < 60; ++i) {
        const CGFloat value = bezier(ax, bx, t);
        if (std::fabs(value - x) < 1e-9) break;
        (value < x ? lo : hi) = t;
        t = (lo + hi) / 2;
    }
    return bezier(ay, by, t);
}

}  // namespace ui
