#pragma once

#include <cmath>

#include "ui/CGFloat.hpp"

namespace zova {

// UIScrollView.currentPage: the page a horizontally paged scroll view shows, the content offset
// divided by the frame width and truncated towards zero; 0 for a frame without width.
constexpr long currentPage(ui::CGFloat contentOffsetX, ui::CGFloat frameWidth) {
    if (frameWidth == 0 || !(contentOffsetX == contentOffsetX) || !(frameWidth == frameWidth)) return 0;
    const ui::CGFloat page = contentOffsetX / frameWidth;
    if (page >= 9.2e18 || page <= -9.2e18) return 0;
    return static_cast<long>(page);
}

}  // namespace zova
