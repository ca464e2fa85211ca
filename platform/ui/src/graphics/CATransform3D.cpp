/*
 * Builds, combines, inverts and applies 4×4 transforms under the row-vector convention: a point
 * multiplies from the left and translation sits in m41 to m43. The factories produce elementary
 * matrices, and the translate, scale and rotate variants feed those to the concatenation as its
 * first operand. Concatenation and inversion work on an indexable array copy, converted back to
 * named fields at the end.
 */
#include "ui/CATransform3D.hpp"

#include <array>
#include <cmath>

namespace ui {
namespace {

using Matrix = std::array<std::array<CGFloat, 4>, 4>;

Matrix toMatrix(const CATransform3D& t) {
    return {{{t.m11, t.m12, t.m13, t.m14},
             {t.m21, t.m22, t.m23, t.m24},
             {t.m31, t.m32, t.m33, t.m34},
             {t.m41, t.m42, t.m43, t.m44}}};
}

CATransform3D fromMatrix(const Matrix& m) {
    return {m[0][0], m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3],
            m[2][0], m[2][1], m[2][2], m[2][3], m[3][0], m[3][1], m[3][2], m[3][3]};
}

}  // namespace

CGPoint CATransform3D::project(CGPoint point) const {
    // The point enters at z = 0 and the resulting z is dropped; any perspective divide has already
    // happened.
    const CGVector3 p = CATransform3DApply(*this, {point.x, point.y, 0});
    return {p.x, p.y};
}

bool CATransform3DIsIdentity(const CATransform3D& t) { return t == CATransform3DIdentity; }

CATransform3D CATransform3DMakeTranslation(CGFloat tx, CGFloat ty, CGFloat tz) {
    // Only the cells that differ from identity are written here and in the other factories, which
    // therefore count on a default-constructed transform being the identity.
    CATransform3D t;
    t.m41 = tx;
    t.m42 = ty;
    t.m43 = tz;
    return t;
}

CATransform3D CATransform3DMakeScale(CGFloat sx, CGFloat sy, CGFloat sz) {
    CATransform3D t;
    t.m11 = sx;
    t.m22 = sy;
    t.m33 = sz;
    return t;
}

// Rodrigues' rotation about a normalized axis; a zero or non-finite axis length yields the
// identity. A quarter turn about z has c = 0 and s = 1, so m12 = 1 and (1, 0, 0) goes to (0, 1,
// 0).
CATransform3D CATransform3DMakeRotation(CGFloat radians, CGFloat x, CGFloat y, CGFloat z) {
    const CGFloat length = std::sqrt(x * x + y * y + z * z);
    if (length == 0 || !std::isfinite(length)) return CATransform3DIdentity;
    x /= length;
    y /= length;
    z /= length;
    const CGFloat c = std::cos(radians), s = std::sin(radians), k = 1 - c;
    CATransform3D t;
    t.m11 = k * x * x + c;
    t.m12 = k * x * y + s * z;
    t.m13 = k * x * z - s * y;
    t.m21 = k * x * y - s * z;
    t.m22 = k * y * y + c;
    t.m23 = k * y * z + s * x;
    t.m31 = k * x * z + s * y;
    t.m32 = k * y * z - s * x;
    t.m33 = k * z * z + c;
    return t;
}

// With row vectors, the result applies a first and then b, so swapping the arguments changes the
// outcome.
CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b) {
    const Matrix ma = toMatrix(a), mb = toMatrix(b);
    Matrix r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) r[i][j] += ma[i][k] * mb[k][j];
    return fromMatrix(r);
}

// The move happens before t, in t's own coordinates: if t scales by 2, a tx of 10 shifts the
// result by 20.
CATransform3D CATransform3DTranslate(const CATransform3D& t, CGFloat tx, CGFloat ty, CGFloat tz) {
    return CATransform3DConcat(CATransform3DMakeTranslation(tx, ty, tz), t);
}

CATransform3D CATransform3DScale(const CATransform3D& t, CGFloat sx, CGFloat sy, CGFloat sz) {
    return CATransform3DConcat(CATransform3DMakeScale(sx, sy, sz), t);
}

CATransform3D CATransform3DRotate(const CATransform3D& t, CGFloat radians, CGFloat x, CGFloat y, CGFloat z) {
    return CATransform3DConcat(CATransform3DMakeRotation(radians, x, y, z), t);
}

namespace {

// Leaves m41 to m43 unchecked, so the inversion tests separately that they are finite.
bool isTranslation(const CATransform3D& t) {
    return t.m11 == 1 && t.m12 == 0 && t.m13 == 0 && t.m14 == 0 && t.m21 == 0 && t.m22 == 1 && t.m23 == 0 &&
           t.m24 == 0 && t.m31 == 0 && t.m32 == 0 && t.m33 == 1 && t.m34 == 0 && t.m44 == 1;
}

}  // namespace

CATransform3D CATransform3DInvert(const CATransform3D& t) {
    // Most layers only move: their inverse moves back, exactly and without the elimination.
    if (isTranslation(t) && std::isfinite(t.m41) && std::isfinite(t.m42) && std::isfinite(t.m43))
        return CATransform3DMakeTranslation(-t.m41, -t.m42, -t.m43);
    // Gauss-Jordan elimination with partial pivoting on [M | I].
    Matrix m = toMatrix(t);
    Matrix inv = toMatrix(CATransform3DIdentity);
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::abs(m[row][col]) > std::abs(m[pivot][col])) pivot = row;
        // A pivot this small counts as singular: the input comes back unchanged, not an inverse,
        // and the partial work is discarded.
        if (std::abs(m[pivot][col]) < 1e-12) return t;
        std::swap(m[pivot], m[col]);
        std::swap(inv[pivot], inv[col]);
        // Copied first because the loop overwrites m[col][col] with 1 partway through; factor
        // below is copied for the same reason.
        const CGFloat scale = m[col][col];
        for (int j = 0; j < 4; ++j) {
            m[col][j] /= scale;
            inv[col][j] /= scale;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == col) continue;
            const CGFloat factor = m[row][col];
            for (int j = 0; j < 4; ++j) {
                m[row][j] -= factor * m[col][j];
                inv[row][j] -= factor * inv[col][j];
            }
        }
    }
    return fromMatrix(inv);
}

CATransform3D CATransform3DMakeAffineTransform(const CGAffineTransform& a) {
    CATransform3D t;
    t.m11 = a.a;
    t.m12 = a.b;
    t.m21 = a.c;
    t.m22 = a.d;
    t.m41 = a.tx;
    t.m42 = a.ty;
    return t;
}

bool CATransform3DIsAffine(const CATransform3D& t) {
    return t.m13 == 0 && t.m14 == 0 && t.m23 == 0 && t.m24 == 0 && t.m31 == 0 && t.m32 == 0 && t.m33 == 1 &&
           t.m34 == 0 && t.m43 == 0 && t.m44 == 1;
}

// Drops the other ten cells, so the result is equivalent only when CATransform3DIsAffine holds.
CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D& t) {
    return {t.m11, t.m12, t.m21, t.m22, t.m41, t.m42};
}

CGVector3 CATransform3DApply(const CATransform3D& t, CGVector3 p) {
    const CGFloat x = p.x * t.m11 + p.y * t.m21 + p.z * t.m31 + t.m41;
    const CGFloat y = p.x * t.m12 + p.y * t.m22 + p.z * t.m32 + t.m42;
    const CGFloat z = p.x * t.m13 + p.y * t.m23 + p.z * t.m33 + t.m43;
    const CGFloat w = p.x * t.m14 + p.y * t.m24 + p.z * t.m34 + t.m44;
    // At w == 0 the undivided coordinates are returned. With m34 = -0.002 on an identity, a point
    // at x = 10, z = 250 has w = 0.5 and lands at x = 20.
    if (w == 0 || w == 1) return {x, y, z};
    return {x / w, y / w, z / w};
}

}  // namespace ui
