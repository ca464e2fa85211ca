#pragma once

#include <optional>
#include <string>

#include "foundation/Date.hpp"
#include "ui/CGPoint.hpp"

namespace zova {

// What the month calendar asks of the screen's logic: the month titles, where a tapped day's
// history lies, and the scroll position and month it keeps while its cell is reused.
class CalendarViewDelegate {
public:
    virtual ~CalendarViewDelegate() = default;
    // The month's name; with the year only when the month lies in another year than today
    // (unless the short form is asked for).
    virtual std::string monthTitle(foundation::Date date, bool alwaysShort) = 0;
    virtual void scrollToHistory(foundation::Date day) = 0;

    std::optional<ui::CGPoint> lastFocusedCalendarContentOffset;
    std::optional<foundation::Date> currentMonthDate;
};

}  // namespace zova
