/*
 * Drives the reminders flow from its coordinator down to the notification center: the list is
 * opened on a navigation controller in a test app, and results are read back as pending requests.
 * CoordinatorRun holds that setup, scripts the answer to the permission prompt and counts the
 * coordinator's callbacks. One test confirms a presented list in a single step, the other flips a
 * switch in a pushed list. The notification center's state is static, so a run resets status and
 * prompter before it starts and clears the prompter when it ends.
 */
#include <gtest/gtest.h>

#include "Core/Locator/Locator.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/RemindersCoordinator.hpp"
#include "ShellTestSupport.hpp"
#include "testsupport/FreshSettings.hpp"
#include "ui/UINavigationController.hpp"

using namespace zova;
using notifications::UNAuthorizationStatus;
using notifications::UNUserNotificationCenter;

namespace {

struct CoordinatorRun {
    shelltest::AppFixture app;
    std::shared_ptr<NotificationsManager> manager =
        NotificationsManager::make({.userSettings = testsupport::freshSettings()});
    std::shared_ptr<ui::UIViewController> presenter =
        NavigationController::make(std::make_shared<ui::UIViewController>());
    int changed = 0;
    int alerts = 0;

    explicit CoordinatorRun(bool allow) {
        // An undecided status makes the permission request reach the prompter below, which answers
        // inside the call with the value the test chose.
        UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus::notDetermined);
        UNUserNotificationCenter::setPrompter([allow](notifications::UNAuthorizationOptions,
                                                      std::function<void(bool)> answer) { answer(allow); });
        app.show(presenter);
    }
    ~CoordinatorRun() { UNUserNotificationCenter::setPrompter({}); }

    // The callbacks capture the run itself, so it must outlive the coordinator; both tests declare
    // the run first. The alert handler declines at once.
    std::shared_ptr<RemindersCoordinator> start(RemindersCoordinator::From from) {
        auto coordinator = RemindersCoordinator::make(
            {manager, nullptr, [this] { ++changed; },
             [this](const std::shared_ptr<ui::UIViewController>&, std::function<void(bool)> answer) {
                 ++alerts;
                 answer(false);
             },
             [] { return false; }},
            presenter, from);
        coordinator->start();
        app.settle();
        return coordinator;
    }
    std::size_t pending(NotificationsPurpose purpose) const {
        std::size_t count = 0;
        // Adds 1 for an identifier that begins with the purpose's raw value and 0 otherwise, so
        // requests made for another purpose stay out of the count.
        for (const auto& [identifier, date] : UNUserNotificationCenter::current()->pendingFireDates())
            count += identifier.starts_with(rawValue(purpose));
        return count;
    }
};

MeditationRemindersStatus meditation(bool on) { return {on, foundation::Date::now() + 3600, false}; }
AffirmationRemindersStatus affirmations(bool on) {
    return {on, foundation::Date::now() + 3600, foundation::Date::now() + 7 * 3600, 3};
}

}  // namespace

TEST(RemindersCoordinator, ConfirmingSavesWhatIsOnAfterPermissionAndEndsTheFlow) {
    struct Case {
        const char* name;
        bool allow, daily, affirm;
        std::size_t dailyRequests, affirmationRequests;
        int alerts;
    };
    const Case cases[] = {
        {"both on, allowed", true, true, true, 18, 40, 0},
        {"only the daily one", true, true, false, 18, 0, 0},
        {"both off: no question", false, false, false, 0, 0, 0},
        {"refused: nothing saved", false, true, true, 0, 0, 1},
    };
    for (const auto& test : cases) {
        CoordinatorRun run(test.allow);
        // Requests outlive a CoordinatorRun, so those left by the previous case would otherwise be
        // counted in this one.
        UNUserNotificationCenter::current()->removeAllPendingNotificationRequests();
        auto coordinator = run.start(RemindersCoordinator::From::conclusion);
        ASSERT_NE(run.presenter->presentedViewController(), nullptr) << test.name;
        coordinator->updateReminders(meditation(test.daily), affirmations(test.affirm));
        run.app.settle();
        EXPECT_EQ(run.pending(NotificationsPurpose::reminders), test.dailyRequests) << test.name;
        EXPECT_EQ(run.pending(NotificationsPurpose::affirmations), test.affirmationRequests) << test.name;
        // A refusal with both switches on still gives one alert, not one per switch.
        EXPECT_EQ(run.alerts, test.alerts) << test.name;
        EXPECT_EQ(run.presenter->presentedViewController(), nullptr)
            << test.name << ": the list is dismissed";
        // The condition groups as (allow || both off) ? 1 : 0. With both switches off nothing
        // needs permission, so the change is reported although allow is false; in the refused case
        // both sides are false and 0 is expected.
        EXPECT_EQ(run.changed, test.allow || (!test.daily && !test.affirm) ? 1 : 0) << test.name;
    }
}

TEST(RemindersCoordinator, FromTheProfileTheListIsPushedAndEachSwitchIsSavedAtOnce) {
    CoordinatorRun run(true);
    auto coordinator = run.start(RemindersCoordinator::From::profile);
    auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(run.presenter);
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->topViewController(), coordinator->listController());
    EXPECT_EQ(coordinator->listController()->title, "Reminders");
    // No confirming step follows: the switch alone has to schedule the requests, and switching it
    // off has to remove them. Each of the two saves reports one change, hence 2 at the end.
    coordinator->listController()->viewModel()->setRemindersIsOn(true);
    run.app.settle();
    EXPECT_TRUE(coordinator->listController()->viewModel()->remindersIsOn());
    EXPECT_EQ(run.pending(NotificationsPurpose::reminders), 18u);
    coordinator->listController()->viewModel()->setRemindersIsOn(false);
    run.app.settle();
    EXPECT_EQ(run.pending(NotificationsPurpose::reminders), 0u);
    EXPECT_EQ(run.changed, 2);
}
