// The home screen in a window: its header at rest and after scrolling, the notifications
// around its appearance, and the page it hosts.
#include <gtest/gtest.h>

#include "CatalogueFixture.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Presentation/UserStories/8.Main/Controller/HeroTransitionNotifications.hpp"
#include "Presentation/UserStories/8.Main/Controller/MainAssembly.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "ShellTestSupport.hpp"
#include "foundation/NotificationCenter.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "ui/UINavigationController.hpp"

using namespace zova;
using namespace zova::catalogue;

namespace {

// The service goes into the shared locator, not into a fixture, and gets fresh settings of its
// own, so the screens built below can look it up without stored state.
const testsupport::ProcessSetUp answers([] {
    Locator::shared().registerShared<IDebugLogsService>(
        [] { return DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

// Implements both router interfaces, so one object can be handed over as the screen's router and
// as the page's. These tests look at layout and notifications, so no route does anything.
struct NoRoutes final : IMainRouter, IPageCollectionRouter {
    void showShareGift() override {}
    void showSignIn() override {}
    void openCard(const Card&, MetricsFrom, CardPresentation,
                  std::shared_ptr<zova::CardExpandInfo>) override {}
    void openSection(const Section&) override {}
    void openGiftSharing(int) override {}
};

struct ScreenFixture : shelltest::AppFixture {
    Stores stores;
    std::vector<std::string> posted;
    // Both observers are registered before the constructor body builds the screen, so the first
    // appearance is caught, and posted is declared ahead of them because their closures append to
    // it.
    foundation::NotificationObserver willAppear =
        foundation::NotificationCenter::defaultCenter()->addObserver(
            MainViewController::willAppearNotification, [this](const auto&) { posted.push_back("will"); });
    foundation::NotificationObserver didDisappear =
        foundation::NotificationCenter::defaultCenter()->addObserver(
            MainViewController::didDisappearNotification, [this](const auto&) { posted.push_back("did"); });
    std::shared_ptr<ui::UINavigationController> navigation;
    std::shared_ptr<MainViewController> screen;

    ScreenFixture() {
        // One card is in the store before the screen is built, so the page has content to lay out
        // from the start.
        stores.content->apply({{}, {card("a", CardType::session)}, {}, {}});
        auto routes = std::make_shared<NoRoutes>();
        MainAssembly::Dependencies dependencies;
        // Hour 7 falls in the morning range, and localized returns the key itself, so the title
        // can be compared with "main_header_goodMorning" whatever the language.
        dependencies.presenter.currentHour = [] { return 7; };
        dependencies.presenter.localized = [](std::string_view key) { return std::string(key); };
        dependencies.router = routes;
        dependencies.pageRouter = routes;
        dependencies.contentStore = stores.content;
        navigation = MainAssembly::buildMain(std::move(dependencies));
        // The assembly returns the navigation stack, and the screen is its first controller. The
        // cast gives null if that is another type, hence the ASSERT_TRUE in the first test.
        screen = std::dynamic_pointer_cast<MainViewController>(navigation->viewControllers().front());
    }
};

TEST(MainScreen, AtRestTheHeaderShowsAndTheBackgroundMeetsThePage) {
    ScreenFixture fixture;
    ASSERT_TRUE(fixture.screen);
    fixture.show(fixture.navigation);
    EXPECT_FALSE(fixture.screen->isFirstAppeared());
    EXPECT_EQ(fixture.posted, std::vector<std::string>{"will"});
    EXPECT_DOUBLE_EQ(fixture.screen->headerView()->alpha(), 1);
    EXPECT_EQ(fixture.screen->headerView()->titleLabel()->attributedText().string(),
              "main_header_goodMorning,\n" + localized("main_header_getToKnowEachOther"));
    // The page reports where its content rests; the dark background starts 30 points above it.
    const auto background = fixture.screen->collectionBGView()->frame();
    const auto constant = fixture.screen->headerContainerHeightConstraint()->constant();
    // With the resting height of 148 the background begins at 148 - 30 = 118.
    EXPECT_DOUBLE_EQ(background.minY(), constant - 30);
    // The background keeps the full size of the screen and is moved, not shrunk, so its lower part
    // lies below the edge while the header is open.
    EXPECT_EQ(background.size, fixture.screen->view()->bounds().size);
    EXPECT_EQ(fixture.screen->collectionBGTopView()->frame().size, (ui::CGSize{384, 30}));

    // The scroll offset is taken off the resting height: 148 - 148 = 0 for the container, and 0 -
    // 30 = -30 for the top of the background.
    fixture.screen->collapseHeader(148);
    EXPECT_DOUBLE_EQ(fixture.screen->headerContainerHeightConstraint()->constant(), 0);
    EXPECT_DOUBLE_EQ(fixture.screen->collectionBGView()->frame().minY(), -30);
    // Offsets far beyond the header's height in either direction check that alpha stays within 0
    // and 1.
    fixture.screen->collapseHeader(1000);
    EXPECT_DOUBLE_EQ(fixture.screen->headerView()->alpha(), 0);
    fixture.screen->collapseHeader(-300);
    EXPECT_DOUBLE_EQ(fixture.screen->headerView()->alpha(), 1) << "pulling down keeps it opaque";
}

TEST(MainScreen, APageThatReportedItsRestBeforeTheFirstAppearanceKeepsTheBackgroundUnderItsTitle) {
    // After onboarding the page is loaded, and has reported where it rests, before the screen
    // appears; nothing moves afterwards, so the appearance must not push the background down.
    ScreenFixture fixture;
    // Putting the view straight into the window lets the page lay out and report its offset before
    // show() brings the screen up, which is the order under test.
    fixture.window->addSubview(fixture.navigation->view());
    fixture.navigation->view()->setFrame(fixture.window->bounds());
    fixture.settle();
    // Checks the premise: the page must have reported its offset of 0 by now, or the rest would
    // only repeat the ordinary first appearance.
    ASSERT_DOUBLE_EQ(*fixture.screen->homePageViewController()->typedRootView()->scrollOffset, 0);
    fixture.navigation->view()->removeFromSuperview();
    fixture.show(fixture.navigation);
    // The value is the same 118 as in an ordinary start; an appearance that added the header's
    // height a second time would give 266.
    EXPECT_DOUBLE_EQ(fixture.screen->collectionBGView()->frame().minY(), -30 + 148);
    EXPECT_DOUBLE_EQ(fixture.screen->headerContainerHeightConstraint()->constant(), 148);
}

TEST(MainScreen, EveryAppearanceAndDisappearancePostsItsNotificationAndOnlyTheFirstCollapses) {
    ScreenFixture fixture;
    fixture.show(fixture.navigation);
    // Brings the constant to 0, so a second appearance that set the header up again would be seen
    // as a return to 148.
    fixture.screen->collapseHeader(148);
    // The first argument says whether the screen is appearing: false makes this pair a
    // disappearance, true makes the next one an appearance. Each begin needs its end for the
    // transition to complete.
    fixture.screen->beginAppearanceTransition(false, false);
    fixture.screen->endAppearanceTransition();
    fixture.screen->beginAppearanceTransition(true, false);
    fixture.screen->endAppearanceTransition();
    EXPECT_EQ(fixture.posted, (std::vector<std::string>{"will", "did", "will"}));
    EXPECT_DOUBLE_EQ(fixture.screen->headerContainerHeightConstraint()->constant(), 0)
        << "a later appearance leaves the header where the page put it";
}

}  // namespace

namespace {

// Writes its name with each of the four callbacks into a log shared by the listeners, so one list
// shows both who was told and in which order. The log belongs to the test and must outlive the
// controller.
struct Listening final : ui::UIViewController, HeroViewControllerDelegate {
    std::string name;
    std::vector<std::string>* heard;
    Listening(std::string label, std::vector<std::string>* log) : name(std::move(label)), heard(log) {}
    void heroWillStartTransition() override { heard->push_back(name + " will"); }
    void heroWillStartAnimatingToViewController(ui::UIViewController&) override {
        heard->push_back(name + " willTo");
    }
    void heroDidEndAnimatingToViewController(ui::UIViewController&) override {
        heard->push_back(name + " endTo");
    }
    void heroDidEndTransition() override { heard->push_back(name + " end"); }
};

// Overrides only the plain start callback, so the log has no "navigation willTo" although the walk
// passes through here.
struct ListeningNavigation final : ui::UINavigationController, HeroViewControllerDelegate {
    std::vector<std::string>* heard;
    explicit ListeningNavigation(std::vector<std::string>* log) : heard(log) {}
    void heroWillStartTransition() override { heard->push_back("navigation will"); }
};

TEST(HeroTransitionNotifications, TheWalkReachesListenersThroughContainers) {
    using Walk = HeroTransitionNotifications;
    std::vector<std::string> heard;
    auto other = std::make_shared<ui::UIViewController>();
    auto navigation = std::make_shared<ListeningNavigation>(&heard);
    auto top = std::make_shared<Listening>("top", &heard);
    navigation->setViewControllers({top}, false);
    // The container hears first, then its top controller. At the start the plain callback comes
    // before the one that names the other controller.
    Walk::deliver(*navigation, *other, Walk::Moment::willStart, Walk::Side::to);
    EXPECT_EQ(heard, (std::vector<std::string>{"navigation will", "top will", "top willTo"}));

    heard.clear();
    auto parent = std::make_shared<ui::UIViewController>();
    auto loaded = std::make_shared<Listening>("loaded", &heard);
    auto unloaded = std::make_shared<Listening>("unloaded", &heard);
    parent->addChild(loaded);
    // Both are children of the same parent; they differ only in that the next statement asks the
    // first for its view, which loads it.
    parent->addChild(unloaded);
    (void)loaded->view();
    // At the end the order turns round: the callback naming the other controller comes before the
    // plain one.
    Walk::deliver(*parent, *other, Walk::Moment::didEnd, Walk::Side::to);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded endTo", "loaded end"}))
        << "a child not loaded hears nothing";
}

}  // namespace
