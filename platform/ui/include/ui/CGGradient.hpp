#pragma once

#include <vector>

#include "ui/CGColor.hpp"
#include "ui/CGFloat.hpp"
#include "ui/OptionSet.hpp"

namespace ui {

// Colour stops of a gradient. Without locations the colours spread evenly from 0 to 1.
struct CGGradient {
    std::vector<CGColor> colors;
    std::vector<CGFloat> locations;

    friend bool operator==(const CGGradient&, const CGGradient&) = default;
};

enum class CGGradientDrawingOptions : unsigned {
    none = 0,
    drawsBeforeStartLocation = 1 << 0,
    drawsAfterEndLocation = 1 << 1,
};

template <>
struct IsOptionSet<CGGradientDrawingOptions> : std::true_type {};

}  // namespace ui
