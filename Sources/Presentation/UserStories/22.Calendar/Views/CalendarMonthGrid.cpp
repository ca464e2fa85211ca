/*
 * Derives month pages and grid days by stepping through the calendar: monthStarts() gives the
 * pages, and day() takes one of those starts and moves from it by the offset leadingDays() finds.
 * The start passed in has to be a month's first day, or the grid shifts.
 */
#include "Presentation/UserStories/22.Calendar/Views/CalendarMonthGrid.hpp"

namespace zova {

namespace {

using foundation::CalendarComponent;
constexpr int kWeekdays = 7;
constexpr int kMonday = 2;
// Ten times the years a calendar keeps: a guard against a range no screen could page through.
constexpr std::size_t kMostMonths = 12 * 300;

foundation::Date monthStart(const foundation::Calendar& calendar, foundation::Date date) {
    const auto interval = calendar.dateInterval(CalendarComponent::month, date);
    return interval ? interval->start : calendar.startOfDay(date);
}

}  // namespace

int CalendarMonthGrid::firstWeekday(const foundation::Calendar& calendar) {
    const auto weekday = calendar.firstWeekday();
    return weekday >= 1 && weekday <= kWeekdays ? weekday : kMonday;
}

std::vector<foundation::Date> CalendarMonthGrid::monthStarts(const foundation::Calendar& calendar,
                                                             foundation::Date from, foundation::Date to) {
    std::vector<foundation::Date> starts{monthStart(calendar, from)};
    const auto last = monthStart(calendar, to);
    // A `to` earlier than `from` skips the loop and yields one month; the cap of 3600 months cuts
    // a huge range short.
    while (starts.back() < last && starts.size() < kMostMonths) {
        const auto next = calendar.dateByAdding(CalendarComponent::month, 1, starts.back());
        if (!next) break;
        starts.push_back(monthStart(calendar, *next));
    }
    return starts;
}

int CalendarMonthGrid::leadingDays(const foundation::Calendar& calendar, foundation::Date start) {
    const auto weekday = calendar.component(CalendarComponent::weekday, start);
    // A C++ remainder can be negative, hence the added 7: a month starting on Sunday (1) with
    // Monday (2) as first weekday gives -1, then 6.
    return ((weekday - firstWeekday(calendar)) % kWeekdays + kWeekdays) % kWeekdays;
}

foundation::Date CalendarMonthGrid::day(const foundation::Calendar& calendar, foundation::Date start,
                                        int item) {
    // With 6 leading days, item 0 is six days before the start and item 6 is the start itself. A
    // failed step falls back to the start.
    const auto shifted =
        calendar.dateByAdding(CalendarComponent::day, item - leadingDays(calendar, start), start);
    return calendar.startOfDay(shifted.value_or(start));
}

bool CalendarMonthGrid::isInMonth(const foundation::Calendar& calendar, foundation::Date start,
                                  foundation::Date day) {
    return calendar.isDateEqual(start, day, CalendarComponent::month) &&
           calendar.isDateEqual(start, day, CalendarComponent::year);
}

}  // namespace zova
