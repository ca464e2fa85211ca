/*
 * Runs a whole presentation and dismissal through the shared coordinator, with a window, a host
 * and a manual clock. The card in the list and the header of the detail screen share an id, so the
 * engine pairs them. Each test moves the clock past the animation and then verifies that the
 * window holds ordinary screens again and the coordinator is idle.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Transitions/Engine/HeroConfiguration.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

using namespace zova;
using namespace std::chrono_literals;

namespace {

// A phone window showing a list with a card; the detail screen it presents carries the same id
// on its header and goes through the shared coordinator.
class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the detail screen is enabled, because enabling makes the shared
        // coordinator of that moment its transitioning delegate.
        Hero::shared() = HeroTransition::make();
        list->view()->addSubview(card);
        hero(*card).setID("card");
        detail->view()->addSubview(header);
        hero(*header).setID("card");
        hero(*text).setModifiers(HeroModifiers{HeroModifier::fade(), HeroModifier::translate(0, 40, 0)});
        detail->view()->addSubview(text);
        detail->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
        hero(*detail).setIsEnabled(true);
        app->windowScene()->setRootViewController(window, list);
        app->windowScene()->makeKeyAndVisible(window);
        // Lets the window's first display settle before a test starts a transition.
        time.run(100ms);
    }
    void TearDown() override { Hero::shared() = HeroTransition::make(); }

    // Nothing of a transition is left in the window: no container, no snapshot, views shown.
    void expectOnlyScreensIn(const std::shared_ptr<ui::UIView>& root) {
        // A std::function is used because the lambda has to call itself for each subview.
        std::function<void(const std::shared_ptr<ui::UIView>&)> walk = [&](const auto& view) {
            EXPECT_GT(view->alpha(), 0) << "a hidden view was left";
            for (const auto& subview : view->subviews()) walk(subview);
        };
        walk(root);
        EXPECT_EQ(Hero::shared()->state(), HeroTransitionState::possible);
        EXPECT_FALSE(Hero::shared()->container);
    }

    testsupport::ManualTime time;
    // The host is built from app, so app has to be declared first.
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::HeadlessHost> host = ui::HeadlessHost::make(app);
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    std::shared_ptr<ui::UIViewController> list = ui::UIViewController::make();
    std::shared_ptr<ui::UIViewController> detail = ui::UIViewController::make();
    std::shared_ptr<ui::UIView> card = ui::UIView::make({20, 300, 350, 180});
    std::shared_ptr<ui::UIView> header = ui::UIView::make({0, 0, 390, 360});
    std::shared_ptr<ui::UIView> text = ui::UIView::make({20, 400, 300, 20});
};

}  // namespace

TEST_F(PresentationTest, PresentAndDismissRunThroughTheEngineAndLeaveNothingBehind) {
    bool presented = false;
    list->present(detail, true, [&] { presented = true; });
    // Checked before the clock moves: presenting starts the engine at once, and the pair can be
    // looked up only while there is a context.
    EXPECT_EQ(Hero::shared()->state(), HeroTransitionState::animating);
    EXPECT_TRUE(Hero::shared()->context()->pairedView(header)) << "the card and the header are matched";
    time.run(1s);
    EXPECT_TRUE(presented);
    EXPECT_EQ(list->presentedViewController(), detail);
    EXPECT_TRUE(detail->view()->window());
    expectOnlyScreensIn(detail->view());

    bool dismissed = false;
    detail->dismiss(true, [&] { dismissed = true; });
    EXPECT_EQ(Hero::shared()->state(), HeroTransitionState::animating);
    // The dismissal reuses the coordinator that presented, so its direction flag must have
    // flipped.
    EXPECT_FALSE(Hero::shared()->isPresenting);
    time.run(1s);
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(list->presentedViewController());
    EXPECT_TRUE(list->view()->window());
    EXPECT_FALSE(detail->view()->window());
    expectOnlyScreensIn(list->view());
}

TEST_F(PresentationTest, ACancelledInteractivePresentationPutsTheListBack) {
    list->present(detail, true);
    // A progress update turns the running animation into an interactive one, held at 30 percent.
    Hero::shared()->update(0.3);
    EXPECT_TRUE(Hero::shared()->interactive());
    // A progress that is not a number must not upset the later cancel, whose way back still has to
    // complete within the second below.
    Hero::shared()->update(std::nan(""));
    Hero::shared()->cancel();
    time.run(1s);
    EXPECT_FALSE(list->presentedViewController());
    EXPECT_FALSE(detail->view()->window());
    EXPECT_TRUE(list->view()->window());
    // The matched card must be back in the list's own view and not left in a container of the
    // transition.
    EXPECT_EQ(card->superview(), list->view());
    expectOnlyScreensIn(list->view());
}
