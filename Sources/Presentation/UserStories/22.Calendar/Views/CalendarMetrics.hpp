#pragma once

#include "ui/CGFloat.hpp"

namespace zova {

// The month calendar's sizes on a phone or a tablet of a given screen width: the day circle,
// the month grid's side insets and column width, and the weekday row's inset that puts each
// initial over its column's circle.
struct CalendarMetrics {
    static constexpr ui::CGFloat weekdayRowHeight = 22;
    static constexpr ui::CGFloat monthHeaderHeight = 28;
    static constexpr ui::CGFloat monthTopInset = 16;
    static constexpr ui::CGFloat lineWidth = 1;
    static constexpr int columns = 7;
    static constexpr int rows = 6;
    static constexpr int daysPerGrid = columns * rows;

    bool isPad = false;
    ui::CGFloat screenWidth = 390;

    ui::CGFloat sideMargin() const { return isPad ? 80 : 24; }
    ui::CGFloat baseWidth() const { return isPad ? 448 : 224; }
    ui::CGFloat circle() const { return isPad ? 64 : 32; }
    ui::CGFloat monthViewHeight() const { return isPad ? 454 : 294; }
    // The whole calendar cell: the weekday row and the month grid.
    ui::CGFloat calendarHeight() const { return isPad ? 486 : 326; }
    // The weekday row's horizontal inset.
    ui::CGFloat weekdayInset() const;
    // The month grid's left and right inset inside each month page.
    ui::CGFloat monthSideInset() const;
    ui::CGFloat columnWidth() const { return (screenWidth - 2 * monthSideInset()) / columns; }
    ui::CGFloat rowHeight() const { return (monthViewHeight() - monthHeaderHeight - monthTopInset) / rows; }
    // The space either side of a day circle inside its column.
    ui::CGFloat dayCellPadding() const { return (columnWidth() - circle()) / 2; }
};

}  // namespace zova
