/*
 * Checks which moment a calendar trigger picks next after a given one. Each row of a table names
 * some date fields, a starting point and the expected moment, both counted in seconds from the
 * start of 2026, and a second test covers the leap day.
 */
#include <gtest/gtest.h>

#include "foundation/Calendar.hpp"
#include "foundation/TimeZone.hpp"
#include "notifications/UNNotificationTrigger.hpp"

using namespace notifications;
using foundation::Date;
using foundation::DateComponents;

namespace {

// Fixes the time zone, so the expected moments do not shift with the zone of the machine that runs
// the tests.
foundation::Calendar utc() {
    foundation::Calendar calendar;
    calendar.setTimeZone(foundation::TimeZone::gmt());
    return calendar;
}

// 2026-01-01 00:00:00 UTC and offsets from it.
constexpr double kNewYear = 1767225600.0;
constexpr double kHour = 3600;
constexpr double kDay = 86400;

}  // namespace

TEST(UNCalendarNotificationTrigger, NextDateFollowsTheGivenFieldsOnly) {
    struct Case {
        const char* name;
        DateComponents components;
        double after;                  // seconds past kNewYear
        std::optional<double> expect;  // seconds past kNewYear
    };
    // Two rows worked out: 1 January 2026 is a Thursday and weekdays count from Sunday as 1, so
    // weekday 2 is Monday the 5th, four days on. Second 5 asked for after second 10 falls in the
    // next minute, at 65.
    const Case cases[] = {
        {"hour alone means the hour on the dot", {.hour = 9}, 0, 9 * kHour},
        {"a time already past today is tomorrow", {.hour = 9, .minute = 30}, 10 * kHour, kDay + 9.5 * kHour},
        {"the very moment is not after itself", {.hour = 9}, 9 * kHour, kDay + 9 * kHour},
        {"minute alone: every hour at that minute", {.minute = 30}, 10 * kHour + 40 * 60, 11.5 * kHour},
        {"second alone: every minute", {.second = 5}, 10, 65},
        {"the whole date fires once, that year",
         {.year = 2026, .month = 3, .day = 2, .hour = 8},
         0,
         (31 + 28 + 1) * kDay + 8 * kHour},
        {"month and day without a year: next year once past",
         {.month = 1, .day = 1, .hour = 0},
         1,
         365 * kDay},
        {"a year already past never fires", {.year = 2025, .month = 6, .day = 1}, 0, std::nullopt},
        {"30 February never fires", {.month = 2, .day = 30}, 0, std::nullopt},
        {"an hour out of range never fires", {.hour = 25}, 0, std::nullopt},
        {"a weekday: the next Monday", {.hour = 7, .weekday = 2}, 0, 4 * kDay + 7 * kHour},
    };
    for (const auto& test : cases) {
        UNCalendarNotificationTrigger trigger{test.components, false};
        const auto next = trigger.nextTriggerDate(Date{kNewYear + test.after}, utc());
        if (!test.expect) {
            EXPECT_FALSE(next.has_value()) << test.name;
        } else {
            // ASSERT leaves the test here when there is no date, so the line below never reads an
            // empty optional.
            ASSERT_TRUE(next.has_value()) << test.name;
            EXPECT_DOUBLE_EQ(next->timeIntervalSince1970, kNewYear + *test.expect) << test.name;
        }
    }
}

// Neither 2026 nor 2027 has a 29 February, so the search has to go on for more than two years, yet
// still give up on a date such as 30 February.
TEST(UNCalendarNotificationTrigger, LeapDayComesRoundWithinTheSearch) {
    UNCalendarNotificationTrigger trigger{{.month = 2, .day = 29, .hour = 12}, false};
    const auto next = trigger.nextTriggerDate(Date{kNewYear}, utc());
    ASSERT_TRUE(next);
    const auto parts = utc().dateComponents({foundation::CalendarComponent::year}, *next);
    EXPECT_EQ(parts.year, 2028);
}
