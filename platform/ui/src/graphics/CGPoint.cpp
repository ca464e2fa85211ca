/*
 * Maps points through an affine transform, translation included, and measures straight-line
 * distance with std::hypot, which avoids intermediate overflow.
 */
#include "ui/CGPoint.hpp"

#include <cmath>

#include "ui/CGAffineTransform.hpp"

namespace ui {

CGPoint CGPoint::applying(const CGAffineTransform& t) const {
    return {t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty};
}

CGFloat CGPoint::distance(CGPoint other) const { return std::hypot(other.x - x, other.y - y); }

}  // namespace ui
