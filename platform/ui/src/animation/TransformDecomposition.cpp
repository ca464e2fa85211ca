/*
 * Breaks a 4×4 row-vector transform into translation, perspective, scale and rotation, blends two
 * such sets part by part, and builds a matrix again. `of` and `recomposed` run in opposite
 * directions through the same conventions: perspective is the last factor, scale multiplies whole
 * rows, and the rotation is transposed on its way to and from the column-vector helpers. A change
 * to one of them needs the matching change in the other. Blending works on the parts alone, so a
 * rotation stays a rotation halfway through.
 */
#include "TransformDecomposition.hpp"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

using Vec3 = std::array<CGFloat, 3>;

CGFloat dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
CGFloat length(const Vec3& a) { return std::sqrt(dot(a, a)); }
Vec3 scaled(const Vec3& a, CGFloat k) { return {a[0] * k, a[1] * k, a[2] * k}; }
Vec3 minus(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The column-vector rotation matrix A (v' = A·v) of a unit quaternion, and back. The
// row-vector transforms here hold Aᵀ in their upper 3×3.
using Mat3 = std::array<std::array<CGFloat, 3>, 3>;

// Holds for a unit quaternion only; another length would add scale to the matrix. A quarter turn
// about z has z = w = 0.7071, which gives a[0][1] = -1 and a[1][0] = 1.
Mat3 matrixOf(const std::array<CGFloat, 4>& q) {
    const CGFloat x = q[0], y = q[1], z = q[2], w = q[3];
    return {{{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}}};
}

// The trace equals 4w² - 1, so the first branch runs when w is large enough to divide by.
// Otherwise the largest diagonal entry picks the largest of x, y and z as the divisor, which keeps
// it away from zero. A half turn about z has the diagonal -1, -1, 1: the last branch gets s = 4
// and the result (0, 0, 1, 0).
std::array<CGFloat, 4> quaternionOf(const Mat3& a) {
    const CGFloat trace = a[0][0] + a[1][1] + a[2][2];
    std::array<CGFloat, 4> q{};
    if (trace > 0) {
        const CGFloat s = 0.5 / std::sqrt(trace + 1);
        q = {(a[2][1] - a[1][2]) * s, (a[0][2] - a[2][0]) * s, (a[1][0] - a[0][1]) * s, 0.25 / s};
    } else if (a[0][0] > a[1][1] && a[0][0] > a[2][2]) {
        const CGFloat s = 2 * std::sqrt(1 + a[0][0] - a[1][1] - a[2][2]);
        q = {0.25 * s, (a[0][1] + a[1][0]) / s, (a[0][2] + a[2][0]) / s, (a[2][1] - a[1][2]) / s};
    } else if (a[1][1] > a[2][2]) {
        const CGFloat s = 2 * std::sqrt(1 + a[1][1] - a[0][0] - a[2][2]);
        q = {(a[0][1] + a[1][0]) / s, 0.25 * s, (a[1][2] + a[2][1]) / s, (a[0][2] - a[2][0]) / s};
    } else {
        const CGFloat s = 2 * std::sqrt(1 + a[2][2] - a[0][0] - a[1][1]);
        q = {(a[0][2] + a[2][0]) / s, (a[1][2] + a[2][1]) / s, 0.25 * s, (a[1][0] - a[0][1]) / s};
    }
    const CGFloat n = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    for (CGFloat& c : q) c /= n;
    return q;
}

}  // namespace

TransformDecomposition TransformDecomposition::of(const CATransform3D& t) {
    TransformDecomposition d;
    d.translation = {t.m41, t.m42, t.m43};
    Vec3 rows[3] = {{t.m11, t.m12, t.m13}, {t.m21, t.m22, t.m23}, {t.m31, t.m32, t.m33}};

    // Perspective, read as M = N·P with P the identity but for m34 = p: the right column is
    // then N's third axis times p.
    const Vec3 column{t.m14, t.m24, t.m34};
    // Taken before the rows are orthogonalised below, since the right column was built from the
    // unchanged axis.
    const Vec3 zAxis{rows[0][2], rows[1][2], rows[2][2]};
    const CGFloat zz = dot(zAxis, zAxis);
    // The least-squares p for column = p·zAxis. With zAxis (0, 0, 2) and column (0, 0, -0.004) it
    // is -0.008 / 4 = -0.002. A vanishing axis leaves the perspective at 0.
    if (zz > 1e-12) d.perspective = dot(column, zAxis) / zz;

    // Gram-Schmidt: each row loses its part along the earlier rows, which must already have unit
    // length, and what is lost is the skew. Rows (2, 0, 0) and (1, 3, 0) give scales 2 and 3, and
    // the 1 is dropped.
    d.scale[0] = length(rows[0]);
    if (d.scale[0] > 1e-12) rows[0] = scaled(rows[0], 1 / d.scale[0]);
    rows[1] = minus(rows[1], scaled(rows[0], dot(rows[0], rows[1])));
    d.scale[1] = length(rows[1]);
    if (d.scale[1] > 1e-12) rows[1] = scaled(rows[1], 1 / d.scale[1]);
    rows[2] =
        minus(minus(rows[2], scaled(rows[0], dot(rows[0], rows[2]))), scaled(rows[1], dot(rows[1], rows[2])));
    d.scale[2] = length(rows[2]);
    if (d.scale[2] > 1e-12) rows[2] = scaled(rows[2], 1 / d.scale[2]);
    if (d.scale[0] < 1e-12 || d.scale[1] < 1e-12 || d.scale[2] < 1e-12) return d;  // degenerate: no rotation
    // A negative triple product means the rows mirror, which no quaternion can express. Negating
    // all the scales and rows leaves each product of the two as it was. A mirror in x, diagonal
    // (-1, 1, 1), becomes scale (-1, -1, -1) with a half turn about x.
    if (dot(rows[0], cross(rows[1], rows[2])) < 0) {
        for (int i = 0; i < 3; ++i) {
            d.scale[i] = -d.scale[i];
            rows[i] = scaled(rows[i], -1);
        }
    }
    // Row i of the row-vector matrix is column i of A.
    Mat3 a{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[j][i] = rows[i][j];
    d.quaternion = quaternionOf(a);
    return d;
}

CATransform3D TransformDecomposition::recomposed() const {
    const Mat3 a = matrixOf(quaternion);
    CATransform3D t;
    CGFloat* m[3][3] = {{&t.m11, &t.m12, &t.m13}, {&t.m21, &t.m22, &t.m23}, {&t.m31, &t.m32, &t.m33}};
    // Swapping the indices undoes the transposition made in `of`, and one factor for each row
    // applies the scale before the rotation.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) *m[i][j] = a[j][i] * scale[i];
    t.m41 = translation[0];
    t.m42 = translation[1];
    t.m43 = translation[2];
    if (perspective != 0) {
        CATransform3D p;
        p.m34 = perspective;
        // The perspective goes on the right, as the P in M = N·P that `of` reads.
        t = CATransform3DConcat(t, p);
    }
    return t;
}

TransformDecomposition TransformDecomposition::interpolate(const TransformDecomposition& a,
                                                           const TransformDecomposition& b, CGFloat f) {
    TransformDecomposition r;
    for (int i = 0; i < 3; ++i) {
        r.scale[i] = a.scale[i] + (b.scale[i] - a.scale[i]) * f;
        r.translation[i] = a.translation[i] + (b.translation[i] - a.translation[i]) * f;
    }
    r.perspective = a.perspective + (b.perspective - a.perspective) * f;

    std::array<CGFloat, 4> qb = b.quaternion;
    CGFloat cosine = 0;
    for (int i = 0; i < 4; ++i) cosine += a.quaternion[i] * qb[i];
    // A quaternion and its negative are the same rotation, so flipping one end takes the shorter
    // way round. From 0° to 270° about z the cosine is -0.707; after the flip the blend runs
    // through -90° instead.
    if (cosine < 0) {
        for (CGFloat& c : qb) c = -c;
        cosine = -cosine;
    }
    CGFloat wa = 1 - f, wb = f;
    // Nearly equal rotations make the sine below too small to divide by, so they keep the linear
    // weights. A quarter turn at f = 0.5 has angle 45° and both weights 0.541.
    if (cosine < 0.9995) {
        const CGFloat angle = std::acos(std::clamp(cosine, -1.0, 1.0));
        const CGFloat s = std::sin(angle);
        wa = std::sin((1 - f) * angle) / s;
        wb = std::sin(f * angle) / s;
    }
    CGFloat n = 0;
    for (int i = 0; i < 4; ++i) {
        r.quaternion[i] = a.quaternion[i] * wa + qb[i] * wb;
        n += r.quaternion[i] * r.quaternion[i];
    }
    n = std::sqrt(n);
    if (n > 1e-12)
        for (CGFloat& c : r.quaternion) c /= n;
    return r;
}

// `axis` must be 0 to 2, because index 3 is w. A quarter turn about z stores (0, 0, 0.7071,
// 0.7071).
void TransformDecomposition::setRotation(int axis, CGFloat radians) {
    // A row-vector rotation by +θ about z turns +x towards +y, as CATransform3DMakeRotation.
    const CGFloat s = std::sin(radians / 2);
    quaternion = {0, 0, 0, std::cos(radians / 2)};
    quaternion[std::size_t(axis)] = s;
}

// The result depends on the quaternion's sign: 270° stored by `setRotation` reads back as 270°,
// while the same rotation taken from a matrix by `of` reads as -90°.
CGFloat TransformDecomposition::rotation(int axis) const {
    for (int i = 0; i < 3; ++i)
        if (i != axis && std::fabs(quaternion[std::size_t(i)]) > 1e-9) return 0;
    return 2 * std::atan2(quaternion[std::size_t(axis)], quaternion[3]);
}

}  // namespace ui
