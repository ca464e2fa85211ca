// The navigation service: it tracks the tab bar from its start, closes what is shown over it
// before a shortcut's screen opens, and starts the mood check-in from the selected screen.
#include <gtest/gtest.h>

#include "AppShellFixture.hpp"
#include "Presentation/AppShell/Flow/Routing/NavigationService.hpp"
#include "Presentation/AppShell/Flow/TabBar/TabBarCoordinator.hpp"

namespace {

using namespace appshelltest;
using namespace zova;

// The count lives in the fixture and is reached by pointer, so it can be read after the service
// has dropped the flow. The fixture must outlive the flow.
struct RecordedFlow final : NavigationService::MoodTrackerFlow {
    int* started;
    explicit RecordedFlow(int* counter) : started(counter) {}
    void start() override { ++*started; }
};

struct NavigationServiceTest : ::testing::Test, ShellFixture {
    std::vector<std::string> events;
    int flowsStarted = 0;
    bool hasMoodTracker = true;
    // The callbacks capture the fixture and read its members when called, so a test can switch
    // `hasMoodTracker` off after the service was made.
    std::shared_ptr<NavigationService> service = NavigationService::make({
        .donateMoodActivity = [this] { events.push_back("donated"); },
        .makeMoodTrackerFlow = [this](std::weak_ptr<ui::UIViewController> screen, MetricsFrom from)
            -> std::shared_ptr<NavigationService::MoodTrackerFlow> {
            // Returns before recording anything, so the second event in that case is the service's
            // own log line.
            if (!hasMoodTracker) return nullptr;
            // The suffix appears only if the weakly held screen is still alive when the flow is
            // made.
            events.push_back("flow from " + std::string(rawValue(from)) +
                             (screen.lock() ? " over a screen" : ""));
            return std::make_shared<RecordedFlow>(&flowsStarted);
        },
        .log = [this](const std::string& line) { events.push_back(line); },
    });
    std::shared_ptr<ZovaTabBarController> controller = ZovaTabBarController::make();
    std::shared_ptr<TabBarCoordinator> coordinator;
    std::shared_ptr<ui::UIWindow> window = mainWindow();

    // The service is put into the tab bar's dependencies, which is how it learns of the tab bar.
    // The controller becomes the window's root before the start, so screens can be presented over
    // it.
    void startTabBar() {
        auto dependencies = coordinatorDependencies().tabBar;
        dependencies.navigationService = service;
        coordinator = TabBarCoordinator::make(std::move(dependencies), controller);
        app->windowScene()->setRootViewController(window, controller);
        app->windowScene()->makeKeyAndVisible(window);
        coordinator->start();
        settle();
    }
};

TEST_F(NavigationServiceTest, TheTabBarIsTrackedFromItsStartUntilItGoes) {
    EXPECT_TRUE(service->selectedScreens().empty());
    startTabBar();
    ASSERT_EQ(service->selectedScreens().size(), 1u);
    EXPECT_EQ(service->selectedScreens()[0], controller->selectedViewController());
    coordinator.reset();
    // The list is empty straight after the reset, without a turn of the queue.
    EXPECT_TRUE(service->selectedScreens().empty()) << "held weakly";
}

TEST_F(NavigationServiceTest, RestoringClosesWhatIsShownOverTheTabBarBeforeItGoesOn) {
    startTabBar();
    // Presented from the selected screen, yet the tab bar controller reports it as its own, which
    // the assertion below confirms before the closing is tested.
    controller->selectedViewController()->present(ui::UIViewController::make(), false);
    settle();
    ASSERT_TRUE(controller->presentedViewController());
    bool restored = false;
    // The check sits inside the callback because the order matters: a screen opened there must not
    // meet one that is still being closed.
    service->restoreNavigation([&] {
        restored = true;
        EXPECT_FALSE(controller->presentedViewController());
    });
    settle();
    EXPECT_TRUE(restored);

    // Nothing shown over it: it goes on at the next turn of the main queue.
    restored = false;
    service->restoreNavigation([&] { restored = true; });
    // The callback must not run inside the call itself, even with nothing to close.
    EXPECT_FALSE(restored);
    settle();
    EXPECT_TRUE(restored);
}

TEST_F(NavigationServiceTest, AMoodCheckInIsDonatedThenStartedFromTheSelectedScreen) {
    startTabBar();
    service->openMoodTracker(MetricsFrom::shortcut);
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"donated", "flow from shortcut over a screen"}));
    EXPECT_EQ(flowsStarted, 1);

    events.clear();
    hasMoodTracker = false;
    // The activity is donated before the flow is asked for, so a missing mood tracker still leaves
    // the donation, followed by a log line instead of a start.
    service->openMoodTracker(MetricsFrom::shortcut);
    settle();
    // Guards the indexing below, which would read past the end if an event were missing.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "donated");
    EXPECT_NE(events[1].find("no mood tracker"), std::string::npos) << events[1];
}

}  // namespace
