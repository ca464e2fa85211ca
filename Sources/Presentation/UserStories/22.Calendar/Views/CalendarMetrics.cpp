/*
 * Works out the calendar's two horizontal insets, where monthSideInset() builds on weekdayInset()
 * and in turn sets the column width.
 */
#include "Presentation/UserStories/22.Calendar/Views/CalendarMetrics.hpp"

#include <algorithm>
#include <cmath>

namespace zova {

ui::CGFloat CalendarMetrics::weekdayInset() const {
    const auto width = screenWidth;
    const auto margin = sideMargin();
    if (baseWidth() >= width - 2 * margin) return (width - baseWidth()) / 2;
    const auto padding = (std::ceil((width - 2 * margin) / columns) - circle()) / 2;
    return margin > padding ? margin - padding : 0;
}

// For a 390 wide phone weekdayInset() is 15.5 and rest is 135; ceil(135 / 7) × 7 = 140 leaves an
// inset of (390 - 224 - 140) / 2 = 13 and columns 52 wide.
ui::CGFloat CalendarMetrics::monthSideInset() const {
    const auto rest = screenWidth - 2 * weekdayInset() - baseWidth();
    return std::max<ui::CGFloat>(0, (screenWidth - baseWidth() - std::ceil(rest / columns) * columns) / 2);
}

}  // namespace zova
