#pragma once

#include <array>

#include "ui/CATransform3D.hpp"

namespace ui {

// A transform split into the parts that interpolate well: scale, then rotation (a unit
// quaternion), then translation, then a pure perspective `m34`. Skew is dropped.
struct TransformDecomposition {
    std::array<CGFloat, 3> scale{1, 1, 1};
    std::array<CGFloat, 4> quaternion{0, 0, 0, 1};  // x, y, z, w
    std::array<CGFloat, 3> translation{0, 0, 0};
    CGFloat perspective = 0;

    static TransformDecomposition of(const CATransform3D& transform);
    CATransform3D recomposed() const;
    static TransformDecomposition interpolate(const TransformDecomposition& a,
                                              const TransformDecomposition& b, CGFloat fraction);

    // Rotation by `radians` about one axis (0 x, 1 y, 2 z) replacing the current rotation.
    void setRotation(int axis, CGFloat radians);
    // The angle about one axis when the rotation is about that axis alone (0 otherwise).
    CGFloat rotation(int axis) const;
};

}  // namespace ui
