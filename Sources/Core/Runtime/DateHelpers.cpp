/*
 * Takes a date apart into calendar fields down to the minute, changes the hour or minute, and has
 * the same calendar put it together again. Seconds are not among the fields asked for, which is
 * how they drop out. The fixed reminder times go through one setter, while the random date works
 * on plain time intervals and needs no calendar.
 */
#include "Core/Runtime/DateHelpers.hpp"

#include <algorithm>
#include <cstdint>
#include <random>

namespace zova {
namespace {

using foundation::Calendar;
using foundation::CalendarComponent;
using foundation::Date;
using foundation::DateComponents;

DateComponents minuteComponents(Date date, const Calendar& calendar) {
    return calendar.dateComponents({CalendarComponent::month, CalendarComponent::day, CalendarComponent::year,
                                    CalendarComponent::hour, CalendarComponent::minute},
                                   date);
}

// A set of fields the calendar cannot form falls back to the caller's date, seconds included.
Date formed(const DateComponents& components, Date fallback, const Calendar& calendar) {
    return calendar.date(components).value_or(fallback);
}

}  // namespace

Date DateHelpers::roundedUpToNextFiveMinutes(Date date, const Calendar& calendar) {
    auto components = minuteComponents(date, calendar);
    if (!components.hour || !components.minute) return date;
    // Adds 1 to 5, never 0, so a minute already on a mark moves on: 10 gives 15, and so does 13.
    int minute = *components.minute + (5 - *components.minute % 5);
    if (minute >= 60) {
        minute -= 60;
        // At 23:57 this gives hour 24 and minute 0, which the calendar carries into the next day.
        components.hour = *components.hour + 1;
    }
    components.minute = minute;
    return formed(components, date, calendar);
}

Date DateHelpers::roundedDownToFiveMinutes(Date date, const Calendar& calendar) {
    auto components = minuteComponents(date, calendar);
    if (!components.hour || !components.minute) return date;
    components.minute = *components.minute - *components.minute % 5;
    return formed(components, date, calendar);
}

Date DateHelpers::setting(Date date, int hour, int minute, const Calendar& calendar) {
    auto components = minuteComponents(date, calendar);
    components.hour = hour;
    components.minute = minute;
    return formed(components, date, calendar);
}

Date DateHelpers::newContentReminderTime(Date date, const Calendar& calendar) {
    return setting(date, 21, 17, calendar);
}

Date DateHelpers::affirmationsDefaultFromTime(Date date, const Calendar& calendar) {
    return setting(date, 9, 0, calendar);
}

Date DateHelpers::affirmationsDefaultToTime(Date date, const Calendar& calendar) {
    return setting(date, 21, 0, calendar);
}

Date DateHelpers::sameTimeToday(Date date, const Calendar& calendar) {
    // A date already today comes back untouched, seconds included, unlike one moved to today.
    if (calendar.isDateInToday(date)) return date;
    const auto time = minuteComponents(date, calendar);
    auto today = minuteComponents(Date::now(), calendar);
    today.hour = time.hour;
    today.minute = time.minute;
    return formed(today, date, calendar);
}

Date DateHelpers::random(Date between, Date and_) {
    const auto now = Date::now();
    auto low = between.timeIntervalSince(now);
    auto high = and_.timeIntervalSince(now);
    if (low > high) std::swap(low, high);
    if (low == high) return Date{now.timeIntervalSince1970 + low};
    // 53 random bits over the closed range, so the upper end can come out too.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    // Dropping 11 of the 64 bits leaves 53, which a double holds exactly, so the fraction runs
    // from 0 to 1 inclusive.
    const std::uint64_t bits = generator() >> 11;
    const double unit = static_cast<double>(bits) / static_cast<double>((std::uint64_t{1} << 53) - 1);
    return Date{now.timeIntervalSince1970 + low + unit * (high - low)};
}

}  // namespace zova
