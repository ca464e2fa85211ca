/*
 * Checks how the notification centre stores, orders, limits and refuses requests, and how it
 * settles permission to notify. Centres are made on a folder, and a second one on the same folder
 * reads what the first left there. Completion handlers are collected in local variables and
 * examined after the manual clock has run until idle. The prompter and the authorisation status
 * are static, so they belong to the class and not to one centre.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CenterSupport.hpp"
#include "foundation/FileManager.hpp"
#include "testsupport/ManualTime.hpp"

using namespace notifications;
using namespace notifications::testing;
using namespace std::chrono_literals;

TEST(UNUserNotificationCenter, PendingRequestsSurviveANewCentreSoonestFirst) {
    testsupport::ManualTime time;
    const auto folder = UNUserNotificationCenter::defaultFolder();
    {
        auto center = UNUserNotificationCenter::make(folder);
        center->add(inSeconds("later", 600));
        center->add(inSeconds("sooner", 60));
        // The replacement moves "later" from 600 s to 300 s and leaves two requests, still behind
        // "sooner" at 60 s.
        center->add(inSeconds("later", 300));  // same identifier: replaces
    }
    auto again = UNUserNotificationCenter::make(folder);
    EXPECT_EQ(pendingIdentifiers(*again), (std::vector<std::string>{"sooner", "later"}));
    std::vector<UNNotificationRequest> pending;
    again->getPendingNotificationRequests([&](auto requests) { pending = std::move(requests); });
    // Runs the queued completion, which fills the list checked next.
    time.runUntilIdle();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].content.title, "Title of later");
    // The trigger comes back as it was given, interval and repeat flag included.
    EXPECT_EQ(pending[1].trigger, UNNotificationTrigger(UNTimeIntervalNotificationTrigger{300, false}));
}

TEST(UNUserNotificationCenter, KeepsTheSixtyFourSoonestRequests) {
    testsupport::ManualTime time;
    auto center = UNUserNotificationCenter::make(UNUserNotificationCenter::defaultFolder());
    // Adds the latest first, so the limit has to push out requests already accepted. r70 down to
    // r7 fill the 64 places, then r6 to r1 each displace the latest one left, from r70 down to
    // r65.
    for (int index = 70; index > 0; --index)
        center->add(inSeconds("r" + std::to_string(index), 60.0 * index));
    const auto pending = pendingIdentifiers(*center);
    ASSERT_EQ(pending.size(), UNUserNotificationCenter::kMaximumPending);
    EXPECT_EQ(pending.front(), "r1");
    EXPECT_EQ(pending.back(), "r64");
}

TEST(UNUserNotificationCenter, RefusesRequestsThatCanNeverFire) {
    testsupport::ManualTime time;
    auto center = UNUserNotificationCenter::make(UNUserNotificationCenter::defaultFolder());
    std::vector<std::optional<foundation::Error>> answers;
    // Stores the empty optional too, so a success takes its place in the list and the answers line
    // up with the calls.
    auto keep = [&](std::optional<foundation::Error> error) { answers.push_back(error); };
    // An empty identifier is reported as missing content, while the zero interval after it is
    // reported as a missing date.
    center->add(inSeconds("", 60), keep);
    center->add(inSeconds("zero", 0), keep);
    center->add({"past", {}, UNCalendarNotificationTrigger{{.year = 2020, .month = 1, .day = 1}, false}},
                keep);
    center->add(inSeconds("fine", 60), keep);
    time.runUntilIdle();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0]->code,
              static_cast<long>(UNUserNotificationCenter::ErrorCode::notificationInvalidNoContent));
    EXPECT_EQ(answers[1]->code,
              static_cast<long>(UNUserNotificationCenter::ErrorCode::notificationInvalidNoDate));
    // For a date in the past the test asks for some error without fixing its code.
    EXPECT_TRUE(answers[2].has_value());
    EXPECT_FALSE(answers[3].has_value());
    EXPECT_EQ(pendingIdentifiers(*center), std::vector<std::string>{"fine"});
}

TEST(UNUserNotificationCenter, AnUnreadableStoreIsKeptAsideAndReadsEmpty) {
    testsupport::ManualTime time;
    const auto folder = UNUserNotificationCenter::defaultFolder();
    // The store is written by hand before a centre exists, so the folder has to be made here.
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the broken text is on
    // disk before the centre reads it.
    std::ofstream(folder / "store.json") << "{not json";
    auto center = UNUserNotificationCenter::make(folder);
    EXPECT_TRUE(pendingIdentifiers(*center).empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "store.json.unreadable"));
    // The centre goes on working with an empty store after setting the unreadable one aside.
    center->add(inSeconds("fresh", 60));
    EXPECT_EQ(pendingIdentifiers(*center), std::vector<std::string>{"fresh"});
}

TEST(UNUserNotificationCenter, AuthorisationAsksTheInstalledPrompterOnce) {
    testsupport::ManualTime time;
    auto center = UNUserNotificationCenter::make(UNUserNotificationCenter::defaultFolder());
    const UNAuthorizationOptions all{UNAuthorizationOption::badge, UNAuthorizationOption::sound,
                                     UNAuthorizationOption::alert};
    std::vector<bool> answers;
    auto keep = [&](bool granted, std::optional<foundation::Error>) { answers.push_back(granted); };

    // Nobody to ask: no, and the question stays open.
    UNUserNotificationCenter::setPrompter({});
    center->requestAuthorization(all, keep);
    time.runUntilIdle();
    EXPECT_EQ(UNUserNotificationCenter::authorizationStatus(), UNAuthorizationStatus::notDetermined);

    int asked = 0;
    UNUserNotificationCenter::setPrompter(
        [&](UNAuthorizationOptions options, std::function<void(bool)> answer) {
            ++asked;
            // Badge, sound and alert are separate bits, 1 + 2 + 4 = 7, so the prompter sees
            // exactly the options requested.
            EXPECT_EQ(options.rawValue(), 7u);
            answer(false);
            answer(true);  // a second answer changes nothing
        });
    center->requestAuthorization(all, keep);
    center->requestAuthorization(all, keep);  // answered: no second question
    time.runUntilIdle();
    EXPECT_EQ(asked, 1);
    // One answer per request: no prompter, the refusal from the prompter, and the stored refusal
    // repeated without asking.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(UNUserNotificationCenter::authorizationStatus(), UNAuthorizationStatus::denied);

    // Granted later in the app's settings.
    UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::authorized);
    // The status set from outside replaces the earlier refusal, so this request is granted.
    center->requestAuthorization(all, keep);
    UNNotificationSettings settings;
    center->getNotificationSettings([&](UNNotificationSettings given) { settings = given; });
    time.runUntilIdle();
    EXPECT_EQ(answers.back(), true);
    EXPECT_EQ(settings.authorizationStatus, UNAuthorizationStatus::authorized);
    // The prompter refers to local variables of this test and is held statically, so it has to be
    // taken out before they go away.
    UNUserNotificationCenter::setPrompter({});
}

TEST(UNUserNotificationCenter, ProvisionalAloneNeedsNoQuestionButFullOptionsAskAgain) {
    testsupport::ManualTime time;
    auto center = UNUserNotificationCenter::make(UNUserNotificationCenter::defaultFolder());
    int asked = 0;
    UNUserNotificationCenter::setPrompter([&](UNAuthorizationOptions, std::function<void(bool)> answer) {
        ++asked;
        answer(true);
    });
    std::vector<bool> answers;
    auto keep = [&](bool granted, std::optional<foundation::Error>) { answers.push_back(granted); };
    // Provisional permission by itself is granted without calling the prompter and gets a status
    // of its own.
    center->requestAuthorization(UNAuthorizationOption::provisional, keep);
    time.runUntilIdle();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(UNUserNotificationCenter::authorizationStatus(), UNAuthorizationStatus::provisional);
    // Provisional does not count as a final answer: asking for alert and badge now reaches the
    // prompter, and its yes raises the status to authorized.
    center->requestAuthorization({UNAuthorizationOption::alert, UNAuthorizationOption::badge}, keep);
    time.runUntilIdle();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(UNUserNotificationCenter::authorizationStatus(), UNAuthorizationStatus::authorized);
    // Removed for the same reason as above: the function refers to the local counter.
    UNUserNotificationCenter::setPrompter({});
}
