// Reminder times: rounding to five minutes (carrying into the next day), fixed times of the day,
// the same time today, and random dates inside their range.
#include <gtest/gtest.h>

#include "Core/Runtime/DateHelpers.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

using foundation::Calendar;
using foundation::Date;
using zova::DateHelpers;

struct DateHelpersTest : ::testing::Test {
    testsupport::ManualTime time;
    Calendar calendar;
    DateHelpersTest() {
        // The zone has to be set before the next line, because at() builds its dates through this
        // same calendar. Pinned to GMT, the noon moment and the expected values do not depend on
        // the machine's zone.
        calendar.setTimeZone(foundation::TimeZone::gmt());
        time.clock().setDate(at(2024, 5, 10, 12, 0, 0));
    }
    // Dereferences the calendar's result directly, so the components passed in must form a real
    // date.
    Date at(int year, int month, int day, int hour, int minute, int second) const {
        foundation::DateComponents components;
        components.year = year;
        components.month = month;
        components.day = day;
        components.hour = hour;
        components.minute = minute;
        components.second = second;
        return *calendar.date(components);
    }
};

// Rounding up is strict while rounding down is not: 10:00:00 goes up to 10:05 yet stays 10:00
// going down. Seconds are dropped either way, so 10:05:42 gives 10:10:00 and 10:05:00.
TEST_F(DateHelpersTest, RoundingFallsOnFiveMinuteMarks) {
    const struct {
        Date given, up, down;
    } cases[] = {
        {at(2024, 5, 10, 10, 0, 0), at(2024, 5, 10, 10, 5, 0), at(2024, 5, 10, 10, 0, 0)},
        {at(2024, 5, 10, 10, 3, 0), at(2024, 5, 10, 10, 5, 0), at(2024, 5, 10, 10, 0, 0)},
        {at(2024, 5, 10, 10, 5, 42), at(2024, 5, 10, 10, 10, 0), at(2024, 5, 10, 10, 5, 0)},
        {at(2024, 5, 10, 10, 57, 0), at(2024, 5, 10, 11, 0, 0), at(2024, 5, 10, 10, 55, 0)},
        {at(2024, 12, 31, 23, 57, 0), at(2025, 1, 1, 0, 0, 0), at(2024, 12, 31, 23, 55, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateHelpers::roundedUpToNextFiveMinutes(c.given, calendar), c.up)
            << c.given.timeIntervalSince1970;
        EXPECT_EQ(DateHelpers::roundedDownToFiveMinutes(c.given, calendar), c.down)
            << c.given.timeIntervalSince1970;
    }
}

TEST_F(DateHelpersTest, FixedTimesAndTheSameTimeToday) {
    // The odd minutes and seconds must vanish from the results below; only the day, 2 March, is
    // carried over.
    const auto day = at(2024, 3, 2, 7, 31, 12);
    EXPECT_EQ(DateHelpers::newContentReminderTime(day, calendar), at(2024, 3, 2, 21, 17, 0));
    EXPECT_EQ(DateHelpers::affirmationsDefaultFromTime(day, calendar), at(2024, 3, 2, 9, 0, 0));
    EXPECT_EQ(DateHelpers::affirmationsDefaultToTime(day, calendar), at(2024, 3, 2, 21, 0, 0));

    // "Today" is the fixture's clock, 10 May, so 8:30 on 9 May moves forward one day.
    EXPECT_EQ(DateHelpers::sameTimeToday(at(2024, 5, 9, 8, 30, 0), calendar), at(2024, 5, 10, 8, 30, 0));
    const auto today = at(2024, 5, 10, 8, 30, 15);
    EXPECT_EQ(DateHelpers::sameTimeToday(today, calendar), today) << "today's date keeps its seconds";
}

TEST_F(DateHelpersTest, RandomDatesStayInsideTheirRangeInEitherOrder) {
    const auto early = at(2024, 5, 10, 9, 0, 0);
    const auto late = at(2024, 5, 10, 21, 0, 0);
    for (int i = 0; i < 200; ++i) {
        // The bounds are passed later one first on purpose; the draw must still land between 9:00
        // and 21:00, ends included.
        const auto drawn = DateHelpers::random(late, early);
        EXPECT_GE(drawn.timeIntervalSince1970, early.timeIntervalSince1970);
        EXPECT_LE(drawn.timeIntervalSince1970, late.timeIntervalSince1970);
    }
    // An empty span has one possible answer, the bound itself.
    EXPECT_EQ(DateHelpers::random(early, early), early);
}

}  // namespace
