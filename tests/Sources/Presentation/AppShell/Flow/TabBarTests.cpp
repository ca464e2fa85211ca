/*
 * Starts a tab bar coordinator in a window and checks which pages its tabs hold, their titles and
 * badges, and how they answer taps, data updates and a language switch. The fixture's members
 * stand behind the coordinator's callbacks, so a test assigns a new value and then asks again or
 * triggers an update. `start` has to come before tab items or root controllers are used. Pages are
 * named by `TabPage` while tab items are reached by position, and the third position is the one
 * whose page changes.
 */
#include <gtest/gtest.h>

#include "AppShellFixture.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/AppShell/Flow/TabBar/TabBarCoordinator.hpp"
#include "Presentation/AppShell/Flow/TabBar/ZovaTabBarController.hpp"
#include "Services/LanguageUpdater/LanguageUpdater.hpp"

namespace {

using namespace appshelltest;
using namespace zova;

struct TabBarTest : ::testing::Test, ShellFixture {
    std::optional<std::string> recovery;
    std::optional<std::string> goal;
    std::map<TabPage, int> badges;
    std::vector<TabPage> logged;
    std::shared_ptr<ZovaTabBarController> controller = ZovaTabBarController::make();
    std::shared_ptr<TabBarCoordinator> coordinator;
    std::shared_ptr<ui::UIWindow> window = mainWindow();
    // Stays null unless a test sets it, which must happen before `start`, where the pointer is
    // copied into the dependencies.
    std::shared_ptr<ILanguageUpdater> languageUpdater;

    // The values behind the lambdas are read anew at each call, so changing `recovery`, `goal` or
    // `badges` later takes effect without a second start.
    void start() {
        auto dependencies = coordinatorDependencies().tabBar;
        dependencies.languageUpdater = languageUpdater;
        dependencies.recoveryTabValue = [this] { return recovery; };
        dependencies.personalGoal = [this] { return goal; };
        dependencies.badgeCounts = [this](const auto&) { return badges; };
        dependencies.logTabButton = [this](TabPage page) { logged.push_back(page); };
        coordinator = TabBarCoordinator::make(std::move(dependencies), controller);
        app->windowScene()->setRootViewController(window, controller);
        coordinator->start();
        settle();
    }
    // `at` throws for a position without a tab, so a missing tab fails the test instead of reading
    // past the end.
    ui::UITabBarItem& item(std::size_t position) { return *controller->tabBar()->items().at(position); }
    // Calls the controller's selection callback directly, in place of sending a touch to the bar.
    void tap(std::size_t position) { controller->tabBarDidSelectItem(*controller->tabBar(), item(position)); }
};

TEST_F(TabBarTest, TheThirdTabIsTheRecoveryTabOnlyForARecoveryGoalWithTheSwitchOn) {
    struct Case {
        std::optional<std::string> remote;
        std::optional<std::string> goal;
        TabPage third;
        std::optional<TabPage> initial;
    };
    // The switch counts only as the exact text "true": "TRUE" with a smoking goal keeps the sleep
    // tab. The initial page is a separate answer: goals "stress" and "sleep" both give a sleep
    // tab, but only "sleep" makes it the page to open first.
    const std::vector<Case> cases{
        {"true", "smoking", TabPage::smokingTab, TabPage::smokingTab},
        {"true", "alcohol", TabPage::alcoholTab, TabPage::alcoholTab},
        {"true", "gambling", TabPage::gamblingTab, TabPage::gamblingTab},
        {"false", "gambling", TabPage::sleep, std::nullopt},
        {"TRUE", "smoking", TabPage::sleep, std::nullopt},
        {std::nullopt, "smoking", TabPage::sleep, std::nullopt},
        {"true", "stress", TabPage::sleep, std::nullopt},
        {"true", std::nullopt, TabPage::sleep, std::nullopt},
        {"true", "sleep", TabPage::sleep, TabPage::sleep},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote.value_or("none") + "/" + c.goal.value_or("none"));
        recovery = c.remote;
        goal = c.goal;
        const std::vector expected{TabPage::main, TabPage::library, c.third, TabPage::music,
                                   TabPage::profile};
        // The pages are worked out from the current values at each call, so one start serves all
        // cases with no reload in between.
        EXPECT_EQ(coordinator->tabPages(), expected);
        EXPECT_EQ(coordinator->initialTabPage(), c.initial);
    }
}

TEST_F(TabBarTest, TabsCarryTheirTitlesIconsAndBadges) {
    recovery = "true";
    goal = "smoking";
    badges = {{TabPage::main, 12}, {TabPage::library, 0}, {TabPage::profile, 3}};
    start();
    ASSERT_EQ(controller->tabBar()->items().size(), 5u);
    EXPECT_EQ(item(0).title(), "For You");
    EXPECT_EQ(item(2).title(), "Recovery") << "the recovery pages share one title";
    EXPECT_EQ(item(3).title(), "Sounds");
    for (std::size_t position = 0; position < 5; ++position) EXPECT_TRUE(item(position).image()) << position;
    EXPECT_EQ(item(0).badgeValue(), "12");
    EXPECT_EQ(item(1).badgeValue(), std::nullopt);
    EXPECT_EQ(item(4).badgeValue(), std::nullopt) << "the profile tab is never counted";

    // The third tab holds the smoking page, which the new counts leave out. A badge set by hand
    // shows whether the reload touches it.
    item(2).setBadgeValue("7");
    badges = {{TabPage::main, 0}};
    coordinator->reloadTabs();
    EXPECT_EQ(item(0).badgeValue(), std::nullopt) << "a count of 0 removes the badge";
    EXPECT_EQ(item(2).badgeValue(), "7") << "a page missing from the counts keeps its badge";
}

TEST_F(TabBarTest, RebuildsKeepEachTabsScreensAndOnlyARecordChangePopsThem) {
    start();
    // Selects the third tab, which holds the sleep page as no recovery goal is set yet, so that
    // the update below replaces the tab the user is on.
    controller->setSelectedIndex(2);
    auto pushed = std::make_shared<ui::UIViewController>();
    // The library stack now holds its root and this screen, two in all, which shows later whether
    // a rebuild kept the stack or made a new one.
    coordinator->rootController(TabPage::library)->pushViewController(pushed, false);
    recovery = "true";
    goal = "alcohol";
    // New data swaps sleep for alcohol at position 2. The other tabs must keep their navigation
    // controllers, so the pushed library screen stays.
    coordinator->appDataSourceDidUpdate();
    settle();
    EXPECT_EQ(controller->pages.at(2), TabPage::alcoholTab);
    EXPECT_EQ(controller->selectedIndex(), 0u) << "the replaced sleep tab lands on the first tab";
    EXPECT_EQ(coordinator->rootController(TabPage::library)->viewControllers().size(), 2u);
    EXPECT_EQ(controller->viewController(TabPage::library), coordinator->rootController(TabPage::library));
    EXPECT_EQ(controller->viewController(TabPage::sleep), nullptr);

    // A change of the user record takes the stacks back to their roots: the library goes from two
    // screens to one.
    coordinator->userRecordDidUpdate();
    settle();
    EXPECT_EQ(coordinator->rootController(TabPage::library)->viewControllers().size(), 1u);
}

TEST_F(TabBarTest, ARepeatedTapScrollsTheListToItsTopAndAnotherTabIsLogged) {
    start();
    // The cast is unchecked and holds only while a tab's first screen is a
    // `TabPlaceholderController`.
    auto placeholder = std::static_pointer_cast<TabPlaceholderController>(
        coordinator->rootController(TabPage::main)->viewControllers().front());
    const auto& list = placeholder->scrollView();
    // The content is far taller than the screen, so an offset of 800 is a real scrolled position.
    list->setContentSize({390, 3000});
    settle();
    // The top lies at minus the inset, not at 0: with an inset of 50, say, the list is at its top
    // when its offset is -50.
    const auto top = -list->adjustedContentInset().top;
    // Half a point below the top. The repeated tap must leave it there, so the unchanged offset
    // shows that no scroll was started.
    list->setContentOffset({0, top + 0.5});
    tap(0);
    settle();
    EXPECT_DOUBLE_EQ(list->contentOffset().y, top + 0.5) << "within a point of the top counts as there";
    list->setContentOffset({0, 800});
    tap(0);
    settle();
    EXPECT_DOUBLE_EQ(list->contentOffset().y, top);
    EXPECT_TRUE(logged.empty()) << "a repeated tap is not a tab choice";

    tap(2);
    EXPECT_EQ(logged, std::vector{TabPage::sleep});
}

TEST_F(TabBarTest, TheFirstVisibleScrollViewIsFoundDepthFirst) {
    start();
    auto placeholder = std::static_pointer_cast<TabPlaceholderController>(
        coordinator->rootController(TabPage::main)->viewControllers().front());
    EXPECT_EQ(ZovaTabBarController::firstVisibleScrollView(controller), placeholder->scrollView());
    auto unloaded = std::make_shared<ui::UIViewController>();
    // A controller whose view was never loaded gives null.
    EXPECT_EQ(ZovaTabBarController::firstVisibleScrollView(unloaded), nullptr);
}

// A language switch while the app runs gives the tabs the new language's titles, keeping the
// selected tab and the badges; a tab bar that went away is not told.
TEST_F(TabBarTest, TheTitlesFollowALanguageSwitchWithoutARebuild) {
    auto updater = LanguageUpdater::make({});
    languageUpdater = updater;
    badges = {{TabPage::main, 2}};
    start();
    controller->setSelectedIndex(3);
    // Keeps the controllers themselves, so the comparison after each switch would notice a tab
    // that was made anew even if it looked the same.
    const auto screens = controller->viewControllers();
    struct Case {
        Language language;
        std::vector<std::string> titles;
    };
    // Russian comes first so that the first step is a real change from the English start. The
    // titles cover the first three positions, and the loop checks as many as are listed.
    const Case cases[] = {
        {Language::russian, {"Для вас", "Библиотека", "Сон"}},
        {Language::german, {"Für dich", "Bibliothek", "Schlaf"}},
        {Language::english, {"For You", "Library", "Sleep"}},
    };
    for (const auto& c : cases) {
        updater->setLanguage(c.language, false);
        settle();
        for (std::size_t position = 0; position < c.titles.size(); ++position)
            EXPECT_EQ(item(position).title(), c.titles[position]) << rawValue(c.language) << " " << position;
        EXPECT_EQ(controller->selectedIndex(), 3u);
        EXPECT_EQ(controller->viewControllers(), screens) << "the tabs' screens stay";
        EXPECT_EQ(item(0).badgeValue(), "2");
    }
    std::weak_ptr<TabBarCoordinator> gone = coordinator;
    // The fixture held the last owning pointer, so the weak one expires at once unless something
    // else keeps the coordinator.
    coordinator.reset();
    EXPECT_TRUE(gone.expired()) << "the updater does not keep the tab bar alive";
    // A switch after the tab bar has gone must run through without reaching it.
    updater->setLanguage(Language::english, false);
    settle();
    // The lookup is set through a free function and so outlasts the fixture. Clearing it keeps
    // this test's language switches from affecting the texts other tests expect.
    setTextLookup(nullptr);
}

}  // namespace
