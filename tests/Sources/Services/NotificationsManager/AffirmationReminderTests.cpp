/*
 * Schedules affirmation reminders inside a daily time window and checks how many are pending, when
 * they fire and what the settings keep. A batch holds up to 40 requests, spread over as many days
 * as the count per day requires. rescheduleIfNeeded(false) keeps the batch or draws a new one
 * depending on whether the present time lies in the window.
 */
#include <set>

#include "ReminderFixture.hpp"

using namespace zova;
using namespace zova::testing;

TEST_F(ReminderFixture, PerDayCountsAreHeldToOneToTen) {
    struct Case {
        std::int64_t asked;
        std::size_t requests;
        std::optional<std::int64_t> stored;
        int days;  // how many days the batch covers
    };
    // 40 requests at 3 a day fill 13 days and leave one for a 14th; at 10 a day they fill 4.
    // Asking for 25 is held to 10 and stored as 10, while 0 and -3 are stored as given and
    // schedule nothing.
    const Case cases[] = {{0, 0, 0, 0},   {-3, 0, -3, 0},  {1, 40, 1, 40},
                          {3, 40, 3, 14}, {10, 40, 10, 4}, {25, 40, 10, 4}};
    // The passes share one manager, so each call must replace the batch before it: the count stays
    // at 40 and does not grow to 80.
    for (const auto& test : cases) {
        at(6 * kHour);
        manager->enableReminders(NotificationsPurpose::affirmations, date(9 * kHour), date(21 * kHour),
                                 test.asked, std::nullopt, {});
        const auto requests = pending(NotificationsPurpose::affirmations);
        EXPECT_EQ(requests.size(), test.requests) << test.asked;
        EXPECT_EQ(settings->affirmationRemindersPerDay(), test.stored) << test.asked;
        if (requests.empty()) continue;
        std::set<double> days;
        for (const auto& [identifier, fire] : requests) {
            EXPECT_GE(timeOfDay(fire), 9 * kHour) << identifier;
            EXPECT_LE(timeOfDay(fire), 21 * kHour) << identifier;
            // Numbers the day of each reminder counted from kNewYear; the set then holds each day
            // once.
            days.insert(std::floor((fire.timeIntervalSince1970 - kNewYear) / kDay));
        }
        EXPECT_EQ(static_cast<int>(days.size()), test.days) << test.asked;
    }
}

TEST_F(ReminderFixture, AWindowAcrossMidnightEndsTheNextDayAndIsJudgedByItsStoredLength) {
    at(12 * kHour);
    manager->enableReminders(NotificationsPurpose::affirmations, date(22 * kHour), date(2 * kHour), 3,
                             std::nullopt, {});
    time.runUntilIdle();
    // An end of 02:00 comes before the start at 22:00, so it is stored a day later, giving a
    // window of four hours.
    EXPECT_EQ(settings->affirmationRemindersToTime(), date(kDay + 2 * kHour));
    const auto first = pending(NotificationsPurpose::affirmations);
    ASSERT_EQ(first.size(), 40u);
    for (const auto& [identifier, fire] : first) {
        const double hour = timeOfDay(fire) / kHour;
        EXPECT_TRUE(hour >= 22 || hour <= 2) << identifier << " at " << hour;
    }
    // 01:00 the next night lies inside the window that began at 22:00: a full batch stays.
    at(kDay + 1 * kHour);
    manager->rescheduleIfNeeded(false);
    time.runUntilIdle();
    EXPECT_EQ(pending(NotificationsPurpose::affirmations), first);
    // Midday lies outside it: the batch is drawn afresh.
    at(kDay + 12 * kHour);
    manager->rescheduleIfNeeded(false);
    time.runUntilIdle();
    EXPECT_NE(pending(NotificationsPurpose::affirmations), first);
    EXPECT_EQ(pending(NotificationsPurpose::affirmations).size(), 40u);
}

TEST_F(ReminderFixture, AWindowAlreadyBegunDrawsOnlyFromNow) {
    at(15 * kHour);
    manager->enableReminders(NotificationsPurpose::affirmations, date(9 * kHour), date(21 * kHour), 3,
                             std::nullopt, {});
    const auto requests = pending(NotificationsPurpose::affirmations);
    ASSERT_EQ(requests.size(), 40u);
    // Only the six hours from 15:00 to 21:00 remain of today's window.
    EXPECT_GE(requests.front().second, date(15 * kHour));
}

TEST_F(ReminderFixture, WithoutAWindowEndNothingChanges) {
    bool called = false;
    // Affirmations need an end for their window. Without one the call changes no setting,
    // schedules nothing and does not run the completion.
    manager->enableReminders(NotificationsPurpose::affirmations, date(9 * kHour), std::nullopt, 3,
                             std::nullopt, [&] { called = true; });
    time.runUntilIdle();
    EXPECT_FALSE(called);
    EXPECT_FALSE(settings->affirmationRemindersIsOn());
    EXPECT_TRUE(pending(NotificationsPurpose::affirmations).empty());
}
