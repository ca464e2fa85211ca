/*
 * Checks how a tab bar controller switches between two tabs, one a navigation stack and one a
 * plain screen, by tapping real buttons or setting the index. The order of the recorded callbacks
 * is the main evidence, backed by which view is attached to the window, which item is selected and
 * what safe area the screens get. Delegates defined in the tests refuse a tab or supply the
 * animation for a switch. The last test builds its own window, because it needs a subclass of the
 * tab bar controller.
 */
#include <gtest/gtest.h>

#include "NavigationTestSupport.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIStatusBarManager.hpp"
#include "ui/UITabBarController.hpp"

namespace {

using namespace ui;
using navtest::Journal;

// The inherited fixture is built before these members and destroyed after them, so the recorders
// can write to its journal for as long as they live.
struct Tabs : navtest::WindowFixture {
    std::shared_ptr<navtest::Recorder> home = recorder("Home");
    std::shared_ptr<navtest::Recorder> sleep = recorder("Sleep");
    std::shared_ptr<UINavigationController> homeStack = UINavigationController::make(home);
    std::shared_ptr<UITabBarController> tabs = UITabBarController::make();

    // Titles and tabs are set before show(), so the callbacks of the first appearance are wiped
    // and each test starts with Home shown and an empty journal.
    Tabs() {
        homeStack->tabBarItem().setTitle("Home");
        sleep->tabBarItem().setTitle("Sleep");
        tabs->setViewControllers({homeStack, sleep});
        show(tabs);
    }
    // Finds the button through the controller's own item, so callers name a screen and not a
    // position. It returns void because ASSERT_NE can only leave a void function; on failure it
    // ends this helper, not the test that called it.
    void tapTab(const UIViewController& controller) {
        auto button = tabs->tabBar()->buttonForItem(const_cast<UIViewController&>(controller).tabBarItem());
        ASSERT_NE(button, nullptr);
        touches.tap(centreInWindow(*button));
        settle();
    }
};

struct TabBarTest : ::testing::Test, Tabs {};

TEST_F(TabBarTest, TappingATabSwitchesScreensWithTheirCallbacks) {
    EXPECT_EQ(tabs->selectedViewController(), homeStack);
    EXPECT_EQ(home->appearance(), UIViewController::Appearance::appeared);
    tapTab(*sleep);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    // The two "will" calls come before the two "did" calls, and within each pair the leaving
    // screen comes first.
    EXPECT_EQ(journal,
              (Journal{"Home.willDisappear", "Sleep.willAppear", "Home.didDisappear", "Sleep.didAppear"}));
    // The hidden tab keeps its view loaded but out of the hierarchy. viewIfLoaded() reads it
    // without causing a load.
    EXPECT_EQ(homeStack->viewIfLoaded()->superview(), nullptr);
    EXPECT_EQ(tabs->tabBar()->selectedItem().get(), &sleep->tabBarItem());

    journal.clear();
    // No settle() follows: a switch made from code without an animator has to be complete when the
    // call returns.
    tabs->setSelectedIndex(0);
    EXPECT_EQ(journal,
              (Journal{"Sleep.willDisappear", "Home.willAppear", "Sleep.didDisappear", "Home.didAppear"}));
    journal.clear();
    tabs->setSelectedIndex(7);
    EXPECT_EQ(tabs->selectedIndex(), 0u) << "an index past the end changes nothing";
    EXPECT_TRUE(journal.empty());
}

TEST_F(TabBarTest, TappingTheShownTabAgainPopsItsStackToTheRoot) {
    auto detail = recorder("Detail");
    homeStack->pushViewController(detail, false);
    settle();
    // Home's stack is already the selected tab, so this tap cannot change the tab and has to act
    // on the stack, taking it from Home and Detail back to Home alone.
    tapTab(*homeStack);
    run(1);
    EXPECT_EQ(homeStack->viewControllers(), (std::vector<std::shared_ptr<UIViewController>>{home}));
    EXPECT_EQ(home->appearance(), UIViewController::Appearance::appeared);
}

TEST_F(TabBarTest, TheDelegateMayRefuseATabAndHearsEachChoice) {
    // Answers with the current value of allow, so one delegate can first refuse and then admit the
    // same tab. The journal of choices is separate from the fixture's.
    struct Gate : UITabBarControllerDelegate {
        bool allow = false;
        Journal chosen;
        bool shouldSelect(UITabBarController&, UIViewController&) override { return allow; }
        void didSelect(UITabBarController&, UIViewController& c) override { chosen.push_back(c.title); }
    };
    auto gate = std::make_shared<Gate>();
    tabs->delegate = gate;
    tapTab(*sleep);
    EXPECT_EQ(tabs->selectedViewController(), homeStack);
    // A refused tap is not reported as a choice either.
    EXPECT_TRUE(gate->chosen.empty());
    gate->allow = true;
    tapTab(*sleep);
    EXPECT_EQ(tabs->selectedViewController(), sleep);
    EXPECT_EQ(gate->chosen, (Journal{"Sleep"}));
}

TEST_F(TabBarTest, TheTabBarAddsToTheSafeAreaAndHidesForScreensThatAskIt) {
    const auto& bar = tabs->tabBar();
    // The bar starts one bar height above the 34 point bottom inset and reaches down through it:
    // its top plus its height gives 844, the bottom edge of the screen.
    EXPECT_EQ(bar->frame(), (CGRect{0, 844 - 34 - UITabBar::height, 390, UITabBar::height + 34}));
    EXPECT_EQ(home->view()->safeAreaInsets(),
              (UIEdgeInsets{47 + UINavigationBar::height(), 0, 34 + UITabBar::height, 0}));

    auto player = recorder("Player");
    // Has to be set before the push, which is when the bar's visibility is decided.
    player->hidesBottomBarWhenPushed = true;
    homeStack->pushViewController(player, true);
    run(1);
    EXPECT_TRUE(tabs->isTabBarHidden());
    EXPECT_TRUE(bar->isHidden());
    // Without the bar the bottom inset falls back to the screen's own 34; the top is unchanged
    // because the navigation bar stays.
    EXPECT_EQ(player->view()->safeAreaInsets(), (UIEdgeInsets{47 + UINavigationBar::height(), 0, 34, 0}));

    homeStack->popViewController(true);
    run(1);
    EXPECT_FALSE(tabs->isTabBarHidden());
    EXPECT_EQ(home->view()->safeAreaInsets().bottom, 34 + UITabBar::height);
}

TEST_F(TabBarTest, ItemsFollowTheirControllersAndTheStatusBarTheShownTab) {
    sleep->tabBarItem().setBadgeValue("3");
    settle();
    auto button = tabs->tabBar()->buttonForItem(sleep->tabBarItem());
    ASSERT_NE(button, nullptr);
    // The label stays the plain title although the item now carries a badge.
    EXPECT_EQ(button->accessibilityLabel, "Sleep");

    sleep->style = UIStatusBarStyle::lightContent;
    // Sleep is not on screen yet, so its new style must not reach the status bar until the tap
    // below.
    EXPECT_EQ(scene->statusBarManager().statusBarStyle(), UIStatusBarStyle::defaultStyle);
    tapTab(*sleep);
    EXPECT_EQ(scene->statusBarManager().statusBarStyle(), UIStatusBarStyle::lightContent);

    // A new list keeps the shown tab when it is still there; the one that left is released.
    auto extra = recorder("Extra");
    // Sleep sits at index 1 in the old list and in the new one, while Extra takes the place of
    // Home's stack at index 0.
    tabs->setViewControllers({extra, sleep});
    EXPECT_EQ(tabs->selectedViewController(), sleep);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_EQ(homeStack->parent(), nullptr);
}

}  // namespace

namespace {

// Builds a fresh animator for each switch from the current value of completes, so changing the
// flag affects the next switch and not one already running.
struct FadingTabs : UITabBarControllerDelegate {
    bool completes = true;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationController(UITabBarController&,
                                                                               UIViewController&,
                                                                               UIViewController&) override {
        return std::make_shared<navtest::FadeAnimator>(completes);
    }
};

TEST_F(TabBarTest, TheDelegatesAnimatorRunsTheSwitchAndMayCancelIt) {
    auto fading = std::make_shared<FadingTabs>();
    tabs->delegate = fading;
    tabs->setSelectedIndex(1);
    // The clock has not moved since the call, so only the first half of the callbacks has been
    // sent.
    EXPECT_EQ(journal, (Journal{"Home.willDisappear", "Sleep.willAppear"}));
    EXPECT_EQ(homeStack->viewIfLoaded()->superview(), tabs->view()) << "both are shown while the switch runs";
    // One second is well past the animator's 0.2, so the completion block has run.
    run(1);
    EXPECT_EQ(journal,
              (Journal{"Home.willDisappear", "Sleep.willAppear", "Home.didDisappear", "Sleep.didAppear"}));
    EXPECT_EQ(homeStack->viewIfLoaded()->superview(), nullptr);

    // From here on the animator reports its transition as not completed.
    fading->completes = false;
    journal.clear();
    tabs->setSelectedIndex(0);
    run(1);
    EXPECT_EQ(tabs->selectedViewController(), sleep);
    EXPECT_EQ(tabs->tabBar()->selectedItem().get(), &sleep->tabBarItem());
    // A cancelled switch is taken back in the callbacks too. After the opening pair, both screens
    // get the opposite "will" call, and only then the "did" calls that match it: Home ends with
    // didDisappear and Sleep with didAppear, without a didDisappear for Sleep.
    EXPECT_EQ(journal, (Journal{"Sleep.willDisappear", "Home.willAppear", "Sleep.willAppear",
                                "Home.willDisappear", "Home.didDisappear", "Sleep.didAppear"}));
    EXPECT_EQ(homeStack->viewIfLoaded()->superview(), nullptr);
}

}  // namespace

namespace {

// Notes each tap with the tab shown at that moment.
class TappedTabs : public UITabBarController {
public:
    std::vector<std::string> seen;
    // Reads selectedIndex() during the call, which shows whether the hook runs before or after the
    // switch.
    void tabBarDidSelectItem(UITabBar&, UITabBarItem& item) override {
        seen.push_back(item.title() + " while showing " + std::to_string(selectedIndex()));
    }
};

TEST(TabBarTapHookTest, SubclassesHearATapBeforeTheSelectionChanges) {
    navtest::WindowFixture f;
    auto first = f.recorder("First");
    auto second = f.recorder("Second");
    first->tabBarItem().setTitle("First");
    second->tabBarItem().setTitle("Second");
    auto tabs = std::make_shared<TappedTabs>();
    tabs->setViewControllers({first, second});
    f.show(tabs);
    // The same item is listed twice on purpose: the first tap changes the tab, the second lands on
    // the tab already shown.
    for (auto* item : {&second->tabBarItem(), &second->tabBarItem()}) {
        f.touches.tap(f.centreInWindow(*tabs->tabBar()->buttonForItem(*item)));
        f.settle();
    }
    // The first tap still sees index 0, so the hook ran ahead of the switch. The second sees 1,
    // and shows that tapping the current tab calls the hook as well.
    EXPECT_EQ(tabs->seen, (std::vector<std::string>{"Second while showing 0", "Second while showing 1"}));
}

}  // namespace
