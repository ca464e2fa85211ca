#pragma once

#include <cstddef>
#include <vector>

#include "foundation/Calendar.hpp"
#include "foundation/Date.hpp"

namespace zova {

// The months a calendar shows between two dates and the 42 days of each month's grid (six rows
// of seven, starting on the calendar's first weekday), by calendar arithmetic, so days stay
// whole across a daylight-saving change.
struct CalendarMonthGrid {
    // The first column's weekday: the calendar's first weekday, Monday when it is out of range.
    static int firstWeekday(const foundation::Calendar& calendar);
    // The start of every month from `from`'s to `to`'s, oldest first (at least one).
    static std::vector<foundation::Date> monthStarts(const foundation::Calendar& calendar,
                                                     foundation::Date from, foundation::Date to);
    // How many days of the previous month lead the grid (0…6).
    static int leadingDays(const foundation::Calendar& calendar, foundation::Date monthStart);
    // The start of the day in grid cell `item` (0…41); may lie in a neighbouring month.
    static foundation::Date day(const foundation::Calendar& calendar, foundation::Date monthStart, int item);
    static bool isInMonth(const foundation::Calendar& calendar, foundation::Date monthStart,
                          foundation::Date day);
};

}  // namespace zova
