#pragma once

#include <cstdint>

#include "ui/OptionSet.hpp"
#include "ui/UIRectCorner.hpp"

namespace ui {

// Corners of a layer by their coordinates; in a view's (y-down) space min Y is the top.
enum class CACornerMask : std::uint8_t {
    none = 0,
    layerMinXMinYCorner = 1 << 0,
    layerMaxXMinYCorner = 1 << 1,
    layerMinXMaxYCorner = 1 << 2,
    layerMaxXMaxYCorner = 1 << 3,
    all = 0x0F,
};

template <>
struct IsOptionSet<CACornerMask> : std::true_type {};

// The two spellings name the same corners in the same bit order.
constexpr UIRectCorner toRectCorner(CACornerMask mask) { return static_cast<UIRectCorner>(mask); }
constexpr CACornerMask toCornerMask(UIRectCorner corners) { return static_cast<CACornerMask>(corners); }

}  // namespace ui
