/*
 * Composes and inverts 2D affine transforms that act on row vectors, with concatenating as the
 * shared step behind translatedBy, scaledBy and rotated.
 */
#include "ui/CGAffineTransform.hpp"

#include <cmath>

namespace ui {

CGAffineTransform CGAffineTransform::rotation(CGFloat radians) {
    const CGFloat c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

// Applies this transform first, then n; the helpers below put the new step first, so scale 2
// translated by 10 gets tx = 20.
CGAffineTransform CGAffineTransform::concatenating(const CGAffineTransform& n) const {
    return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
            c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

CGAffineTransform CGAffineTransform::translatedBy(CGFloat x, CGFloat y) const {
    return translation(x, y).concatenating(*this);
}

CGAffineTransform CGAffineTransform::scaledBy(CGFloat sx, CGFloat sy) const {
    return scale(sx, sy).concatenating(*this);
}

CGAffineTransform CGAffineTransform::rotated(CGFloat radians) const {
    return rotation(radians).concatenating(*this);
}

CGAffineTransform CGAffineTransform::inverted() const {
    const CGFloat det = a * d - b * c;
    // A singular or non-finite matrix is returned as it is, so callers cannot assume a true
    // inverse.
    if (det == 0 || !std::isfinite(det)) return *this;
    const CGFloat ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
}

}  // namespace ui
