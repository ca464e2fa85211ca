/*
 * Presents and dismisses a screen over the app's tab bar and checks what HeroDelegate does
 * meanwhile: it swaps the bar for a snapshot, restores it, and publishes state, progress and
 * dismissal events. The fixture puts a new coordinator into Hero::shared(), attaches its own
 * bridge as the delegate and records what the bridge publishes. A test then starts a transition,
 * moves the manual time forward and inspects the bar, the snapshot and the recorded events.
 * Because the coordinator is shared by the whole process, it is replaced before and after use.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Presentation/AppShell/Flow/TabBar/ZovaTabBarController.hpp"
#include "Transitions/Engine/HeroConfiguration.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/EventBridge/HeroDelegate.hpp"
#include "reactive/CancellableSet.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CALayer.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UITabBar.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

using namespace zova;
using namespace std::chrono_literals;

namespace {

// The app's tab-bar controller in a phone window, one list tab, and a detail screen that opts
// in to the engine; the bridge's events are written down in the order they arrive.
class HeroDelegateTest : public ::testing::Test {
protected:
    // The order matters. The new coordinator must be in place before the tab-bar controller is
    // shown, since that controller writes its delegate and default animation into whichever
    // coordinator is shared; the overrides for the tests come after it, or they would be
    // overwritten.
    void SetUp() override {
        Hero::shared() = HeroTransition::make();
        bridge = std::make_shared<HeroDelegate>();
        tabs->setViewControllers({list}, false);
        app->windowScene()->setRootViewController(window, tabs);
        app->windowScene()->makeKeyAndVisible(window);
        // The tab-bar controller wires the app's bridge; the tests watch a fresh one.
        EXPECT_EQ(Hero::shared()->delegate.lock(), appBridge);
        // The coordinator holds its delegate weakly, so the fixture's bridge member is what keeps
        // this one alive.
        Hero::shared()->delegate = bridge;
        // The app's default is no animation, which ends at once; these screens ask for a fade.
        Hero::shared()->defaultAnimation = HeroDefaultAnimationType::fade();
        // The controller gave the bar to its own bridge only, so the new one has to be told about
        // it here.
        bridge->tabBar = tabs->tabBar();
        // A known shadow above zero makes it visible that the bridge takes it to 0 and later
        // brings it back.
        tabs->tabBar()->layer()->setShadowOpacity(barShadow);
        detail->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
        hero(*detail).setIsEnabled(true);
        // Lets work started by showing the window run out before recording begins, so it doesn't
        // appear among the events.
        time.run(100ms);
        watch();
    }
    // Leaves no delegate or fade setting behind for the next user of the shared coordinator.
    void TearDown() override { Hero::shared() = HeroTransition::make(); }

    void watch() {
        bridge->heroState.projectedValue()
            .sink([this](const auto& update) {
                // Empty updates are skipped, so clearing the state leaves no entry.
                if (update) events.push_back("state " + std::to_string(static_cast<int>(update->state)));
            })
            .store(bag);
        bridge->isTransitioning.projectedValue()
            .sink([this](bool running) { events.push_back(running ? "running" : "idle"); })
            .store(bag);
        bridge->willBeginTransitionDismiss.sink([this](auto) { events.push_back("begin dismiss"); })
            .store(bag);
        bridge->willEndTransitionDismiss.sink([this](auto) { events.push_back("end dismiss"); }).store(bag);
        // Drops anything the subscriptions delivered while they were being made; tests see only
        // what comes later.
        events.clear();
    }
    bool has(const std::string& event) const { return std::ranges::find(events, event) != events.end(); }
    // Must build the same text as the state sink in watch, or searches would find nothing.
    static std::string stateEvent(HeroTransitionState state) {
        return "state " + std::to_string(static_cast<int>(state));
    }

    static constexpr float barShadow = 0.3F;
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::HeadlessHost> host = ui::HeadlessHost::make(app);
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    // Declared before tabs, whose initializer passes it on.
    std::shared_ptr<HeroDelegate> appBridge = std::make_shared<HeroDelegate>();
    std::shared_ptr<ZovaTabBarController> tabs = ZovaTabBarController::make({.transitionEvents = appBridge});
    std::shared_ptr<ui::UIViewController> list = ui::UIViewController::make();
    std::shared_ptr<ui::UIViewController> detail = ui::UIViewController::make();
    std::shared_ptr<HeroDelegate> bridge;
    std::vector<std::string> events;
    // Declared last and so destroyed first, which ends the subscriptions before the events list
    // they write to is gone.
    reactive::CancellableSet bag;
};

}  // namespace

// Runs without the fixture, which overrides the very settings checked here.
TEST(ZovaTabBarControllerTransitions, TheTabBarControllerConfiguresTheSharedCoordinator) {
    Hero::shared() = HeroTransition::make();
    const auto appBridge = std::make_shared<HeroDelegate>();
    const auto tabs = ZovaTabBarController::make({.transitionEvents = appBridge});
    // There is no window to bring the view up, so it is loaded by hand.
    tabs->loadViewIfNeeded();
    EXPECT_EQ(Hero::shared()->delegate.lock(), appBridge);
    EXPECT_EQ(Hero::shared()->defaultAnimation, HeroDefaultAnimationType::none());
    EXPECT_EQ(Hero::shared()->containerColor, ui::UIColor::clear());
    EXPECT_EQ(appBridge->tabBar.lock(), tabs->tabBar());
    Hero::shared() = HeroTransition::make();
}

TEST_F(HeroDelegateTest, APresentationSlidesTheBarAwayAndTheDismissalBringsItBack) {
    const auto bar = tabs->tabBar();
    list->present(detail, true);
    ASSERT_TRUE(bridge->tabBarSnapshot);
    // The snapshot lives in the transition's container and stands in for the real bar, whose alpha
    // drops to 0 at the same moment.
    EXPECT_EQ(bridge->tabBarSnapshot->superview(), Hero::shared()->context()->container());
    EXPECT_EQ(bar->alpha(), 0);
    // The bridge remembers the original shadow so that the dismissal can restore it.
    EXPECT_EQ(bridge->tabBarShadowOpacity, barShadow);
    EXPECT_TRUE(bridge->isTransitioning.get());
    time.run(1s);
    EXPECT_FALSE(bridge->isTransitioning.get());
    EXPECT_EQ(bar->alpha(), 0) << "the bar stays hidden while the presented screen shows";
    // Moved down by exactly the bar's own height, which takes it out of the place the bar
    // occupied.
    EXPECT_EQ(bridge->tabBarSnapshot->transform(),
              ui::CGAffineTransform::translation(0, bar->frame().size.height));
    EXPECT_EQ(bridge->tabBarSnapshot->layer()->shadowOpacity(), 0);
    EXPECT_FALSE(has("begin dismiss") || has("end dismiss")) << "presentations emit no dismissal events";

    // Keeps the snapshot alive after the bridge lets go of it, so its final transform, shadow and
    // superview can still be read.
    const auto held = bridge->tabBarSnapshot;
    events.clear();
    detail->dismiss(true);
    EXPECT_EQ(held->superview(), Hero::shared()->context()->container())
        << "the dismissal reuses the snapshot";
    time.run(1s);
    EXPECT_EQ(held->transform(), ui::CGAffineTransform::identity());
    EXPECT_EQ(held->layer()->shadowOpacity(), barShadow);
    EXPECT_FALSE(held->superview());
    EXPECT_FALSE(bridge->tabBarSnapshot);
    EXPECT_EQ(bar->alpha(), 1);
    EXPECT_TRUE(has("begin dismiss"));
    EXPECT_TRUE(has("end dismiss"));
}

TEST_F(HeroDelegateTest, EachStateIsPublishedBeforeTheRunningFlagChanges) {
    list->present(detail, true);
    time.run(1s);
    const auto starting = std::ranges::find(events, stateEvent(HeroTransitionState::starting));
    const auto running = std::ranges::find(events, "running");
    ASSERT_NE(starting, events.end());
    // Events are stored in order of arrival, so the smaller iterator is the earlier event.
    EXPECT_LT(starting, running);
    const auto completing = std::ranges::find(events, stateEvent(HeroTransitionState::completing));
    // watch emptied the list after subscribing, so the first idle found marks the end of this
    // transition.
    EXPECT_LT(completing, std::ranges::find(events, "idle"));
    ASSERT_TRUE(bridge->heroState.get());
    EXPECT_EQ(bridge->heroState.get()->transition, Hero::shared());
}

TEST_F(HeroDelegateTest, ProgressIsPublishedAndClearedWhenTheTransitionCompletes) {
    std::vector<std::optional<double>> published;
    bridge->currentTransitionProgress.projectedValue()
        .sink([&](const auto& update) {
            // A cleared progress is recorded as nullopt, so the clearing itself can be found in
            // the list.
            published.push_back(update ? std::optional(update->progress) : std::nullopt);
        })
        .store(bag);
    list->present(detail, true);
    // Sets the progress by hand; finish then lets the transition run to its end.
    Hero::shared()->update(0.4);
    ASSERT_TRUE(bridge->currentTransitionProgress.get());
    EXPECT_DOUBLE_EQ(bridge->currentTransitionProgress.get()->progress, 0.4);
    EXPECT_EQ(bridge->currentTransitionProgress.get()->transition, Hero::shared());
    Hero::shared()->finish();
    time.run(1s);
    const auto at = std::ranges::find(published, std::optional(0.4));
    ASSERT_NE(at, published.end());
    // The search starts at the 0.4 entry, so an empty value published before it doesn't count.
    EXPECT_NE(std::find(at, published.end(), std::nullopt), published.end()) << "cleared at completing";
}

TEST_F(HeroDelegateTest, ADismissalWithoutAHeldSnapshotStillTellsAndShowsTheBar) {
    list->present(detail, true);
    time.run(1s);
    // Removes the snapshot from the container and from the bridge, so the dismissal has nothing to
    // slide back. It must still send both events and return the bar's alpha to 1.
    bridge->tabBarSnapshot->removeFromSuperview();
    bridge->tabBarSnapshot = nullptr;
    events.clear();
    detail->dismiss(true);
    time.run(1s);
    EXPECT_TRUE(has("begin dismiss"));
    EXPECT_TRUE(has("end dismiss"));
    EXPECT_EQ(tabs->tabBar()->alpha(), 1);
    EXPECT_FALSE(bridge->tabBarSnapshot);
}

TEST_F(HeroDelegateTest, ASecondPresentationReplacesTheHeldSnapshot) {
    list->present(detail, true);
    time.run(1s);
    // Holding the first snapshot keeps its address from being reused, so the comparison below is
    // between two live objects, and its superview can still be checked.
    const auto first = bridge->tabBarSnapshot;
    auto second = ui::UIViewController::make();
    second->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    hero(*second).setIsEnabled(true);
    detail->present(second, true);
    EXPECT_NE(bridge->tabBarSnapshot, first);
    EXPECT_FALSE(first->superview()) << "the replaced snapshot leaves the screen";
    // Lets the second presentation finish before TearDown replaces the coordinator.
    time.run(1s);
}
