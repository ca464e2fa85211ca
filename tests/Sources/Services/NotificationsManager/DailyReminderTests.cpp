/*
 * Checks how reminder batches are built, replaced, removed and topped up, by setting the fixture's
 * wall clock, calling the manager and reading back what the notification centre holds. A full
 * daily batch is 18 requests and a full affirmation batch 40, so the counts show whether a batch
 * is whole. Enabling also writes the settings, which disabling clears again. Where a test calls
 * time.runUntilIdle(), it does so to let queued work finish before the centre is read.
 */
#include <algorithm>

#include "Core/Settings/UserSettingsKey.hpp"
#include "ReminderFixture.hpp"

using namespace zova;
using namespace zova::testing;

TEST_F(ReminderFixture, TheDailyReminderStartsTodayOrTomorrowAndCarriesTheWholeDate) {
    struct Case {
        const char* name;
        double now;       // seconds into 1 January
        double reminder;  // seconds into 1 January
        int firstDay;     // 0: today
    };
    const Case cases[] = {
        {"later today", 8 * kHour, 9.5 * kHour, 0},
        {"already past today", 10 * kHour, 9.5 * kHour, 1},
        {"this very minute counts as past", 9.5 * kHour, 9.5 * kHour, 1},
    };
    for (const auto& test : cases) {
        // Each case starts from an empty centre, so the 18 requests counted below belong to this
        // case alone.
        center->removeAllPendingNotificationRequests();
        at(test.now);
        manager->enableReminders(NotificationsPurpose::reminders, date(test.reminder), std::nullopt, 1,
                                 std::nullopt, {});
        time.runUntilIdle();
        const auto requests = pending(NotificationsPurpose::reminders);
        ASSERT_EQ(requests.size(), 18u) << test.name;
        // The comparison goes by position, so the batch has to come back in day order. Sorted by
        // identifier text, _10 would stand before _2 and the check would fail.
        for (std::size_t day = 0; day < requests.size(); ++day) {
            EXPECT_EQ(requests[day].first, "Local Daily Request Notification_" + std::to_string(day))
                << test.name;
            // Full dates are compared, not just times of day. With now at 10:00 and the reminder
            // at 09:30, firstDay is 1: day 0 is due on 2 January at 09:30 and day 17 on 19 January
            // at 09:30.
            EXPECT_EQ(requests[day].second,
                      date(test.reminder + (test.firstDay + static_cast<double>(day)) * kDay))
                << test.name;
        }
        EXPECT_TRUE(settings->localRemindersIsOn());
        // The setting keeps the date exactly as given, on 1 January, even when the first request
        // is due a day later.
        EXPECT_EQ(settings->localRemindersTriggerTime(), date(test.reminder));
    }
}

TEST_F(ReminderFixture, ChangingTheTimeReplacesTheWholeBatch) {
    at(6 * kHour);
    manager->enableReminders(NotificationsPurpose::reminders, date(8 * kHour), std::nullopt, 1, std::nullopt,
                             {});
    // Nothing runs between the two calls, so the second time must win even over work the first
    // call left queued.
    manager->enableReminders(NotificationsPurpose::reminders, date(21.25 * kHour), std::nullopt, 1,
                             std::nullopt, {});
    time.runUntilIdle();
    const auto requests = pending(NotificationsPurpose::reminders);
    ASSERT_EQ(requests.size(), 18u);
    // 21.25 hours is 76500 seconds, which a double holds exactly, so plain equality works here.
    for (const auto& [identifier, fire] : requests) EXPECT_EQ(timeOfDay(fire), 21.25 * kHour) << identifier;
    std::vector<notifications::UNNotificationRequest> all;
    // The callback fills a local by reference, so idle time has to run before that local is read.
    center->getPendingNotificationRequests([&](auto given) { all = std::move(given); });
    time.runUntilIdle();
    EXPECT_EQ(all.front().content.title, "Meditation with Zova");
    EXPECT_EQ(all.front().content.badge, 1);
    EXPECT_EQ(all.front().content.interruptionLevel,
              notifications::UNNotificationInterruptionLevel::timeSensitive);
    EXPECT_FALSE(all.front().content.body.empty());
    EXPECT_EQ(all.front().content.body.find("reminders_"), std::string::npos);
}

TEST_F(ReminderFixture, DisablingOneKindLeavesTheOtherAndClearsItsSettings) {
    at(6 * kHour);
    manager->enableReminders(NotificationsPurpose::reminders, date(8 * kHour), std::nullopt, 1, std::nullopt,
                             {});
    manager->enableReminders(NotificationsPurpose::affirmations, date(9 * kHour), date(21 * kHour), 3,
                             std::nullopt, {});
    // Only the listed purposes are cancelled. The checks follow with no idle run between, so they
    // see the centre as the call left it.
    manager->disableReminders({NotificationsPurpose::reminders});
    EXPECT_TRUE(pending(NotificationsPurpose::reminders).empty());
    EXPECT_EQ(pending(NotificationsPurpose::affirmations).size(), 40u);
    EXPECT_FALSE(settings->localRemindersIsOn());
    EXPECT_FALSE(settings->localRemindersTriggerTime());
    manager->disableReminders({NotificationsPurpose::affirmations});
    EXPECT_TRUE(pending(NotificationsPurpose::affirmations).empty());
    EXPECT_FALSE(settings->affirmationRemindersPerDay());
    EXPECT_FALSE(settings->affirmationRemindersFromTime());
}

TEST_F(ReminderFixture, TheLaunchTopUpRebuildsOnlyBatchesThatRunLow) {
    at(6 * kHour);
    manager->enableReminders(NotificationsPurpose::reminders, date(8 * kHour), std::nullopt, 1, std::nullopt,
                             {});
    manager->enableReminders(NotificationsPurpose::affirmations, date(9 * kHour), date(21 * kHour), 3,
                             std::nullopt, {});
    time.runUntilIdle();
    const auto before = center->pendingFireDates();
    manager->rescheduleIfNeeded(false);  // plenty pending, before the window: affirmations rebuild only
    time.runUntilIdle();
    EXPECT_EQ(pending(NotificationsPurpose::reminders).size(), 18u);

    // Two weeks later most of both batches have fired.
    at(16 * kDay + 22 * kHour);
    // The test plays the part of delivery: it gathers the identifiers due by now, the current
    // moment included, and removes them after the loop. By 17 January 22:00 the daily requests of
    // 1 to 17 January are due, which leaves one.
    std::vector<std::string> fired;
    for (const auto& [identifier, fire] : center->pendingFireDates()) {
        if (fire <= date(16 * kDay + 22 * kHour)) fired.push_back(identifier);
    }
    center->removePendingNotificationRequests(fired);
    ASSERT_LT(pending(NotificationsPurpose::reminders).size(), 3u);
    manager->rescheduleIfNeeded(false);
    time.runUntilIdle();
    const auto daily = pending(NotificationsPurpose::reminders);
    ASSERT_EQ(daily.size(), 18u);
    // Today's 08:00 has passed by 22:00 on 17 January, so the rebuilt batch begins on 18 January,
    // 17 days and 8 hours after the start of the year.
    EXPECT_EQ(daily.front().second, date(17 * kDay + 8 * kHour));
    const auto affirmations = pending(NotificationsPurpose::affirmations);
    ASSERT_EQ(affirmations.size(), 40u);
    EXPECT_GT(affirmations.front().second, date(16 * kDay + 22 * kHour));
}

TEST_F(ReminderFixture, ALanguageChangeRebuildsEvenAFullBatch) {
    at(10 * kHour);
    manager->enableReminders(NotificationsPurpose::affirmations, date(9 * kHour), date(21 * kHour), 3,
                             std::nullopt, {});
    time.runUntilIdle();
    const auto first = pending(NotificationsPurpose::affirmations);
    manager->rescheduleIfNeeded(false);  // inside the window, 40 pending: nothing to do
    time.runUntilIdle();
    EXPECT_EQ(pending(NotificationsPurpose::affirmations), first);
    manager->rescheduleIfNeeded(true);
    time.runUntilIdle();
    // The vectors hold pairs of identifier and date, so one changed pair is enough to show that
    // the batch was rebuilt.
    EXPECT_NE(pending(NotificationsPurpose::affirmations), first);
}
