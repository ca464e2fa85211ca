/*
 * A plain pair of offsets, zero by default, equal when both components are.
 */
#pragma once

#include "ui/CGFloat.hpp"

namespace ui {

struct CGVector {
    CGFloat dx = 0;
    CGFloat dy = 0;

    static constexpr CGVector zero() { return {}; }

    friend constexpr bool operator==(CGVector, CGVector) = default;
};

}  // namespace ui
