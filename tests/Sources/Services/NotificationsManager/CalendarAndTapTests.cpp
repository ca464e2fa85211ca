/*
 * Exercises the reminder manager where it meets the system: calendar entries, permission
 * questions, presentation in front and taps. Prompters stand in for the person answering a
 * question; they are set on the class and not on an object, so tests that set one clear it at the
 * end. The fixture's `events` logs the metrics sent and its `parser` records the links handled.
 * Work may finish later on the manual clock, so tests run it until idle before reading such
 * results.
 */
#include "Core/Settings/UserSettingsKey.hpp"
#include "ReminderFixture.hpp"

using namespace zova;
using namespace zova::testing;
using notifications::EKAuthorizationStatus;

namespace {

// Searches from 1970 to the distant future, so a duplicate or an event moved by weeks cannot hide
// outside the range.
std::vector<notifications::EKEvent> allEvents(notifications::EKEventStore& store) {
    return store.events(store.predicateForEvents(foundation::Date{0}, foundation::Date::distantFuture()));
}

}  // namespace

TEST_F(ReminderFixture, TheCalendarEventIsAddedMovedAndRemovedWithoutDuplicates) {
    notifications::EKEventStore::setPrompter([](std::function<void(bool)> answer) { answer(true); });
    at(10 * kHour);
    int completions = 0;
    manager->enableReminders(NotificationsPurpose::reminders, date(9 * kHour), std::nullopt, 1, true,
                             [&] { ++completions; });
    time.runUntilIdle();
    // This local list of calendar events hides the fixture's list of logged metrics, which is why
    // the count at the end uses `this->events`.
    auto events = allEvents(*calendar);
    ASSERT_EQ(events.size(), 1u);
    // The event starts on the chosen date even though that time has passed today.
    EXPECT_EQ(events[0].startDate, date(9 * kHour));
    // The entry lasts 900 s, a quarter of an hour, and its alarm goes off 300 s before the start.
    EXPECT_EQ(events[0].endDate, date(9 * kHour + 900));
    EXPECT_EQ(events[0].url, "zovahome://open");
    EXPECT_EQ(events[0].alarms, (std::vector<notifications::EKAlarm>{{-300}}));
    // The stored identifier is the manager's link to the entry; the next enabling and the
    // disabling depend on it.
    EXPECT_EQ(settings->recurringReminderCalendarExternalID(), events[0].calendarItemExternalIdentifier);

    // Moved far away by the person: still found by its identifier and replaced.
    events[0].startDate = date(40 * kDay);
    events[0].endDate = date(40 * kDay + 900);
    ASSERT_TRUE(calendar->save(events[0], notifications::EKSpan::futureEvents).has_value());
    manager->enableReminders(NotificationsPurpose::reminders, date(18 * kHour), std::nullopt, 1, true,
                             [&] { ++completions; });
    time.runUntilIdle();
    events = allEvents(*calendar);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].startDate, date(18 * kHour));

    manager->disableReminders({NotificationsPurpose::reminders});
    EXPECT_TRUE(allEvents(*calendar).empty());
    EXPECT_FALSE(settings->recurringReminderCalendarExternalID());
    // One completion for each of the two enableReminders() calls; disabling adds none.
    EXPECT_EQ(completions, 2);
    // Asked once: the first answer alone is reported.
    EXPECT_EQ(std::count_if(
                  this->events.begin(), this->events.end(),
                  [](const LoggedEvent& logged) { return logged.event == MetricsEvent::calendarIosEnabled; }),
              1);
    notifications::EKEventStore::setPrompter({});
}

TEST_F(ReminderFixture, RefusedCalendarAccessStillFinishesTheFlow) {
    notifications::EKEventStore::setPrompter([](std::function<void(bool)> answer) { answer(false); });
    bool finished = false;
    manager->enableReminders(NotificationsPurpose::reminders, date(9 * kHour), std::nullopt, 1, true,
                             [&] { finished = true; });
    time.runUntilIdle();
    EXPECT_TRUE(finished);
    // Refusing the calendar costs only the calendar entry; the notifications are scheduled all the
    // same.
    EXPECT_EQ(pending(NotificationsPurpose::reminders).size(), 18u);
    EXPECT_EQ(notifications::EKEventStore::authorizationStatus(notifications::EKEntityType::event),
              EKAuthorizationStatus::denied);
    // back() on an empty list is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().event, MetricsEvent::calendarIosDisabled);
    notifications::EKEventStore::setPrompter({});
}

TEST_F(ReminderFixture, PermissionDeniedAndLaterGrantedInTheSettingsAlwaysAnswers) {
    using notifications::UNAuthorizationStatus;
    const notifications::UNAuthorizationOptions all{notifications::UNAuthorizationOption::badge,
                                                    notifications::UNAuthorizationOption::sound,
                                                    notifications::UNAuthorizationOption::alert};
    // Each answer pairs the outcome with the status found before the question was put.
    std::vector<std::pair<bool, UNAuthorizationStatus>> answers;
    auto keep = [&](bool granted, UNAuthorizationStatus before) { answers.emplace_back(granted, before); };
    notifications::UNUserNotificationCenter::setPrompter({});
    manager->requestAuthorization(all, keep);  // nobody can ask: still an answer
    notifications::UNUserNotificationCenter::setPrompter(
        [](notifications::UNAuthorizationOptions, std::function<void(bool)> answer) { answer(false); });
    // The call without a prompter decided nothing, so this one still starts from notDetermined,
    // and its refusal is what sets the status to denied.
    manager->requestAuthorization(all, keep);
    // The answer must arrive before the next call, which reports the status this one leaves
    // behind.
    time.runUntilIdle();
    manager->requestAuthorization(all, keep);
    time.runUntilIdle();
    // The prompter would still refuse, yet the next answer is true: once the status is settled, it
    // decides and not the prompter.
    notifications::UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::authorized);
    manager->requestAuthorization(all, keep);
    time.runUntilIdle();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, UNAuthorizationStatus>>{
                           {false, UNAuthorizationStatus::notDetermined},
                           {false, UNAuthorizationStatus::notDetermined},
                           {false, UNAuthorizationStatus::denied},
                           {true, UNAuthorizationStatus::authorized}}));
    notifications::UNUserNotificationCenter::setPrompter({});
}

TEST_F(ReminderFixture, LoneRemindersOnlyBadgeInFrontWhileBatchMembersAndPushesShow) {
    using Option = notifications::UNNotificationPresentationOption;
    // A trailing number marks a member of a batch. The first two identifiers differ only in "_3",
    // and that alone turns a badge into a banner.
    const std::pair<const char*, notifications::UNNotificationPresentationOptions> cases[] = {
        {"Local Daily Request Notification", Option::badge},
        {"Local Daily Request Notification_3", Option::banner},
        {"Remote push 42", Option::banner},
    };
    for (const auto& [identifier, expected] : cases) {
        notifications::UNNotificationPresentationOptions answer;
        // The answer is read straight after the call, so the handler has to run before
        // willPresent() returns.
        manager->willPresent(*center, {{identifier, {}, std::nullopt}, date(0)},
                             [&](auto options) { answer = options; });
        EXPECT_EQ(answer, expected) << identifier;
    }
}

TEST_F(ReminderFixture, ATapRoutesThroughTheParserAndRecordsOnlyItsNameAndRoute) {
    // `link` is what the parser must receive, while `name` and `route` are what the metrics event
    // must carry. The route is the link's "deep_link_value", or the text "nil" when there is none.
    struct Case {
        const char* identifier;
        const char* payload;
        std::string name;
        std::map<std::string, std::string> link;
        std::string route;
    };
    // A local identifier loses its number, so "..._12" is logged under the plain name; the push
    // identifiers all become "Remote Notification". Link values are found at the top level as well
    // as nested under "custom" or "sendbird", and the number in "count" is dropped because only
    // texts are kept. The link expected for "push-3" leaves out "deep_link_sub1".
    const Case cases[] = {
        {"Local Daily Affirmations Notification_12",
         "{}",
         "Local Daily Affirmations Notification",
         {},
         "nil"},
        {"push-1",
         R"({"aps":{"alert":{"title":"Private title","body":"Private text"}},"custom":{"a":{"deep_link_value":"sleep_story_content_id","id":"abc"}}})",
         "Remote Notification",
         {{"deep_link_value", "sleep_story_content_id"}, {"id", "abc"}},
         "sleep_story_content_id"},
        {"push-2",
         R"({"sendbird":{"channel":"x","count":3}})",
         "Remote Notification",
         {{"channel", "x"}},
         "nil"},
        {"push-3",
         R"({"deep_link_value":"customToken","deep_link_sub1":"secret-token"})",
         "Remote Notification",
         {{"deep_link_value", "customToken"}},
         "customToken"},
    };
    for (const auto& test : cases) {
        // Both logs collect across cases; clearing them lets the checks below ask for exactly one
        // entry.
        parser->handled.clear();
        events.clear();
        const auto payload = foundation::JSONValue::parse(test.payload);
        ASSERT_TRUE(payload && payload->isObject());
        notifications::UNNotificationContent content;
        content.userInfo = *payload->objectValue();
        // The title is there to show that it goes nowhere: the event's properties are compared as
        // a whole, so shown text among them would fail.
        content.title = "Shown title";
        bool completed = false;
        manager->didReceive(*center, {{{test.identifier, content, std::nullopt}, date(0)}},
                            [&] { completed = true; });
        EXPECT_TRUE(completed);
        // The parser is called for every tap, even when the link is empty.
        ASSERT_EQ(parser->handled.size(), 1u) << test.identifier;
        EXPECT_EQ(parser->handled[0], test.link) << test.identifier;
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].event, MetricsEvent::pushOpened);
        EXPECT_EQ(events[0].properties,
                  (vendors::Properties{
                      {"from", std::string("alert_tap")}, {"id", test.name}, {"route", test.route}}))
            << test.identifier;
    }
}

TEST_F(ReminderFixture, ADeliveredReminderTappedOnScreenReachesTheTapWork) {
    notifications::UNUserNotificationCenter::setAuthorizationStatus(
        notifications::UNAuthorizationStatus::authorized);
    auto presenter = std::make_shared<notifications::RecordingNotificationPresenter>();
    center->startDelivery(presenter);
    at(6 * kHour);
    manager->enableReminders(NotificationsPurpose::affirmations, date(9 * kHour), date(21 * kHour), 3,
                             std::nullopt, {});
    // From 06:00 this runs to 22:00, an hour past the window's end, so all three of the day's
    // reminders have been delivered.
    time.run(std::chrono::hours(16));
    ASSERT_GE(presenter->shown().size(), 3u);
    const auto identifier = presenter->shown()[0].notification.request.identifier;
    ASSERT_TRUE(presenter->click(identifier));
    // The click only starts the tap work; the event is logged once the pending work has run.
    time.runUntilIdle();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().event, MetricsEvent::pushOpened);
    EXPECT_EQ(std::get<std::string>(events.back().properties.at("id")),
              "Local Daily Affirmations Notification");
    center->stopDelivery();
}
