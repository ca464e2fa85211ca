/*
 * Checks the splash screen's layout, the two screen navigators and the hosting controller inside a
 * real window driven by manual time. Each screen goes through show(), which settles it, before its
 * frames or status bar are read. The navigator checks share one completion counter, so its
 * expected value grows from step to step. The hosting check reads the controller's release back
 * from the log service it was given.
 */
#include <gtest/gtest.h>

#include "Presentation/AppShell/Base/Controllers/ShellColors.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaHostingController.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/AppShell/Base/Navigation/IScreenNavigator.hpp"
#include "Presentation/AppShell/Base/Splash/SplashScreenController.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "ShellTestSupport.hpp"
#include "declarative/Text.hpp"
#include "testsupport/FreshSettings.hpp"

namespace {

using namespace zova;
using namespace shelltest;

struct SplashTest : ::testing::Test, AppFixture {};

TEST_F(SplashTest, TheLogoSitsCentredWithTheSpinnerBelowAndTheStatusBarHidden) {
    auto splash = SplashScreenController::make();
    show(splash);
    const auto& root = splash->view();
    const auto logo = splash->imageView();
    const auto spinner = splash->activityIndicatorView();
    EXPECT_EQ(root->backgroundColor(), stackBackgroundColor());
    EXPECT_EQ(root->traitCollection().userInterfaceStyle, ui::UIUserInterfaceStyle::dark);
    // The frame's centre is x 155 + 40 = 195 and y 382 + 40 = 422. The spinner is checked against
    // the same x of 195, and its top lies spinnerGap below the logo's bottom edge at 462.
    EXPECT_EQ(logo->frame(), (ui::CGRect{155, 382, 80, 80}));
    EXPECT_EQ(logo->contentMode, ui::UIViewContentMode::scaleAspectFit) << "the logo keeps its aspect ratio";
    ASSERT_TRUE(logo->image().has_value()) << "the shipped logo is found by name";
    EXPECT_NEAR(spinner->frame().midX(), 195, 0.01);
    EXPECT_NEAR(spinner->frame().minY(), logo->frame().maxY() + SplashScreenController::spinnerGap, 0.01);
    EXPECT_FALSE(spinner->isAnimating()) << "the splash never starts it";
    EXPECT_TRUE(spinner->isHidden());
    EXPECT_TRUE(app->windowScene()->statusBarManager().isStatusBarHidden());

    // Replacing the root is enough to bring the status bar back; nothing here resets it by hand.
    show(std::make_shared<ZovaStyledViewController>());
    EXPECT_FALSE(app->windowScene()->statusBarManager().isStatusBarHidden())
        << "the next screen shows it again";
}

TEST_F(SplashTest, ScreenNavigatorsPresentThroughWhatTheyWereGiven) {
    auto root = ui::UIViewController::make();
    show(root);
    int completions = 0;
    auto count = [&] { ++completions; };

    ModalPresentScreenNavigator modal(root);
    auto shown = ui::UIViewController::make();
    modal.present(shown, false, count);
    settle();
    EXPECT_EQ(root->presentedViewController(), shown);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(modal.navigationController(), nullptr) << "the presenter is no navigation controller";
    modal.dismiss(false, count);
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(completions, 2);

    // A released presenter: nothing happens and no completion runs.
    auto transient = ui::UIViewController::make();
    ModalPresentScreenNavigator orphan(transient);
    // This drops the test's only reference to the presenter. The navigator must not keep it alive,
    // or the two calls below would raise the counter from 2 to 4.
    transient.reset();
    orphan.present(ui::UIViewController::make(), false, count);
    orphan.dismiss(false, count);
    settle();
    EXPECT_EQ(completions, 2);

    auto navigation = ui::UINavigationController::make();
    EXPECT_EQ(ModalPresentScreenNavigator(navigation).navigationController(), navigation);

    // Custom: the closures first, then the completion at once; without closures, just the completion.
    std::vector<std::string> order;
    CustomScreenNavigator custom;
    custom.toOpen = [&](const std::shared_ptr<ui::UIViewController>& c) {
        // A wrong controller would record "?", so the single comparison of order proves both which
        // screen was opened and when.
        order.push_back(c == shown ? "open" : "?");
    };
    custom.toClose = [&] { order.push_back("close"); };
    custom.present(shown, true, [&] { order.push_back("opened"); });
    custom.dismiss(true, [&] { order.push_back("closed"); });
    EXPECT_EQ(order, (std::vector<std::string>{"open", "opened", "close", "closed"}));
    CustomScreenNavigator bare;
    bare.present(shown, true, count);
    bare.dismiss(true, count);
    // Two earlier modal completions plus these two make 4. There is no settle() in between, so the
    // completions must have run inside the calls.
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(bare.navigationController(), nullptr);
}

}  // namespace

namespace {

struct Greeting {
    std::string name;
    declarative::View body() const { return declarative::Text("Hello, " + name); }
};

TEST_F(SplashTest, AHostedScreenShowsWhatLiesBehindItAndReadsBackItsRootView) {
    const std::shared_ptr<IDebugLogsService> given =
        DebugLogsService::make({.userSettings = testsupport::freshSettings()});
    auto hosting = ZovaHostingController<Greeting>::make(Greeting{"Ada"}, given);
    ASSERT_NE(hosting->typedRootView(), nullptr);
    EXPECT_EQ(hosting->typedRootView()->name, "Ada");
    show(hosting);
    EXPECT_EQ(hosting->view()->backgroundColor(), ui::UIColor::clear());
    hosting->setupForNavigationController();  // the default hook does nothing

    show(ui::UIViewController::make());
    // The window has to take another root first, because it would otherwise still hold the hosting
    // controller after this reset. The log service stays reachable through the test's own pointer,
    // so the line written at the controller's end can be read.
    hosting.reset();
    settle();
    const auto logs = given->logs();
    EXPECT_NE(logs.find("ZovaHostingController deinit - "), std::string::npos);
}

}  // namespace
