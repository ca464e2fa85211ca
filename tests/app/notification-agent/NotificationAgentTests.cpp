/*
 * Runs the real program as a notification agent and checks that a due reminder is shown exactly
 * once. The test process sets the reminders under a manual clock, and the agent, a process of its
 * own, delivers them to a fake notification service on a private bus. The two processes meet
 * through the data root in ZOVA_HOME and that bus.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "FakeNotificationServer.hpp"
#include "Services/AffirmationsService/LocalizedMessageList.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "foundation/UserDefaults.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ManualTime.hpp"
#include "testsupport/RunProgram.hpp"

using namespace zova;
using namespace std::chrono_literals;

// The reminder is set under a manual clock 58 seconds behind real time, one minute ahead of
// that clock: the agent, on real time, finds it due two seconds after it starts.
TEST(NotificationAgentProgram, DeliversAReminderSetAMinuteAheadOnceThroughTheDesktopService) {
    // Declared before the server, so it is also taken down after it.
    notifications::testing::PrivateBus bus;
    ASSERT_TRUE(bus.isUp()) << "no dbus-daemon here (scripts/bootstrap installs it)";
    notifications::testing::FakeNotificationServer server;
    ASSERT_TRUE(server.isUp());

    const auto realNow =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    testsupport::ManualTime time;
    // With real time at 1000.7 the manual clock reads 1000 - 58 = 942. The reminder 60 seconds on
    // falls at 1002, just ahead of the agent's start.
    time.clock().setDate(foundation::Date{std::floor(realNow) - 58});
    notifications::UNUserNotificationCenter::setAuthorizationStatus(
        notifications::UNAuthorizationStatus::authorized);
    foundation::UserDefaults::standard()->synchronize();
    auto manager = NotificationsManager::make({.userSettings = testsupport::freshSettings()});
    manager->enableReminders(NotificationsPurpose::reminders, foundation::Date::now() + 60, std::nullopt, 1,
                             std::nullopt, {});
    // Lets the work queued by enabling the reminders finish before the agent starts.
    time.runUntilIdle();

    const auto run = testsupport::runProgram(ZOVA_APP, {"--notification-agent", "--seconds", "8"},
                                             {{"ZOVA_HOME", std::getenv("ZOVA_HOME")}}, 60s);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const auto shown = server.shown();
    // Ends the test on any other count, because the checks below read shown[0].
    ASSERT_EQ(shown.size(), 1u) << run.standardOutput;
    EXPECT_EQ(shown[0].appName, "Zova");
    EXPECT_EQ(shown[0].summary, "Meditation with Zova");
    // The body may be any of the 18 texts, so the test looks for it in the whole list.
    const auto written = localizedMessageList("reminders_dailyMeditation_message", 18);
    EXPECT_NE(std::find(written.begin(), written.end(), shown[0].body), written.end()) << shown[0].body;
    EXPECT_NE(run.standardOutput.find("delivered Local Daily Request Notification_0"), std::string::npos)
        << run.standardOutput;
    // The other days stay pending for later.
    EXPECT_EQ(notifications::UNUserNotificationCenter::current()->pendingFireDates().size(), 17u);
}
