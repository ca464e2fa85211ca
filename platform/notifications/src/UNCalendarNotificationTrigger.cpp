/*
 * Finds the next moment a calendar trigger fires by walking forward day by day from the start of
 * the day holding `after`. Days are filtered by year, month, day and weekday first; only on a
 * matching day are hour, minute and second tried. Impossible field values, a past year and a
 * fruitless search all end in nullopt.
 */
#include <vector>

#include "notifications/UNNotificationTrigger.hpp"

namespace notifications {

namespace {

using foundation::Calendar;
using foundation::CalendarComponent;
using foundation::Date;
using foundation::DateComponents;

// How far ahead a match is looked for: eight years of days, so 29 February always comes round.
constexpr int kDaysAhead = 8 * 366;

// The values one time field may take on a matching day: the given one; when absent, every
// value if a smaller time field is given (minute 30 alone: every hour at half past), else 0
// (hour 9 alone: 09:00:00).
std::vector<int> fieldValues(std::optional<int> given, bool smallerGiven, int count) {
    if (given) return {*given};
    if (!smallerGiven) return {0};
    std::vector<int> all(static_cast<std::size_t>(count));
    for (int value = 0; value < count; ++value) all[static_cast<std::size_t>(value)] = value;
    return all;
}

// An absent field accepts any day and the given ones must all hold: day 13 with weekday 6 matches
// only where both meet.
bool dayMatches(const DateComponents& wanted, const DateComponents& day) {
    return (!wanted.year || wanted.year == day.year) && (!wanted.month || wanted.month == day.month) &&
           (!wanted.day || wanted.day == day.day) && (!wanted.weekday || wanted.weekday == day.weekday);
}

// The first moment of `day` after `after` whose hour, minute and second match.
std::optional<Date> firstMatchOnDay(const DateComponents& wanted, const DateComponents& day, Date after,
                                    const Calendar& calendar) {
    const bool secondGiven = wanted.second.has_value();
    // Minute 30 alone gives 24 hours, {30} and {0}. With `after` at 10:45:00, 10:30:00 is passed
    // over and 11:30:00 is returned. The lists ascend, so the first hit is the earliest of the
    // day.
    const auto hours = fieldValues(wanted.hour, wanted.minute.has_value() || secondGiven, 24);
    const auto minutes = fieldValues(wanted.minute, secondGiven, 60);
    const auto seconds = fieldValues(wanted.second, false, 60);
    for (int hour : hours) {
        for (int minute : minutes) {
            for (int second : seconds) {
                const DateComponents moment{.year = day.year,
                                            .month = day.month,
                                            .day = day.day,
                                            .hour = hour,
                                            .minute = minute,
                                            .second = second};
                const auto date = calendar.date(moment);
                // Strictly later, so asking again with the moment just fired moves on to the next
                // match instead of returning the same one.
                if (date && *date > after) return date;
            }
        }
    }
    return std::nullopt;
}

// Checks each field by itself. Day 31 with month 2 passes here and simply matches no day in the
// search.
bool valid(const DateComponents& wanted) {
    auto inRange = [](std::optional<int> value, int low, int high) {
        return !value || (*value >= low && *value <= high);
    };
    return inRange(wanted.month, 1, 12) && inRange(wanted.day, 1, 31) && inRange(wanted.hour, 0, 23) &&
           inRange(wanted.minute, 0, 59) && inRange(wanted.second, 0, 59) && inRange(wanted.weekday, 1, 7);
}

}  // namespace

std::optional<Date> UNCalendarNotificationTrigger::nextTriggerDate(Date after,
                                                                   const Calendar& calendar) const {
    const auto& wanted = dateComponents;
    if (!valid(wanted)) return std::nullopt;
    const Date start = calendar.startOfDay(after);
    const auto startYear = calendar.component(CalendarComponent::year, start);
    if (wanted.year && *wanted.year < startYear) return std::nullopt;
    // Offset 0 is today, whose remaining hours may still match. With no field given, today's
    // 00:00:00 is not after `after`, so tomorrow's midnight is the result.
    for (int offset = 0; offset < kDaysAhead; ++offset) {
        const auto dayDate = calendar.dateByAdding(CalendarComponent::day, offset, start);
        if (!dayDate) return std::nullopt;
        const auto day = calendar.dateComponents({CalendarComponent::year, CalendarComponent::month,
                                                  CalendarComponent::day, CalendarComponent::weekday},
                                                 *dayDate);
        // Days only move forward, so once the wanted year is behind, no later day can match and
        // the rest of the window is skipped.
        if (wanted.year && day.year && *day.year > *wanted.year) return std::nullopt;
        if (!dayMatches(wanted, day)) continue;
        if (auto match = firstMatchOnDay(wanted, day, after, calendar)) return match;
    }
    return std::nullopt;
}

}  // namespace notifications
