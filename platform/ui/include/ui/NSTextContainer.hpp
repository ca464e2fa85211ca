#pragma once

#include <cstddef>
#include <vector>

#include "ui/CGSize.hpp"
#include "ui/NSLineBreakMode.hpp"
#include "ui/UIBezierPath.hpp"

namespace ui {

// The region a text view lays its text out in: its width (from the view), the padding at
// each end of every line, shapes the text flows around, and a line limit.
struct NSTextContainer {
    CGFloat lineFragmentPadding = 5;
    // In the text container's coordinates (the view's bounds less the container inset).
    std::vector<UIBezierPath> exclusionPaths;
    std::size_t maximumNumberOfLines = 0;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    bool widthTracksTextView = true;
    CGSize size{0, 0};
};

}  // namespace ui
