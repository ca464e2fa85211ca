/*
 * Finds the next five-minute mark by rebuilding the start of the date's hour and adding whole
 * minutes to it.
 */
#include "Presentation/SharedElements/Views/Rows/NextFiveMinuteTime.hpp"

namespace zova {

foundation::Date nextFiveMinuteTime(const foundation::Calendar& calendar, foundation::Date date) {
    using foundation::CalendarComponent;
    constexpr int step = 5;
    auto parts =
        calendar.dateComponents({CalendarComponent::year, CalendarComponent::month, CalendarComponent::day,
                                 CalendarComponent::hour, CalendarComponent::minute},
                                date);
    if (!parts.year || !parts.month || !parts.day || !parts.hour || !parts.minute) return date;
    const int minute = *parts.minute;
    parts.minute = 0;
    parts.second = 0;
    const auto hour = calendar.date(parts);
    if (!hour) return date;
    // For 10:57 this is 57 + 5 - 2 = 60, and adding 60 minutes to 10:00 lets the calendar carry
    // into the next hour or day.
    const int minutes = minute + step - minute % step;
    return calendar.dateByAdding(CalendarComponent::minute, minutes, *hour).value_or(date);
}

}  // namespace zova
