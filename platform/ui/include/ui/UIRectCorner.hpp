#pragma once

#include <cstdint>

#include "ui/OptionSet.hpp"

namespace ui {

// Corners of a rectangle in view terms (top is min Y).
enum class UIRectCorner : std::uint8_t {
    none = 0,
    topLeft = 1 << 0,
    topRight = 1 << 1,
    bottomLeft = 1 << 2,
    bottomRight = 1 << 3,
    allCorners = 0x0F,
};

template <>
struct IsOptionSet<UIRectCorner> : std::true_type {};

}  // namespace ui
