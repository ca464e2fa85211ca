/*
 * Compares calendar results with fixed UTC instants, so a wrong zone offset or daylight-saving
 * step shows up as a different string. Many tests take the same path: calendarIn builds a calendar
 * for a zone, at reads the input instant, the calendar computes, and iso writes the answer in UTC.
 * Two tests also lean on state outside the calendar: the shared clock behind ManualTime, and the
 * current-zone override, which has to be cleared before the test ends.
 */
#include <gtest/gtest.h>

#include "foundation/Calendar.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/ISO8601DateFormatter.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

using foundation::Calendar;
using foundation::Date;
using foundation::DateComponents;
using foundation::ISO8601DateFormatter;
using foundation::Locale;
using foundation::TimeZone;
using Component = foundation::CalendarComponent;

// The zone lookup is dereferenced unchecked, so the identifier must be one that TimeZone knows.
// The default locale matters to week tests, because en_US starts its weeks on Sunday.
Calendar calendarIn(const char* zone, const char* locale = "en_US") {
    Calendar calendar;
    calendar.setTimeZone(*TimeZone::withIdentifier(zone));
    calendar.setLocale(Locale(locale));
    return calendar;
}

// Unreadable text records a failure that shows the text, then yields a default Date so the test
// can go on. Later mismatches in the same test may stem from that.
Date at(const char* iso) {
    const auto date = ISO8601DateFormatter().date(iso);
    EXPECT_TRUE(date) << iso;
    return date.value_or(Date{});
}

// The default formatter writes whole seconds, so a test that cares about fractions has to compare
// timeIntervalSince1970 instead.
std::string iso(Date date) { return ISO8601DateFormatter().string(date); }

TEST(Calendar, ReadsComponentsInItsZone) {
    // 15:30 UTC plus nine hours is 00:30 on 1 May in Tokyo, so the day, month, hour and weekday
    // all differ from their UTC values.
    const Calendar tokyo = calendarIn("Asia/Tokyo");
    const DateComponents parts =
        tokyo.dateComponents({Component::year, Component::month, Component::day, Component::hour,
                              Component::minute, Component::weekday},
                             at("2024-04-30T15:30:00Z"));
    EXPECT_EQ(parts.year, 2024);
    EXPECT_EQ(parts.month, 5);
    EXPECT_EQ(parts.day, 1);
    EXPECT_EQ(parts.hour, 0);
    EXPECT_EQ(parts.minute, 30);
    EXPECT_EQ(parts.weekday, 4);  // Wednesday
    // A component that was not asked for stays empty rather than reading as zero.
    EXPECT_FALSE(parts.second);
    // The fraction .25 is exact in binary, which lets the nanoseconds be compared for equality.
    EXPECT_EQ(tokyo.component(Component::nanosecond, Date{1714557600.25}), 250'000'000);
    EXPECT_EQ(tokyo.component(Component::quarter, at("2024-04-30T15:30:00Z")), 2);
}

TEST(Calendar, StartOfDayIsLocalMidnight) {
    // 10:00 UTC is 19:00 on 1 May in Tokyo, and that day began at 15:00 UTC on 30 April.
    EXPECT_EQ(iso(calendarIn("Asia/Tokyo").startOfDay(at("2024-05-01T10:00:00Z"))), "2024-04-30T15:00:00Z");
    // 02:00 UTC on 1 May is still 22:00 on 30 April in New York, so the start belongs to the
    // earlier date.
    EXPECT_EQ(iso(calendarIn("America/New_York").startOfDay(at("2024-05-01T02:00:00Z"))),
              "2024-04-30T04:00:00Z");
    // In São Paulo, 4 November 2018 began at 01:00: clocks jumped over midnight.
    EXPECT_EQ(iso(calendarIn("America/Sao_Paulo").startOfDay(at("2018-11-04T15:00:00Z"))),
              "2018-11-04T03:00:00Z");
}

TEST(Calendar, AddingDaysAcrossADaylightSavingChangeKeepsTheWallTime) {
    const Calendar berlin = calendarIn("Europe/Berlin");
    const Date saturdayNoon = at("2024-03-30T11:00:00Z");  // 12:00 CET
    const auto sundayNoon = berlin.dateByAdding(Component::day, 1, saturdayNoon);
    ASSERT_TRUE(sundayNoon);
    EXPECT_EQ(iso(*sundayNoon), "2024-03-31T10:00:00Z");  // 12:00 CEST, 23 hours later
    // Hours are elapsed time, unlike days: 24 of them end at 13:00 CEST, an hour past noon.
    EXPECT_EQ(iso(*berlin.dateByAdding(Component::hour, 24, saturdayNoon)), "2024-03-31T11:00:00Z");

    // Noon on Saturday to noon on Monday is two calendar days, although the lost hour leaves 47
    // elapsed hours.
    const DateComponents days =
        berlin.dateComponents(Component::day, saturdayNoon, at("2024-04-01T10:00:00Z"));
    EXPECT_EQ(days.day, 2);
    const DateComponents hours =
        berlin.dateComponents(Component::hour, saturdayNoon, at("2024-04-01T10:00:00Z"));
    EXPECT_EQ(hours.hour, 47);
    // Swapping the two dates flips the sign.
    EXPECT_EQ(berlin.dateComponents(Component::day, at("2024-04-01T10:00:00Z"), saturdayNoon).day, -2);
}

TEST(Calendar, DayDifferencesBetweenStartsOfDays) {
    const Calendar berlin = calendarIn("Europe/Berlin");
    const Date lateEvening = at("2024-03-30T22:30:00Z");  // 23:30 on the 30th
    const Date nextEvening = at("2024-03-31T21:10:00Z");  // 23:10 on the 31st
    // 23:30 to 23:10 is twenty minutes short of a day on the clock, so the count stays at 0.
    EXPECT_EQ(berlin.dateComponents(Component::day, lateEvening, nextEvening).day,
              0);  // not a whole day of wall time
    // To count dates crossed rather than whole days elapsed, both ends must first be moved to the
    // start of their day.
    EXPECT_EQ(
        berlin.dateComponents(Component::day, berlin.startOfDay(lateEvening), berlin.startOfDay(nextEvening))
            .day,
        1);
}

TEST(Calendar, BuildsDatesFromComponents) {
    const Calendar berlin = calendarIn("Europe/Berlin");
    struct Case {
        DateComponents components;
        const char* expected;
    };
    // Components are Berlin wall time unless they carry their own zone, as the last row does, and
    // a missing hour means midnight. Values past their range carry over: 23:65 becomes 00:05 on 2
    // May, which is 22:05 UTC on 1 May. A time inside the spring gap moves on by the length of the
    // gap, from 02:30 to 03:30.
    const Case cases[] = {
        {{.year = 2024, .month = 5, .day = 1, .hour = 21, .minute = 17}, "2024-05-01T19:17:00Z"},
        {{.year = 2024, .month = 5, .day = 1, .hour = 23, .minute = 65},
         "2024-05-01T22:05:00Z"},                                         // carries into the next day
        {{.year = 2024, .month = 13, .day = 1}, "2024-12-31T23:00:00Z"},  // January 2025
        {{.year = 2024, .month = 3, .day = 31, .hour = 2, .minute = 30},
         "2024-03-31T01:30:00Z"},  // skipped: 03:30 CEST
        {{.year = 2024, .month = 10, .day = 27, .hour = 2, .minute = 30},
         "2024-10-27T00:30:00Z"},  // repeated: the first
        {{.year = 2024, .month = 5, .day = 1, .timeZone = TimeZone::gmt()}, "2024-05-01T00:00:00Z"},
    };
    for (const Case& c : cases) {
        const auto date = berlin.date(c.components);
        // Stops the test before an empty result is dereferenced below, and names the row by its
        // expected text.
        ASSERT_TRUE(date) << c.expected;
        EXPECT_EQ(iso(*date), c.expected);
    }
    // Without a year the date falls in year 1. Reading it back through the same calendar avoids
    // spelling out a UTC instant for so early a date.
    const auto timeOnly = berlin.date({.hour = 21, .minute = 17});
    ASSERT_TRUE(timeOnly);
    EXPECT_EQ(berlin.dateComponents({Component::year, Component::hour, Component::minute}, *timeOnly),
              (DateComponents{.year = 1, .hour = 21, .minute = 17}));
    // Compared as numbers because iso would drop the half second.
    EXPECT_EQ(
        berlin.date({.year = 2024, .month = 5, .day = 1, .nanosecond = 500'000'000})->timeIntervalSince1970,
        at("2024-04-30T22:00:00Z").timeIntervalSince1970 + 0.5);
}

TEST(Calendar, AddsMonthsAndYearsClampingTheDay) {
    const Calendar utc = calendarIn("UTC");
    // 31 February does not exist, so the day is cut back to the last one of the month, the 29th in
    // a leap year.
    EXPECT_EQ(iso(*utc.dateByAdding(Component::month, 1, at("2024-01-31T08:00:00Z"))),
              "2024-02-29T08:00:00Z");
    EXPECT_EQ(iso(*utc.dateByAdding(Component::year, 1, at("2024-02-29T08:00:00Z"))), "2025-02-28T08:00:00Z");
    EXPECT_EQ(iso(*utc.dateByAdding({.month = 1, .day = 1}, at("2024-01-31T08:00:00Z"))),
              "2024-03-01T08:00:00Z");
    // The last argument makes the day wrap inside its month: 31 plus 1 returns to 1 January
    // instead of moving on to February.
    EXPECT_EQ(iso(*utc.dateByAdding(Component::day, 1, at("2024-01-31T08:00:00Z"), true)),
              "2024-01-01T08:00:00Z");
    EXPECT_EQ(iso(*utc.dateBySettingHour(21, 17, 0, at("2024-01-31T08:00:00Z"))), "2024-01-31T21:17:00Z");
    // Hour 24 is refused here, whereas building a date from components carries an oversized minute
    // over.
    EXPECT_FALSE(utc.dateBySettingHour(24, 0, 0, at("2024-01-31T08:00:00Z")));
}

TEST(Calendar, JudgesTodayAndYesterdayByTheSharedClockInItsZone) {
    // The object is not passed to the calendar. Declaring it is enough to fix the clock, so it has
    // to outlive the checks below.
    testsupport::ManualTime time;  // 2026-01-01T00:00:00Z, 19:00 on 31 December in New York
    const Calendar newYork = calendarIn("America/New_York");
    // In New York, 31 December runs from 05:00 UTC to 05:00 UTC the next day. The first instant
    // belongs to today, the second before it to yesterday, and the closing instant already to
    // tomorrow.
    EXPECT_TRUE(newYork.isDateInToday(at("2025-12-31T05:00:00Z")));
    EXPECT_TRUE(newYork.isDateInYesterday(at("2025-12-31T04:59:59Z")));
    EXPECT_FALSE(newYork.isDateInToday(at("2026-01-01T05:00:00Z")));
    EXPECT_TRUE(newYork.isDateInTomorrow(at("2026-01-01T05:00:00Z")));
    const Calendar utc = calendarIn("UTC");
    // The instant that was today in New York is yesterday here, because the clock already shows 1
    // January in UTC.
    EXPECT_TRUE(utc.isDateInYesterday(at("2025-12-31T05:00:00Z")));
    EXPECT_TRUE(utc.isDate(at("2026-01-01T00:00:00Z"), at("2026-01-01T23:59:59Z")));
}

TEST(Calendar, AutoupdatingCalendarFollowsTheCurrentZone) {
    // Created before any override is set, yet it reports each new zone, so the zone is looked up
    // when a component is read.
    const Calendar following = Calendar::autoupdatingCurrent();
    TimeZone::setCurrentOverride(TimeZone::withIdentifier("Asia/Tokyo"));
    // Takes the zone in force at this moment and keeps it: still 19:00 after the switch to Berlin.
    const Calendar fixed = Calendar::current();
    EXPECT_EQ(following.component(Component::hour, at("2024-05-01T10:00:00Z")), 19);
    TimeZone::setCurrentOverride(TimeZone::withIdentifier("Europe/Berlin"));
    EXPECT_EQ(following.component(Component::hour, at("2024-05-01T10:00:00Z")), 12);
    EXPECT_EQ(fixed.component(Component::hour, at("2024-05-01T10:00:00Z")), 19);
    // The override outlives this test's objects, so leaving it set would change what later tests
    // in the same process see. A failed EXPECT does not return early, so this line is still
    // reached.
    TimeZone::setCurrentOverride(std::nullopt);
}

TEST(Calendar, WeeksFollowTheLocaleOrTheSetting) {
    Calendar us = calendarIn("UTC", "en_US");
    Calendar germany = calendarIn("UTC", "de_DE");
    // Weekdays count from Sunday as 1, so 2 means Monday.
    EXPECT_EQ(us.firstWeekday(), 1);
    EXPECT_EQ(germany.firstWeekday(), 2);
    const Date wednesday = at("2024-05-01T10:00:00Z");
    EXPECT_EQ(iso(us.dateInterval(Component::weekOfYear, wednesday)->start), "2024-04-28T00:00:00Z");
    EXPECT_EQ(iso(germany.dateInterval(Component::weekOfYear, wednesday)->start), "2024-04-29T00:00:00Z");
    // A first weekday set by hand wins over the locale, moving the start from Sunday 28 April to
    // Monday 29 April.
    us.setFirstWeekday(2);
    EXPECT_EQ(iso(us.dateInterval(Component::weekOfYear, wednesday)->start), "2024-04-29T00:00:00Z");
    EXPECT_EQ(Calendar(Calendar::Identifier::iso8601).minimumDaysInFirstWeek(), 4);

    // While this object is alive the fatal error arrives as an exception that the test can catch.
    // Weekdays run from 1 to 7, so 8 is the first value past the end.
    foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW(us.setFirstWeekday(8), foundation::FatalErrorRaised);
}

TEST(Calendar, IntervalsAndRanges) {
    const Calendar berlin = calendarIn("Europe/Berlin");
    const auto march = berlin.dateInterval(Component::month, at("2024-03-15T12:00:00Z"));
    ASSERT_TRUE(march);
    EXPECT_EQ(iso(march->start), "2024-02-29T23:00:00Z");
    // 31 days are 2,678,400 seconds, and the missing hour leaves 2,674,800.
    EXPECT_EQ(march->duration, 31 * 86400 - 3600);  // loses the hour of the change
    const auto shortDay = berlin.dateInterval(Component::day, at("2024-03-31T12:00:00Z"));
    EXPECT_EQ(shortDay->duration, 23 * 3600);

    // The upper bound is exclusive: {1, 30} stands for days 1 to 29, and likewise {1, 367} for the
    // 366 days of a leap year.
    EXPECT_EQ(berlin.range(Component::day, Component::month, at("2024-02-10T12:00:00Z")),
              (Calendar::Range{1, 30}));
    EXPECT_EQ(berlin.range(Component::day, Component::month, at("2023-02-10T12:00:00Z")),
              (Calendar::Range{1, 29}));
    EXPECT_EQ(berlin.range(Component::day, Component::year, at("2024-02-10T12:00:00Z")),
              (Calendar::Range{1, 367}));
    EXPECT_EQ(berlin.range(Component::month, Component::year, at("2024-02-10T12:00:00Z")),
              (Calendar::Range{1, 13}));
    EXPECT_EQ(berlin.range(Component::weekday, Component::weekOfYear, at("2024-02-10T12:00:00Z")),
              (Calendar::Range{1, 8}));
    // The smaller unit has to come first; years within a day have no range.
    EXPECT_FALSE(berlin.range(Component::year, Component::day, at("2024-02-10T12:00:00Z")));
}

TEST(Calendar, ComparesAtAGranularity) {
    const Calendar utc = calendarIn("UTC");
    const Date a = at("2024-05-01T10:00:00Z");
    const Date b = at("2024-05-31T23:00:00Z");
    EXPECT_TRUE(utc.isDateEqual(a, b, Component::month));
    EXPECT_FALSE(utc.isDateEqual(a, b, Component::day));
    // Equality by month takes the year into account, so May 2024 and May 2025 differ.
    EXPECT_FALSE(utc.isDateEqual(a, at("2025-05-01T10:00:00Z"), Component::month));
    // Units below the given one are ignored: both dates lie in 2024, while by day the 1st comes
    // before the 31st.
    EXPECT_EQ(utc.compare(a, b, Component::year), std::strong_ordering::equal);
    EXPECT_EQ(utc.compare(a, b, Component::day), std::strong_ordering::less);
}

TEST(Calendar, NamesComeFromTheLocale) {
    EXPECT_EQ(calendarIn("UTC", "en").veryShortWeekdaySymbols(),
              (std::vector<std::string>{"S", "M", "T", "W", "T", "F", "S"}));
    // The list starts with Sunday even for German, whose weeks start on Monday, so index 1 is
    // Monday.
    EXPECT_EQ(calendarIn("UTC", "de").shortWeekdaySymbols().at(1), "Mo.");
    // Russian uses the genitive beside a day number and the nominative when the month stands
    // alone, hence two lists.
    EXPECT_EQ(calendarIn("UTC", "ru").monthSymbols().at(0), "января");
    EXPECT_EQ(calendarIn("UTC", "ru").standaloneMonthSymbols().at(0), "январь");
    EXPECT_EQ(calendarIn("UTC", "ja").monthSymbols().size(), 12u);
}

}  // namespace
