#pragma once

#include <array>
#include <memory>

#include "ui/CGFloat.hpp"
#include "ui/CGPoint.hpp"

namespace ui {

enum class CAMediaTimingFunctionName { linear, easeIn, easeOut, easeInEaseOut, defaultTiming };

// A pacing curve: a cubic Bézier from (0, 0) to (1, 1) through two control points, mapping the
// fraction of time elapsed to the fraction of the change shown. Named curves are shared.
class CAMediaTimingFunction {
public:
    CAMediaTimingFunction(CGFloat c1x, CGFloat c1y, CGFloat c2x, CGFloat c2y);
    static std::shared_ptr<const CAMediaTimingFunction> named(CAMediaTimingFunctionName name);
    static std::shared_ptr<const CAMediaTimingFunction> controlPoints(CGFloat c1x, CGFloat c1y, CGFloat c2x,
                                                                      CGFloat c2y);

    // Index 0 is (0, 0), 1 and 2 the control points, 3 is (1, 1).
    CGPoint controlPoint(int index) const;
    // The curve's y at x = `fraction` (clamped to 0…1 on the way in).
    CGFloat evaluate(CGFloat fraction) const;

    friend bool operator==(const CAMediaTimingFunction&, const CAMediaTimingFunction&) = default;

private:
    std::array<CGFloat, 4> points_;  // c1x, c1y, c2x, c2y
};

using CAMediaTimingFunctionRef = std::shared_ptr<const CAMediaTimingFunction>;

}  // namespace ui
