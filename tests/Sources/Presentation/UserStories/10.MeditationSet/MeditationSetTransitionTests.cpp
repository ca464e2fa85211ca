// The meditation set screen in the transition engine: its rows and section titles fade, and
// shrink only while the set screen itself comes or goes; opening and closing the screen through
// the engine leaves every view of both screens as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>

#include "MeditationSetFixture.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetItemTransitions.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetViewController.hpp"
#include "Transitions/Engine/HeroConfiguration.hpp"
#include "Transitions/Engine/HeroTargetState.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/Engine/HeroViewExtension.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

struct QuietRouter : IMeditationSetRouter {
    void openSession(const SetItem&, MetricsFrom) override {}
    void signIn(std::function<void()>) override {}
    void openNarrator(const AppDomain::Person&) override {}
};

// Every view of a tree in tree order with what a transition may change: its alpha, whether it
// is hidden, its transform, its frame and how many subviews it holds.
std::string describe(const std::shared_ptr<ui::UIView>& root) {
    std::ostringstream text;
    // A std::function and not a plain lambda, because the walk calls itself by name for the
    // subviews.
    std::function<void(const std::shared_ptr<ui::UIView>&, int)> walk = [&](const auto& view, int depth) {
        const auto frame = view->frame();
        // The indent grows with the depth, so a view that ends up under another parent changes the
        // text even if its own values are the same. Numbers print with the stream's default six
        // significant digits, which hides tiny rounding differences in frames.
        text << std::string(static_cast<std::size_t>(depth), ' ') << typeid(*view).name() << " alpha "
             << view->alpha() << (view->isHidden() ? " hidden" : "")
             << (ui::CATransform3DIsIdentity(view->transform3D()) ? "" : " transformed") << " frame "
             << frame.origin.x << ',' << frame.origin.y << ' ' << frame.size.width << 'x' << frame.size.height
             << " subviews " << view->subviews().size() << '\n';
        for (const auto& subview : view->subviews()) walk(subview, depth + 1);
    };
    walk(root, 0);
    return text.str();
}

// A phone window showing a plain screen, which presents the set screen of a six-session course
// in its own stack, the way a card without an expansion opens it.
struct MeditationSetTransitionTest : ::testing::Test {
    void SetUp() override {
        // The shared transition belongs to the whole process. A new one here and another in
        // TearDown keep a half-finished state from passing between tests.
        Hero::shared() = HeroTransition::make();
        MeditationSetPresenter::Dependencies dependencies;
        dependencies.sections = {
            std::make_shared<ListenedContentStore>(), std::make_shared<FavoritesStore>(),
            [](const std::string& id) { return std::optional<AppDomain::Person>(testing::narrator(id)); },
            nullptr};
        screen = MeditationSetViewController::make(
            MeditationSetPresenter::make(testing::meditationCourse(6), Theme::dark,
                                         std::make_shared<QuietRouter>(), std::move(dependencies)),
            ScreenServices{});
        stack = NavigationController::make(screen);
        stack->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
        app->windowScene()->setRootViewController(window, list);
        app->windowScene()->makeKeyAndVisible(window);
        // Gives the window some manual time to settle before a test presents anything on it.
        time.run(100ms);
    }
    void TearDown() override { Hero::shared() = HeroTransition::make(); }

    // Returns the rows and section titles that are on screen at the moment of the call. The list
    // must have been laid out first, or there is nothing to return.
    std::vector<std::shared_ptr<ui::UIView>> listItems() {
        std::vector<std::shared_ptr<ui::UIView>> items;
        for (const auto& cell : screen->collectionView()->visibleCells()) items.push_back(cell);
        for (const auto& title :
             screen->collectionView()->visibleSupplementaryViews(ui::UICollectionElementKindSectionHeader))
            items.push_back(title);
        return items;
    }

    // Members are made in this order and destroyed in reverse, so the manual clock is there before
    // the app, host and window and goes after them.
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::HeadlessHost> host = ui::HeadlessHost::make(app);
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    std::shared_ptr<ui::UIViewController> list = ui::UIViewController::make();
    std::shared_ptr<MeditationSetViewController> screen;
    std::shared_ptr<NavigationController> stack;
};

TEST_F(MeditationSetTransitionTest, RowsAndTitlesFadeAndShrinkOnlyWhileTheirScreenComesOrGoes) {
    list->present(stack, false);
    time.run(1s);
    const auto items = listItems();
    // Guards for the loop below, which would pass without checking anything if no row or title
    // were on screen.
    ASSERT_GT(items.size(), 2u);
    ASSERT_FALSE(screen->collectionView()
                     ->visibleSupplementaryViews(ui::UICollectionElementKindSectionHeader)
                     .empty());

    // The row shrinks exactly when presenting and appearing are equal. Presented, the set screen
    // is the one appearing (true, true); dismissed, it is the one leaving (false, false). When
    // another screen covers it, the transition presents but the set screen leaves (true, false),
    // so it only fades.
    struct Case {
        const char* transition;
        bool presenting;
        bool appearing;
        bool shrinks;
    };
    const Case cases[] = {
        {"the set screen is presented", true, true, true},
        {"the set screen is dismissed", false, false, true},
        {"another screen covers the set screen", true, false, false},
        {"the set screen is uncovered", false, true, false},
    };
    // A transition of its own, used just to carry isPresenting into the condition; no animation
    // runs here.
    auto transition = HeroTransition::make();
    for (const auto& item : items) {
        const auto modifiers = hero(*item).modifiers();
        ASSERT_TRUE(modifiers) << "every shown row and title carries modifiers";
        const HeroTargetState state(*modifiers);
        // The fade is unconditional and so is in the state at once, while the scale is held back
        // in conditionalModifiers until its condition is asked.
        EXPECT_EQ(state.opacity, 0.0f);
        EXPECT_FALSE(state.transform) << "the scale waits for its condition";
        ASSERT_TRUE(state.conditionalModifiers);
        ASSERT_EQ(state.conditionalModifiers->size(), 1u);
        const auto& [condition, scaled] = state.conditionalModifiers->front();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.transition);
            transition->isPresenting = c.presenting;
            EXPECT_EQ(condition({transition, item, c.appearing}), c.shrinks);
        }
        // The held-back modifiers are applied to an empty state, so the transform found there can
        // come from them alone.
        HeroTargetState applied;
        applied.append(scaled);
        ASSERT_TRUE(applied.transform);
        EXPECT_DOUBLE_EQ(applied.transform->m11, MeditationSetItemTransitions::sunkenScale);
        EXPECT_DOUBLE_EQ(applied.transform->m22, MeditationSetItemTransitions::sunkenScale);
        // Width and height shrink by the same factor and depth keeps its scale of 1.
        EXPECT_DOUBLE_EQ(applied.transform->m33, 1);
    }
}

TEST_F(MeditationSetTransitionTest, OpeningAndClosingThroughTheEngineLeavesEveryViewInPlace) {
    // How the set screen looks shown, and the screen under it once it has gone, without the
    // engine.
    list->present(stack, false);
    time.run(1s);
    // The reference text is taken from an unanimated presentation, before the engine is enabled on
    // the stack, so nothing the engine does can be part of it. The same goes for the text of the
    // screen underneath.
    const auto shown = describe(stack->view());
    stack->dismiss(false);
    time.run(1s);
    ASSERT_FALSE(list->presentedViewController());
    const auto under = describe(list->view());

    hero(*stack).setIsEnabled(true);
    list->present(stack, true);
    // Proves that the engine took the presentation over; without that, the comparisons below would
    // say nothing about it.
    ASSERT_EQ(Hero::shared()->state(), HeroTransitionState::animating);
    // The real rows are hidden while their snapshots move. Their alpha must return to its old
    // value at the end, which the comparison with shown checks.
    for (const auto& item : listItems())
        EXPECT_EQ(item->alpha(), 0) << "the engine draws the rows from snapshots while they move";
    time.run(1s);
    ASSERT_EQ(list->presentedViewController(), stack);
    // The engine's container must be gone once the transition has ended, or it would stay over the
    // screens.
    EXPECT_FALSE(Hero::shared()->container);
    EXPECT_EQ(describe(stack->view()), shown);

    // A closing drag let go halfway puts the set screen back.
    stack->dismiss(true);
    // Half the way is played and then taken back. The stack must still be presented, with every
    // view as before, and the engine back in its possible state so that the next dismissal can
    // start.
    Hero::shared()->update(0.5);
    Hero::shared()->cancel();
    time.run(1s);
    ASSERT_EQ(list->presentedViewController(), stack);
    EXPECT_EQ(Hero::shared()->state(), HeroTransitionState::possible);
    EXPECT_EQ(describe(stack->view()), shown);

    stack->dismiss(true);
    EXPECT_FALSE(Hero::shared()->isPresenting);
    time.run(1s);
    EXPECT_FALSE(list->presentedViewController());
    // The closed stack is out of the window, yet its views are compared once more: hidden rows or
    // leftover transforms would otherwise show up the next time it is presented.
    EXPECT_FALSE(stack->view()->window());
    EXPECT_FALSE(Hero::shared()->container);
    EXPECT_EQ(describe(list->view()), under);
    EXPECT_EQ(describe(stack->view()), shown);
}

}  // namespace
}  // namespace zova
