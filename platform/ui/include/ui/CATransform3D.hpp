#pragma once

#include "ui/CGAffineTransform.hpp"
#include "ui/CGFloat.hpp"
#include "ui/CGPoint.hpp"

namespace ui {

// A 4×4 homogeneous transform in the platform's row-vector form: a point [x y z 1] times the
// matrix. `m34 = -1/d` gives a perspective with the eye at distance d. Concat(a, b) applies a
// first, then b; Translate/Scale/Rotate(t, …) prepend their step to t, as the platform does.
struct CATransform3D {
    CGFloat m11 = 1, m12 = 0, m13 = 0, m14 = 0;
    CGFloat m21 = 0, m22 = 1, m23 = 0, m24 = 0;
    CGFloat m31 = 0, m32 = 0, m33 = 1, m34 = 0;
    CGFloat m41 = 0, m42 = 0, m43 = 0, m44 = 1;

    static constexpr CATransform3D identity() { return {}; }

    // The point projected through the transform (divided by w), z = 0 on the way in.
    CGPoint project(CGPoint point) const;

    friend constexpr bool operator==(const CATransform3D&, const CATransform3D&) = default;
};

struct CGVector3 {
    CGFloat x = 0, y = 0, z = 0;
    friend constexpr bool operator==(CGVector3, CGVector3) = default;
};

inline constexpr CATransform3D CATransform3DIdentity{};

bool CATransform3DIsIdentity(const CATransform3D& t);
CATransform3D CATransform3DMakeTranslation(CGFloat tx, CGFloat ty, CGFloat tz);
CATransform3D CATransform3DMakeScale(CGFloat sx, CGFloat sy, CGFloat sz);
// Rotation by `radians` about the axis (x, y, z); a zero axis gives the identity.
CATransform3D CATransform3DMakeRotation(CGFloat radians, CGFloat x, CGFloat y, CGFloat z);
CATransform3D CATransform3DTranslate(const CATransform3D& t, CGFloat tx, CGFloat ty, CGFloat tz);
CATransform3D CATransform3DScale(const CATransform3D& t, CGFloat sx, CGFloat sy, CGFloat sz);
CATransform3D CATransform3DRotate(const CATransform3D& t, CGFloat radians, CGFloat x, CGFloat y, CGFloat z);
CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b);
// The inverse; a singular matrix is returned unchanged.
CATransform3D CATransform3DInvert(const CATransform3D& t);
CATransform3D CATransform3DMakeAffineTransform(const CGAffineTransform& t);
// True when the matrix is a plain 2-D affine transform (no z, no perspective).
bool CATransform3DIsAffine(const CATransform3D& t);
CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D& t);
// The homogeneous point [x y z 1] through the transform, divided by w.
CGVector3 CATransform3DApply(const CATransform3D& t, CGVector3 point);

}  // namespace ui
