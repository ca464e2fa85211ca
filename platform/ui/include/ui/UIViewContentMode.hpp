/*
 * Holds the layout and appearance choices of a view; only the autoresizing values are bits that
 * combine, the others being single choices.
 */
#pragma once

#include <cstdint>

#include "ui/OptionSet.hpp"

namespace ui {

enum class UIViewContentMode {
    scaleToFill,
    scaleAspectFit,
    scaleAspectFill,
    redraw,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
};

// Bits 0 to 2 are horizontal, 3 to 5 vertical: flexibleWidth with flexibleHeight is 2 | 16 = 18.
enum class UIViewAutoresizing : std::uint32_t {
    none = 0,
    flexibleLeftMargin = 1 << 0,
    flexibleWidth = 1 << 1,
    flexibleRightMargin = 1 << 2,
    flexibleTopMargin = 1 << 3,
    flexibleHeight = 1 << 4,
    flexibleBottomMargin = 1 << 5,
};

template <>
struct IsOptionSet<UIViewAutoresizing> : std::true_type {};

enum class UIViewTintAdjustmentMode { automatic, normal, dimmed };

enum class UISemanticContentAttribute { unspecified, playback, spatial, forceLeftToRight, forceRightToLeft };

}  // namespace ui
