/*
 * Checks when the widget host asks for a new timeline and how long it sleeps until then. Each case
 * gives TimelineSchedule::check the current time, the entry's date, the reload policy and the time
 * of the last reload. All times are passed in and set around one midnight, so the results are
 * plain arithmetic.
 */
#include <gtest/gtest.h>

#include "TimelineSchedule.hpp"

namespace zova::widgethost {
namespace {

using foundation::Date;
using widgets::TimelineReloadPolicy;

constexpr double kHour = 60 * 60;
// A whole multiple of 86400 seconds, hence midnight in UTC.
const Date kMidnight{1767225600};

struct ScheduleCase {
    const char* name;
    Date now;
    Date entry;
    TimelineReloadPolicy policy;
    // Holds back a reload whose date has already passed until a minute after this time.
    Date lastReload;
    // Whether to reload now, then the seconds to sleep, which are 0 when a reload is due.
    ReloadCheck expected;
};

class Schedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(Schedule, AsksAgainWhenDueButNeverSpins) {
    const auto& c = GetParam();
    EXPECT_EQ(TimelineSchedule::check(c.now, c.entry, c.policy, c.lastReload), c.expected);
}

// The sleep is the time left to the reload, but at most 900 seconds: twelve hours ahead gives 900,
// 100 seconds ahead gives 100. With a reload date in the past the last reload counts instead: 10
// seconds after it, 50 remain. A clock set back to before the entry reloads at once, even though
// the last reload then lies in the future.
INSTANTIATE_TEST_SUITE_P(
    Cases, Schedule,
    ::testing::Values(
        // Mid-day: sleeps a quarter of an hour at a time, so a changed clock is noticed.
        ScheduleCase{"MidDaySleepsInSteps",
                     kMidnight + 12 * kHour,
                     kMidnight,
                     TimelineReloadPolicy::after(kMidnight + 24 * kHour),
                     kMidnight + 12 * kHour,
                     {false, 15 * 60}},
        ScheduleCase{"ShortlyBeforeTheReloadWakesAtIt",
                     kMidnight + 24 * kHour - 100,
                     kMidnight,
                     TimelineReloadPolicy::after(kMidnight + 24 * kHour),
                     kMidnight,
                     {false, 100}},
        ScheduleCase{"AtTheReloadDate",
                     kMidnight + 24 * kHour,
                     kMidnight,
                     TimelineReloadPolicy::after(kMidnight + 24 * kHour),
                     kMidnight,
                     {true, 0}},
        // A reload date already past when the timeline came: asks again a minute later, not at once.
        ScheduleCase{"ReloadDateInThePast",
                     kMidnight + 10,
                     kMidnight,
                     TimelineReloadPolicy::after(kMidnight - 60),
                     kMidnight,
                     {false, 50}},
        ScheduleCase{"ReloadDateInThePastAMinuteLater",
                     kMidnight + 60,
                     kMidnight,
                     TimelineReloadPolicy::after(kMidnight - 60),
                     kMidnight,
                     {true, 0}},
        // The clock went back a day: the entry belongs to a later day.
        ScheduleCase{"ClockSetBackADay",
                     kMidnight - 12 * kHour,
                     kMidnight,
                     TimelineReloadPolicy::after(kMidnight + 24 * kHour),
                     kMidnight + 1 * kHour,
                     {true, 0}},
        ScheduleCase{"NeverWaitsInSteps",
                     kMidnight + kHour,
                     kMidnight,
                     TimelineReloadPolicy::never(),
                     kMidnight,
                     {false, 15 * 60}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zova::widgethost
