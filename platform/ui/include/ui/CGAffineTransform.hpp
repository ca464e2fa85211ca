#pragma once

#include "ui/CGFloat.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"

namespace ui {

// A 2-D affine transform in the platform's row-vector form:
//   x' = a·x + c·y + tx,  y' = b·x + d·y + ty.
// `t1.concatenating(t2)` applies t1 first, then t2. The `…By` forms prepend their step, so
// `t.translatedBy(x, y)` moves in t's own coordinate space, as the platform does.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr CGAffineTransform identity() { return {}; }
    static constexpr CGAffineTransform translation(CGFloat x, CGFloat y) { return {1, 0, 0, 1, x, y}; }
    static constexpr CGAffineTransform scale(CGFloat sx, CGFloat sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Positive angles turn from +x towards +y (clockwise on a y-down screen).
    static CGAffineTransform rotation(CGFloat radians);

    bool isIdentity() const { return *this == identity(); }

    CGAffineTransform concatenating(const CGAffineTransform& next) const;
    CGAffineTransform translatedBy(CGFloat x, CGFloat y) const;
    CGAffineTransform scaledBy(CGFloat sx, CGFloat sy) const;
    CGAffineTransform rotated(CGFloat radians) const;
    // The inverse; a singular transform is returned unchanged, as the platform does.
    CGAffineTransform inverted() const;

    friend constexpr bool operator==(const CGAffineTransform&, const CGAffineTransform&) = default;
};

// The platform's C spellings, for code that reads better with them.
inline CGPoint CGPointApplyAffineTransform(CGPoint p, const CGAffineTransform& t) { return p.applying(t); }
inline CGSize CGSizeApplyAffineTransform(CGSize s, const CGAffineTransform& t) { return s.applying(t); }
inline CGRect CGRectApplyAffineTransform(const CGRect& r, const CGAffineTransform& t) {
    return r.applying(t);
}

}  // namespace ui
