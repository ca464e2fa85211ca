/*
 * Drives the debug panel by hand through transitions between two screens, and checks that the
 * transition waits for the panel and follows its slider. The fixture enables the plugin, starts a
 * transition and picks the plugin instance out of the coordinator's list; setting the slider and
 * calling onSlide or onDone stands in for a user. The last tests need no running transition: they
 * check the 3D view of the layers and the panel's gesture arithmetic directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>

#include "Transitions/Debug/HeroDebugPlugin.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/Engine/HeroViewExtension.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CALayer.hpp"
#include "ui/UIButton.hpp"
#include "ui/UISlider.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"

using namespace zova;
using namespace std::chrono_literals;

namespace {

// Two screens in a window run through a coordinator with the debug plugin enabled; the
// transition's end is written down.
class HeroDebugPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Enabling works on the plugin type, not on this coordinator, so TearDown has to undo it
        // or later tests would run with the panel too.
        HeroPlugin::enable<HeroDebugPlugin>();
        coordinator->defaultAnimation = HeroDefaultAnimationType::fade();
        for (const auto& controller : {from, to}) controller->view()->setFrame({0, 0, 400, 800});
        window->addSubview(from->view());
    }
    void TearDown() override { HeroPlugin::disable<HeroDebugPlugin>(); }

    void start() {
        coordinator->transition(from, to, window, [this](bool done) { finished = done; });
        // The list is searched after the transition has been started. If it holds no debug plugin,
        // the pointer from an earlier start stays as it was.
        for (const auto& plugin : coordinator->plugins)
            if (auto debug = std::dynamic_pointer_cast<HeroDebugPlugin>(plugin)) this->plugin = debug;
    }

    testsupport::ManualTime time;
    std::shared_ptr<HeroTransition> coordinator = HeroTransition::make();
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make({0, 0, 400, 800});
    std::shared_ptr<ui::UIViewController> from = ui::UIViewController::make();
    std::shared_ptr<ui::UIViewController> to = ui::UIViewController::make();
    std::shared_ptr<HeroDebugPlugin> plugin;
    std::optional<bool> finished;
};

}  // namespace

TEST_F(HeroDebugPluginTest, ThePanelHoldsTheTransitionUntilDoneAndLeavesWithIt) {
    start();
    ASSERT_TRUE(plugin);
    ASSERT_TRUE(plugin->debugView);
    time.run(2s);
    EXPECT_EQ(coordinator->state(), HeroTransitionState::animating) << "the transition waits for the panel";
    EXPECT_EQ(plugin->debugView->superview(), window);
    EXPECT_EQ(plugin->debugView->debugSlider->value(), 0) << "a presentation starts at 0";
    EXPECT_FALSE(plugin->debugView->arcCurveButton) << "no view moves on an arc";
    EXPECT_TRUE(plugin->debugView->showControls);

    // Keeps the panel alive on its own, so its superview can still be checked after the transition
    // has ended.
    const auto panel = plugin->debugView;
    panel->debugSlider->setValue(0.3F);
    panel->onSlide();
    // The slider holds a float, and 0.3F widened to double is not 0.3, so the expected value has
    // to be the float literal.
    EXPECT_DOUBLE_EQ(coordinator->progress(), 0.3F);
    panel->onDone();
    time.run(2s);
    EXPECT_EQ(finished, false) << "at 0.3 the transition goes back";
    EXPECT_FALSE(panel->superview());
    EXPECT_EQ(coordinator->state(), HeroTransitionState::possible);
}

TEST_F(HeroDebugPluginTest, DoneFinishesOnlyPastTheMiddleInTheTransitionsDirection) {
    struct Case {
        bool presenting;
        float slider;
        bool finishes;
    };
    // A presentation finishes above 0.5 and a dismissal below it, as its slider runs the other
    // way. Exactly 0.5 goes back in both directions.
    for (const auto& [presenting, slider, finishes] : {Case{true, 0.5F, false}, Case{true, 0.51F, true},
                                                       Case{false, 0.49F, true}, Case{false, 0.5F, false}}) {
        // Cleared so that the result of the previous round cannot pass for this one.
        finished.reset();
        start();
        ASSERT_TRUE(plugin && plugin->debugView);
        coordinator->isPresenting = presenting;
        plugin->debugView->debugSlider->setValue(slider);
        plugin->onDone();
        time.run(2s);
        EXPECT_EQ(finished, finishes) << "presenting " << presenting << ", slider " << slider;
    }
}

TEST_F(HeroDebugPluginTest, ArcsGetTheirButtonAndAForcedRunKeepsThePluginOut) {
    const auto moving = ui::UIView::make({10, 10, 50, 50});
    hero(*moving).setModifiers(HeroModifiers{HeroModifier::position({200, 400}), HeroModifier::arc(1)});
    from->view()->addSubview(moving);
    start();
    ASSERT_TRUE(plugin && plugin->debugView);
    EXPECT_TRUE(plugin->debugView->arcCurveButton);
    plugin->debugView->onDone();
    time.run(2s);

    // The same coordinator runs again, now without anyone pressing done: 2 s are enough for it to
    // end by itself, where the first test was still animating after the same time.
    coordinator->forceNotInteractive = true;
    start();
    time.run(2s);
    EXPECT_FALSE(plugin->debugView);
    EXPECT_EQ(coordinator->state(), HeroTransitionState::possible) << "the transition ran on its own";
}

TEST_F(HeroDebugPluginTest, SlidingBeforeTheAnimationSetsTheStartingProgress) {
    HeroDebugPlugin early;
    early.setHero(coordinator);
    coordinator->isPresenting = false;
    early.onProcessSliderChanged(0.75F);
    // No transition is running, so the slider sets where the next one starts. For a dismissal the
    // value is turned round: 1 - 0.75 = 0.25, which floating point holds exactly.
    EXPECT_EQ(coordinator->startingProgress, 0.25);
    EXPECT_EQ(early.resume(0, HeroAnimator::Direction::forward), HeroDebugPlugin::panelAnimationDuration)
        << "without a panel resume only reports its length";
}

TEST(HeroDebugPluginDepth, ThreeDSpreadsFlatViewsRaisesRaisedOnesAndPutsAllBack) {
    testsupport::ManualTime time;
    auto coordinator = HeroTransition::make();
    coordinator->container = ui::UIView::make({0, 0, 400, 800});
    // Mixes flat views with one raised and one lowered, so that the three treatments can be told
    // apart in a single pass.
    const std::vector<ui::CGFloat> before{0, 5, 0, -5, 0};
    for (const auto z : before) {
        auto view = ui::UIView::make({0, 0, 10, 10});
        view->layer()->setZPosition(z);
        coordinator->container->addSubview(view);
    }
    auto plugin = std::make_shared<HeroDebugPlugin>();
    plugin->setHero(coordinator);
    // No transition has run to create a panel, so one is made by hand; the scene's translation,
    // rotation and scale are read from it.
    plugin->debugView = HeroDebugView::make(0, false, false);
    const auto depths = [&] {
        std::vector<ui::CGFloat> z;
        for (const auto& view : coordinator->container->subviews()) z.push_back(view->layer()->zPosition());
        return z;
    };
    plugin->onPerspectiveToggled(true);
    // The flat views are spread 10 apart in subview order, to 0, 10 and 20. The raised one goes
    // from 5 to 35, above the highest of them, and the one at -5 stays put.
    EXPECT_EQ(depths(), (std::vector<ui::CGFloat>{0, 35, 10, -5, 20}));
    const auto& panel = *plugin->debugView;
    EXPECT_TRUE(coordinator->container->layer()->sublayerTransform() ==
                HeroDebugPlugin::sceneTransform(panel.translation, panel.rotation, panel.scale));
    plugin->onPerspectiveToggled(false);
    // The spread depths do not reveal where they came from, as 10 and 20 both go back to 0, so the
    // old depths have to be remembered when 3D is turned on.
    EXPECT_EQ(depths(), before);
    EXPECT_TRUE(coordinator->container->layer()->sublayerTransform() == ui::CATransform3DIdentity);
}

TEST(HeroDebugViewGestures, PanTurnsByARadianPer150PointsWithinPiAndPinchStaysInRange) {
    constexpr double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(HeroDebugView::rotationAfterPan(0, 150), 1);
    // 30 points are 0.2 radians, which takes pi - 0.1 to pi + 0.1, past the limit; a full turn
    // less gives -pi + 0.1. The next line is the mirror image. Rounding in the wrap is why these
    // two use a tolerance.
    EXPECT_NEAR(HeroDebugView::rotationAfterPan(pi - 0.1, 30), -pi + 0.1, 1e-12);
    EXPECT_NEAR(HeroDebugView::rotationAfterPan(-pi + 0.1, -30), pi - 0.1, 1e-12);
    // The pinch multiplies the scale and keeps it within 0.2 and 1: 0.6 x 0.1 = 0.06 is raised to
    // 0.2, 0.6 x 3 = 1.8 is cut to 1, and 0.6 x 1.5 = 0.9 passes unchanged.
    EXPECT_DOUBLE_EQ(HeroDebugView::scaleAfterPinch(0.6, 0.1), 0.2);
    EXPECT_DOUBLE_EQ(HeroDebugView::scaleAfterPinch(0.6, 3), 1);
    EXPECT_DOUBLE_EQ(HeroDebugView::scaleAfterPinch(0.6, 1.5), 0.9);
}
