/*
 * Checks the look and the status bar handling of the navigation stack, and the alerts shown on top
 * of it. The stack passes the question about the status bar animation down to its visible screen,
 * and its presentations and dismissals cause the status bar to be read again, which the tests see
 * through a counter. The alert tests pick actions on the presented controller and count the
 * confirmations. Each transition has to settle before the next step, because an alert can only be
 * found, or replaced by another, once the one before has finished.
 */
#include <gtest/gtest.h>

#include "Presentation/AppShell/Base/Controllers/PresentationShortcuts.hpp"
#include "Presentation/AppShell/Base/Controllers/ShellColors.hpp"
#include "Presentation/AppShell/Base/Controllers/StatusBarFollowingCompletion.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "ShellTestSupport.hpp"
#include "Transitions/Engine/HeroConfiguration.hpp"
#include "ui/UIButton.hpp"

namespace {

using namespace zova;
using namespace shelltest;

// Answers with the animation it was made with, so a test can tell which controller in a stack was
// asked.
class Animated : public ui::UIViewController {
public:
    explicit Animated(ui::UIStatusBarAnimation animation) : animation_(animation) {}
    ui::UIStatusBarAnimation preferredStatusBarUpdateAnimation() const override { return animation_; }

private:
    ui::UIStatusBarAnimation animation_;
};

struct NavigationShellTest : ::testing::Test, AppFixture {};

TEST_F(NavigationShellTest, TheStackLooksLikeTheAppAndAsksTheVisibleScreenForItsAnimation) {
    auto empty = NavigationController::make();
    // An empty stack has no screen to ask and falls back to fade. The screens below use slide and
    // none, so their answers cannot be mistaken for this default.
    EXPECT_EQ(empty->preferredStatusBarUpdateAnimation(), ui::UIStatusBarAnimation::fade);

    auto screen = std::make_shared<Animated>(ui::UIStatusBarAnimation::slide);
    auto navigation = NavigationController::make(screen);
    EXPECT_EQ(navigation->preferredStatusBarUpdateAnimation(), ui::UIStatusBarAnimation::slide);
    // A stack inside the stack: its own top answers.
    auto inner = NavigationController::make(std::make_shared<Animated>(ui::UIStatusBarAnimation::none));
    // The outer stack asks inner, and inner asks its own top, so the answer changes from slide to
    // none. Had inner answered for itself without asking, the result would have been fade.
    navigation->pushViewController(inner, false);
    EXPECT_EQ(navigation->preferredStatusBarUpdateAnimation(), ui::UIStatusBarAnimation::none);

    show(navigation);
    EXPECT_EQ(navigation->view()->backgroundColor(), stackBackgroundColor());
    EXPECT_EQ(navigation->navigationBar()->tintColor(), navigationBarTintColor());
    EXPECT_EQ(navigation->view()->traitCollection().userInterfaceStyle, ui::UIUserInterfaceStyle::dark);
    EXPECT_EQ(navigation->preferredStatusBarStyle(), ui::UIStatusBarStyle::lightContent);
    EXPECT_FALSE(navigation->prefersStatusBarHidden());
    // The transition engine leaves the stack's pushes and pops to the platform.
    EXPECT_EQ(hero(*navigation).navigationAnimationType(), HeroDefaultAnimationType::none());
}

TEST_F(NavigationShellTest, PresentationsFromTheStackReadTheStatusBarAgain) {
    auto navigation = NavigationController::make(ui::UIViewController::make());
    show(navigation);
    // Showing the stack may already have raised the counter, so the checks compare with this
    // starting value and not with a fixed number.
    const int before = navigation->statusBarAppearanceUpdateCount();
    navigation->present(ui::UIViewController::make(), false);
    settle();
    // Read again after the presentation, so that the dismissal has to raise the counter by itself.
    const int presented = navigation->statusBarAppearanceUpdateCount();
    EXPECT_GT(presented, before);
    navigation->dismiss(false);
    settle();
    EXPECT_GT(navigation->statusBarAppearanceUpdateCount(), presented);

    // Released before the completion runs: only the caller's completion runs.
    auto gone = NavigationController::make();
    int ran = 0;
    auto completion = completionUpdatingStatusBar(gone, [&] { ++ran; });
    // The completion was made while the stack existed and must not keep it alive or reach for it
    // afterwards. It still has to call the function it was given, exactly once.
    gone.reset();
    completion();
    EXPECT_EQ(ran, 1);
}

TEST_F(NavigationShellTest, AlertsAreDarkEvenInALightSystemAndTheYesOrCancelAlertHasItsTwoActions) {
    auto root = ui::UIViewController::make();
    show(root);
    // The window has to be light for the dark check below to mean anything; in a dark window the
    // alert would merely inherit the style.
    ASSERT_EQ(window->traitCollection().userInterfaceStyle, ui::UIUserInterfaceStyle::light);
    int yes = 0;
    showYesOrCancelAlert(*root, "Delete all downloads?", [&] { ++yes; });
    settle();
    auto alert = std::dynamic_pointer_cast<ZovaAlertController>(root->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->view()->traitCollection().userInterfaceStyle, ui::UIUserInterfaceStyle::dark);
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->message, "Delete all downloads?");
    EXPECT_EQ(alert->preferredStyle(), ui::UIAlertControllerStyle::alert);
    // The order matters here and below, where actions are picked by index: 0 confirms and is
    // marked destructive, 1 cancels and has the default style.
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), "Да");
    EXPECT_EQ(alert->actions()[0]->style(), ui::UIAlertActionStyle::destructive);
    EXPECT_EQ(alert->actions()[1]->title(), "Отменить");
    EXPECT_EQ(alert->actions()[1]->style(), ui::UIAlertActionStyle::defaultStyle);

    // Cancelling has to close the alert without running the callback. The count stays at 0, and
    // the root is free to present the second alert.
    alert->selectAction(alert->actions()[1]);
    settle();
    EXPECT_EQ(yes, 0);
    showYesOrCancelAlert(*root, "Again?", [&] { ++yes; });
    settle();
    auto second = std::dynamic_pointer_cast<ZovaAlertController>(root->presentedViewController());
    ASSERT_NE(second, nullptr);
    // The confirming action of the second alert runs the callback once, which takes the count from
    // 0 to 1, and the alert then leaves the root.
    second->selectAction(second->actions()[0]);
    settle();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

}  // namespace
