#pragma once

#include "ui/CGFloat.hpp"

namespace ui {

// How quickly a released scroll view slows down: the fraction of its velocity kept after each
// millisecond.
struct UIScrollViewDecelerationRate {
    static constexpr CGFloat normal = 0.998;
    static constexpr CGFloat fast = 0.99;
};

}  // namespace ui
