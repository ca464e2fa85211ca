// The app's tracking question on a first launch: an alert over the screen in the app's words,
// whose answer is stored and reaches the launch's tracking set-up before the step ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../Presentation/AppShell/Base/ShellTestSupport.hpp"
#include "CompositionRoot/AppShellDependencies.hpp"
#include "CompositionRoot/TrackingPermissionPrompt.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "Presentation/AppShell/Base/Splash/SplashScreenController.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/TrackingDependenciesConfigurator/TrackingDependenciesConfigurator.hpp"
#include "foundation/UserDefaults.hpp"
#include "notifications/UNUserNotificationCenter.hpp"
#include "tracking/ATTrackingManager.hpp"
#include "ui/UIAlertAction.hpp"

namespace zova {
namespace {

using Tracking = tracking::ATTrackingManager;

struct TrackingPromptTest : ::testing::Test, shelltest::AppFixture {
    void SetUp() override {
        // A stored answer would settle the question without an alert, so it is cleared before the
        // prompter goes in.
        foundation::UserDefaults::standard()->removeObject(Tracking::kStatusKey);
        // Notifications were answered before: the first activation goes straight to tracking.
        notifications::UNUserNotificationCenter::setAuthorizationStatus(
            notifications::UNAuthorizationStatus::denied);
        installTrackingPermissionPrompt();
    }
    // The prompter is held statically and would outlive this fixture; an empty one takes its
    // place.
    void TearDown() override { Tracking::setPrompter({}); }

    // Null both when nothing is presented over the root and when the presented screen is not the
    // app's own alert.
    std::shared_ptr<ZovaAlertController> shownAlert() {
        return std::dynamic_pointer_cast<ZovaAlertController>(root->presentedViewController());
    }
    void savePNG(const std::string& name) {
        // The picture goes to the test's home folder unless ZOVA_SCREEN_PNG_DIR names another one.
        // The folder has to exist, as opening a file creates no directories.
        auto folder = std::filesystem::path(std::getenv("ZOVA_HOME"));
        if (const char* wanted = std::getenv("ZOVA_SCREEN_PNG_DIR")) folder = wanted;
        const auto png = window->renderedImage(3).pngData();
        ASSERT_TRUE(png.has_value());
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }

    std::shared_ptr<SplashScreenController> root = SplashScreenController::make();
};

TEST_F(TrackingPromptTest, TheAlertsAnswerIsStoredAndReachesTheTrackingSetUp) {
    struct Case {
        bool allow;
        Tracking::AuthorizationStatus stored;
    };
    for (const auto& c : {Case{true, Tracking::AuthorizationStatus::authorized},
                          Case{false, Tracking::AuthorizationStatus::denied}}) {
        SCOPED_TRACE(c.allow ? "allow" : "ask not to track");
        // SetUp clears the status for the first case only; that case leaves an answer stored,
        // which would keep the second from being asked.
        foundation::UserDefaults::standard()->removeObject(Tracking::kStatusKey);
        auto metrics = Locator::shared().resolve<MetricsManager>();
        auto configurator = Locator::shared().resolve<TrackingDependenciesConfigurator>();
        // Configured ahead of the question, so that the answer has a running set-up to reach; the
        // metric checks at the end look at its effect.
        configurator->configure(nullptr, {}, false);
        show(root);
        bool done = false;
        makeFirstActivationStep(Locator::shared().resolve<UserSettings>())([&] { done = true; });
        settle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "the question waits for the person";
        // The step holds back its completion while the alert is open, so what follows it in the
        // launch waits for the answer.
        EXPECT_FALSE(done);
        EXPECT_EQ(alert->title, localized("tracking_permission_title"));
        EXPECT_EQ(alert->message, localized("tracking_permission_message"));
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_FALSE(alert->preferredAction()) << "neither answer is pushed";
        // Taken while the alert is still up; choosing an action below closes it.
        if (c.allow) savePNG("tracking-permission-alert.png");
        // The refusal is the action with the cancel style. With allow true, the comparison picks
        // the action that is not cancel; with allow false, it picks cancel.
        for (const auto& action : alert->actions())
            if ((action->style() == ui::UIAlertActionStyle::cancel) != c.allow) alert->selectAction(action);
        // The answer may take several turns to come through. Ten is the limit, so a lost
        // completion ends in the assertion below and not in an endless loop.
        for (int turn = 0; turn < 10 && !done; ++turn) settle();
        ASSERT_TRUE(done);
        EXPECT_EQ(Tracking::trackingAuthorizationStatus(), c.stored);
        EXPECT_TRUE(metrics->facebookMetric().initialized);
        EXPECT_EQ(metrics->facebookMetric().trackingAuthorized, c.allow);
        EXPECT_FALSE(configurator->appsflyerWaitForATT());
        // The flags are put back so that the second case cannot pass, or fail, on what the first
        // one set.
        metrics->facebookMetric().initialized = false;
        metrics->facebookMetric().trackingAuthorized = false;
    }
}

}  // namespace
}  // namespace zova
