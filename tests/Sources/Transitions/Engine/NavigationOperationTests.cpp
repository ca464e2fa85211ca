/*
 * Checks dismissing, unwinding and replacing screens on a headless window with a real navigation
 * stack. Each test builds its chain of pushed and presented screens without animation, calls one
 * of the hero operations and lets the manual clock run until all is settled. Then it looks at the
 * stack, the presented controllers and whether views are still in the window. Checks placed before
 * settle look at the running transition and would miss it if moved later.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Transitions/Engine/HeroConfiguration.hpp"
#include "Transitions/Engine/HeroPlugin.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

using namespace zova;
using namespace std::chrono_literals;

namespace {

using ControllerPtr = std::shared_ptr<ui::UIViewController>;

// A phone window whose root is a navigation stack holding `list`; screens are pushed and
// presented from there, full screen, and everything settles under the manual clock.
class NavigationOperationTest : public ::testing::Test {
protected:
    // The shared coordinator is replaced before the window is shown, so that each test starts with
    // an idle one and a plain fade instead of state carried over from an earlier test.
    void SetUp() override {
        // Plugins another suite of this program left enabled would join these transitions.
        HeroPlugin::enabledPlugins().clear();
        Hero::shared() = HeroTransition::make();
        Hero::shared()->defaultAnimation = HeroDefaultAnimationType::fade();
        ui::UIApplication::setShared(app);
        app->windowScene()->setRootViewController(window, stack);
        app->windowScene()->makeKeyAndVisible(window);
        settle();
    }
    // The shared coordinator and application are process-wide while the fixture lives for one
    // test, so both are reset here.
    void TearDown() override {
        Hero::shared() = HeroTransition::make();
        ui::UIApplication::setShared(nullptr);
    }

    // Advances the manual clock by two seconds, which lets the transitions in these tests run to
    // their end without real waiting.
    void settle() { time.run(2s); }
    static ControllerPtr screen() {
        auto controller = ui::UIViewController::make();
        controller->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
        return controller;
    }
    void push(const ControllerPtr& controller) {
        stack->pushViewController(controller, false);
        settle();
    }
    void present(const ControllerPtr& from, const ControllerPtr& presented) {
        from->present(presented, false);
        settle();
    }
    // Presents a new navigation controller around root and returns it. The caller keeps root as
    // the screen to act on, while the navigation controller is what is actually presented.
    std::shared_ptr<ui::UINavigationController> presentedStack(const ControllerPtr& from,
                                                               const ControllerPtr& root) {
        auto navigation = ui::UINavigationController::make(root);
        navigation->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
        present(from, navigation);
        return navigation;
    }

    testsupport::ManualTime time;
    // Members are initialized in the order they are declared, so app must stay above host and list
    // above stack.
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::HeadlessHost> host = ui::HeadlessHost::make(app);
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    ControllerPtr list = screen();
    std::shared_ptr<ui::UINavigationController> stack = ui::UINavigationController::make(list);
};

}  // namespace

// The same call has two outcomes. A screen pushed onto a stack is popped, whereas the root of a
// presented stack has nothing below it, so the whole stack is dismissed. The flag stays false
// through the first half, so its final value comes from the dismissal.
TEST_F(NavigationOperationTest, DismissPopsAPushedScreenAndDismissesAPresentedStack) {
    const auto pushed = screen();
    push(pushed);
    bool called = false;
    hero(*pushed).dismissViewController([&] { called = true; });
    settle();
    EXPECT_EQ(stack->viewControllers(), std::vector<ControllerPtr>{list});
    EXPECT_FALSE(called) << "a pop never calls the completion";

    const auto first = screen();
    const auto presented = presentedStack(list, first);
    hero(*first).dismissViewController([&] { called = true; });
    settle();
    EXPECT_FALSE(list->presentedViewController());
    EXPECT_FALSE(presented->view()->window());
    EXPECT_TRUE(called);
}

// The stack holds list, middle and top; unwinding to middle removes what lies above it and keeps
// the target.
TEST_F(NavigationOperationTest, UnwindWithinOneStackPopsToTheTarget) {
    const auto middle = screen();
    const auto top = screen();
    push(middle);
    push(top);
    hero(*top).unwindToViewController(middle);
    settle();
    EXPECT_EQ(stack->viewControllers(), (std::vector<ControllerPtr>{list, middle}));
}

TEST_F(NavigationOperationTest, UnwindFromAPushedScreensPresentationPopsAndDismisses) {
    const auto pushed = screen();
    push(pushed);
    const auto deep = screen();
    presentedStack(pushed, deep);
    hero(*deep).unwindToViewController(list);
    // Checked before settle on purpose: the pop has already happened while the dismissal may still
    // be running.
    EXPECT_EQ(stack->viewControllers(), std::vector<ControllerPtr>{list}) << "popped without animation";
    settle();
    EXPECT_FALSE(stack->presentedViewController());
    EXPECT_TRUE(list->view()->window());
}

TEST_F(NavigationOperationTest, UnwindPastTwoPresentationsCoversTheMiddleOneWithTheLeftScreen) {
    const auto middle = screen();
    present(list, middle);
    const auto deep = screen();
    const auto presented = presentedStack(middle, deep);
    // Counted beforehand, since the snapshot is recognized by the subview count growing by exactly
    // one.
    const auto subviewsBefore = middle->view()->subviews().size();
    // The chain is list, then middle, then the stack holding deep. Dismissing down to list would
    // uncover middle, so middle is covered with a picture of the screen being left.
    hero(*deep).unwindToViewController(list);
    EXPECT_EQ(middle->view()->subviews().size(), subviewsBefore + 1) << "the snapshot lies on top";
    EXPECT_EQ(Hero::shared()->fromViewController, presented);
    settle();
    EXPECT_FALSE(stack->presentedViewController());
    EXPECT_FALSE(middle->view()->window());
    EXPECT_TRUE(list->view()->window());
}

// Here list presented the stack directly. No screen lies between the two that could show through,
// so the subview count stays the same.
TEST_F(NavigationOperationTest, UnwindToThePresenterOfTheStackAddsNoSnapshot) {
    const auto deep = screen();
    const auto presented = presentedStack(list, deep);
    const auto subviewsBefore = presented->view()->subviews().size();
    hero(*deep).unwindToViewController(list);
    EXPECT_EQ(presented->view()->subviews().size(), subviewsBefore);
    settle();
    EXPECT_FALSE(list->presentedViewController());
}

TEST_F(NavigationOperationTest, UnwindToRootFromThreePresentationsDeepAndUnwindToNobody) {
    auto from = ControllerPtr(list);
    std::vector<ControllerPtr> presented;
    for (int depth = 0; depth < 3; ++depth) {
        presented.push_back(screen());
        present(from, presented.back());
        from = presented.back();
    }
    // The predicate refuses every controller, so the walk ends without a target and the deepest
    // screen must still be in the window.
    hero(*from).unwindToViewController([](ui::UIViewController&) { return false; });
    settle();
    EXPECT_TRUE(from->view()->window()) << "a walk that matches nothing changes nothing";

    // Nothing was changed by the failed walk, so the same three presentations are still there to
    // be removed.
    hero(*from).unwindToRootViewController();
    settle();
    EXPECT_FALSE(stack->presentedViewController());
    EXPECT_FALSE(list->presentedViewController());
    EXPECT_TRUE(list->view()->window());
}

// The stack goes from list, middle, top to list, middle, next. Unlike a pop through
// dismissViewController, a replacement in a stack does call its completion.
TEST_F(NavigationOperationTest, ReplaceInAStackSwapsOnlyTheTop) {
    const auto middle = screen();
    const auto top = screen();
    push(middle);
    push(top);
    const auto next = screen();
    bool called = false;
    hero(*top).replaceViewController(next, [&] { called = true; });
    settle();
    EXPECT_EQ(stack->viewControllers(), (std::vector<ControllerPtr>{list, middle, next}));
    EXPECT_TRUE(called);
}

TEST_F(NavigationOperationTest, ReplaceAPresentedScreenThroughTheEngine) {
    const auto presented = screen();
    present(list, presented);
    const auto next = screen();
    bool called = false;
    hero(*presented).replaceViewController(next, [&] { called = true; });
    // The engine starts within the call itself, so the state is animating before the clock moves;
    // after settling it must be back to possible.
    EXPECT_EQ(Hero::shared()->state(), HeroTransitionState::animating);
    settle();
    EXPECT_EQ(Hero::shared()->state(), HeroTransitionState::possible);
    EXPECT_EQ(stack->presentedViewController(), next);
    EXPECT_TRUE(next->view()->window());
    EXPECT_FALSE(presented->view()->window());
    EXPECT_TRUE(called);
}

TEST_F(NavigationOperationTest, ReplaceIsRefusedWhileATransitionRuns) {
    const auto presented = screen();
    present(list, presented);
    // A transition to a throwaway screen is started by hand to keep the coordinator busy when the
    // replacement is asked for.
    Hero::shared()->transition(presented, screen(), presented->view()->superview());
    ASSERT_TRUE(Hero::shared()->isTransitioning());
    const auto next = screen();
    bool called = false;
    hero(*presented).replaceViewController(next, [&] { called = true; });
    // Cancelling puts the presented screen back. The clock then runs on, so a replacement that had
    // merely been postponed would show up in the checks below.
    Hero::shared()->cancel(HeroTransition::Animation::immediate);
    settle();
    EXPECT_FALSE(called);
    EXPECT_FALSE(next->view()->window());
    EXPECT_TRUE(presented->view()->window());
}

// The stack is the window's root here, with no presenter and no parent stack, so the replacement
// ends as a new root in the window scene. The completion is not called on this path.
TEST_F(NavigationOperationTest, ReplaceTheWindowRootEndsWithTheNextAsRootAndNoCompletion) {
    const auto next = screen();
    bool called = false;
    hero(*stack).replaceViewController(next, [&] { called = true; });
    settle();
    EXPECT_EQ(app->windowScene()->rootViewController(*window), next);
    EXPECT_TRUE(next->view()->window());
    EXPECT_FALSE(called);
}
