/*
 * Moves reminder dates between days and minutes. The calendar helpers take a date apart, rebuild
 * it and hand back the input date when the calendar cannot form the result; windowEnd compares
 * plain instants instead.
 */
#include "Services/NotificationsManager/ReminderDates.hpp"

namespace zova {

using foundation::CalendarComponent;

foundation::Date sameTimeToday(foundation::Date date, const foundation::Calendar& calendar) {
    const auto now = foundation::Date::now();
    if (calendar.isDate(date, now)) return date;
    const auto time = calendar.dateComponents({CalendarComponent::hour, CalendarComponent::minute}, date);
    return calendar.dateBySettingHour(time.hour.value_or(0), time.minute.value_or(0), 0, now).value_or(date);
}

foundation::Date roundedDownToFiveMinutes(foundation::Date date, const foundation::Calendar& calendar) {
    auto parts =
        calendar.dateComponents({CalendarComponent::year, CalendarComponent::month, CalendarComponent::day,
                                 CalendarComponent::hour, CalendarComponent::minute},
                                date);
    // Integer division drops the remainder: minute 58 gives 58 / 5 = 11, then 55. The hour is
    // never carried.
    parts.minute = parts.minute.value_or(0) / 5 * 5;
    parts.second = 0;
    return calendar.date(parts).value_or(date);
}

foundation::Date settingTime(foundation::Date date, int hour, int minute,
                             const foundation::Calendar& calendar) {
    return calendar.dateBySettingHour(hour, minute, 0, date).value_or(date);
}

foundation::Date windowEnd(foundation::Date from, foundation::Date to) {
    constexpr double kDay = 86400;
    // At most one day is taken off. Equal ends fall through to the last line and give a full-day
    // window.
    if (to - kDay > from) return to - kDay;
    if (from < to) return to;
    return to + kDay;
}

}  // namespace zova
