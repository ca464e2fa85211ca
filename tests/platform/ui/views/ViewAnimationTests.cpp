/*
 * Runs view animations against a manual clock and compares the model value, which changes at once,
 * with the layer's presentation value, which follows the curve. The fixture puts a 100 by 100 view
 * in a window, and `record()` supplies a completion that stores its finished flag, so tests can
 * check both when an animation ends and how. Because the clock is advanced by set amounts, most
 * expected values can be worked out by hand from the start, the target and the elapsed time.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "ViewTestSupport.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/CASpringAnimation.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;

class ViewAnimations : public ::testing::Test {
protected:
    // Declared first, so the clock is built before the window and view and destroyed after them.
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<UIView> view = UIView::make({0, 0, 100, 100});
    std::vector<bool> completions;
    UIView::Completion record() {
        // The callback holds a pointer to the fixture, so it is valid only as long as the fixture
        // lives.
        return [this](bool finished) { completions.push_back(finished); };
    }
    void SetUp() override { window->addSubview(view); }
    CGFloat shownAlpha() const { return view->layer()->presentation()->opacity(); }
    CGPoint shownCenter() const { return view->layer()->presentation()->position(); }
};

TEST_F(ViewAnimations, ChangesOutsideABlockTakeEffectAtOnce) {
    view->setAlpha(0.5);
    view->setCenter({200, 200});
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    EXPECT_EQ(shownAlpha(), 0.5);
}

TEST_F(ViewAnimations, AnimateSamplesTheCurveAndCompletes) {
    UIView::animate(
        1, 0, UIViewAnimationOptions::curveLinear, [&] { view->setAlpha(0); }, record());
    EXPECT_EQ(view->alpha(), 0);  // the model takes the new value at once
    // On a linear curve a quarter of the second takes alpha from 1 to 0.75, and the completion
    // still has to wait for the rest.
    time.run(250ms);
    EXPECT_NEAR(shownAlpha(), 0.75, 1e-6);
    EXPECT_TRUE(completions.empty());
    time.run(750ms);
    EXPECT_NEAR(shownAlpha(), 0, 1e-6);
    EXPECT_EQ(completions, std::vector<bool>{true});

    // Ease in-out by default: slow at the start.
    UIView::animate(1, [&] { view->setCenter({150, 50}); });
    time.run(100ms);
    // The centre travels 100 points, from 50 to 150, so a linear curve would have covered 10 of
    // them after 100 ms. Less than 10 shows the slow start.
    EXPECT_LT(shownCenter().x - 50, 10);
}

TEST_F(ViewAnimations, InterruptedAnimationsCompleteUnfinishedAndStartFromWhatIsShown) {
    UIView::animate(
        1, 0, UIViewAnimationOptions::curveLinear,
        [&] {
            view->setCenter({150, 50});
        },
        record());
    time.run(500ms);
    EXPECT_NEAR(shownCenter().x, 100, 1e-6);
    // The first animation is halfway, at 100. Starting from the current state makes the second one
    // run from 100 to 50, so it shows 75 after another 500 ms. Taking over the property completes
    // the first with false straight away, before the clock moves again.
    UIView::animate(
        1, 0, UIViewAnimationOptions::beginFromCurrentState | UIViewAnimationOptions::curveLinear,
        [&] {
            view->setCenter({50, 50});
        },
        record());
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_NEAR(shownCenter().x, 100, 1e-6);  // no jump
    time.run(500ms);
    EXPECT_NEAR(shownCenter().x, 75, 1e-6);
    time.run(600ms);
    EXPECT_EQ(completions, (std::vector<bool>{false, true}));
}

TEST_F(ViewAnimations, BlocksWithoutChangesCompleteOnTheNextTurn) {
    // With nothing to animate the 0.3 seconds do not apply, yet the completion is still put off to
    // the next turn instead of running inside the call.
    UIView::animate(
        0.3, [] {}, record());
    EXPECT_TRUE(completions.empty());
    time.runUntilIdle();
    EXPECT_EQ(completions, std::vector<bool>{true});
    // The outer call wins over the nested `animate`, so alpha changes without an animation being
    // added to the layer.
    UIView::performWithoutAnimation([&] { UIView::animate(0.3, [&] { view->setAlpha(0.2); }); });
    EXPECT_TRUE(view->layer()->animationKeys().empty());
}

TEST_F(ViewAnimations, DelayHoldsTheOldValueAndRepeatAutoreverseRuns) {
    UIView::animate(
        1, 0.5, UIViewAnimationOptions::curveLinear, [&] { view->setAlpha(0); }, record());
    // The second argument is a delay of 0.5 seconds. At 400 ms the old alpha still shows; at 1000
    // ms the animation is 500 ms in and shows 0.5; it ends at 1500 ms.
    time.run(400ms);
    EXPECT_NEAR(shownAlpha(), 1, 1e-6);
    time.run(600ms);
    EXPECT_NEAR(shownAlpha(), 0.5, 1e-6);
    time.run(1s);
    EXPECT_EQ(completions, std::vector<bool>{true});

    UIView::animate(
        1, 0,
        UIViewAnimationOptions::repeat | UIViewAnimationOptions::autoreverse |
            UIViewAnimationOptions::curveLinear,
        [&] { view->setAlpha(1); }, record());
    // Alpha goes from 0 to 1 in the first second and back in the next, so 1500 ms is halfway down.
    // A repeating animation does not finish by itself, so the list keeps just the completion from
    // the first part.
    time.run(1500ms);
    EXPECT_NEAR(shownAlpha(), 0.5, 1e-6);  // on its way back
    time.run(10s);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(ViewAnimations, SpringAnimationOvershootsTowardsTheTarget) {
    // The 0.4 is the damping ratio and the 0 after it the initial velocity. A ratio below 1 lets
    // the spring pass its target before it settles.
    UIView::animate(
        1, 0, 0.4, 0, UIViewAnimationOptions::none,
        [&] {
            view->setCenter({250, 50});
        },
        record());
    CGFloat furthest = 0;
    for (int i = 0; i < 60; ++i) {
        // Integer division gives steps of 16 ms, so 60 of them cover 960 ms. The 100 ms after the
        // loop then carry the clock past the one-second end.
        time.run(std::chrono::milliseconds(1000 / 60));
        furthest = std::max(furthest, shownCenter().x);
    }
    EXPECT_GT(furthest, 255);
    time.run(100ms);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_NEAR(shownCenter().x, 250, 1e-6);
}

TEST_F(ViewAnimations, LayoutInsideABlockAnimatesConstraintChanges) {
    auto box = testing::SizedView::make();
    view->addSubview(box);
    auto width = box->widthAnchor().constraintEqualToConstant(20);
    NSLayoutConstraint::activate({width, box->heightAnchor().constraintEqualToConstant(20),
                                  box->leadingAnchor().constraintEqualTo(view->leadingAnchor()),
                                  box->topAnchor().constraintEqualTo(view->topAnchor())});
    // Settles the box at width 20 first, so that the animation has a laid-out size to start from.
    view->layoutIfNeeded();
    width->setConstant(80);
    // Setting the constant does not move the frame; the layout pass does, and it has to run inside
    // the block to be animated. Halfway from 20 to 80 the presentation shows 50.
    UIView::animate(
        1, 0, UIViewAnimationOptions::curveLinear, [&] { view->layoutIfNeeded(); }, record());
    EXPECT_EQ(box->frame().width(), 80);
    time.run(500ms);
    EXPECT_NEAR(box->layer()->presentation()->bounds().width(), 50, 1e-6);
}

TEST_F(ViewAnimations, AnimatingViewsTakeNoTouchesUnlessAllowed) {
    UIView::animate(1, [&] { view->setAlpha(0.5); });
    // While the view animates, the touch falls through to the window behind it. After 1100 ms the
    // animation is over and the view is hit again.
    EXPECT_EQ(window->hitTest({50, 50}), window);
    time.run(1100ms);
    EXPECT_EQ(window->hitTest({50, 50}), view);
    UIView::animate(1, 0, UIViewAnimationOptions::allowUserInteraction, [&] { view->setAlpha(1); });
    EXPECT_EQ(window->hitTest({50, 50}), view);
}

TEST_F(ViewAnimations, FlipTransitionTurnsTheOldLookAwayThenTheNewOneIn) {
    view->setFrame({0, 0, 40, 20});
    view->setBackgroundColor(UIColor::red());
    UIView::transition(
        view, 1, UIViewAnimationOptions::transitionFlipFromRight | UIViewAnimationOptions::curveLinear,
        [&] { view->setBackgroundColor(UIColor::blue()); }, record());
    // Renders the layer as it looks at the current time into a fresh bitmap and reads one pixel of
    // the middle row.
    auto sample = [&](CGFloat x) {
        auto context = CGContext::bitmap(40, 20, 1);
        view->layer()->render(*context);
        return context->makeImage()->pixel(std::size_t(x), 10);
    };
    // At 45° the 40-point width shrinks to about 28, leaving roughly 6 clear columns on either
    // side. Column 1 is therefore transparent while column 20 is still covered.
    time.run(250ms);  // turned by 45°: narrower, still the old colour
    EXPECT_NEAR(sample(20).red, 1, 0.02);
    EXPECT_NEAR(sample(1).alpha, 0, 0.02);
    time.run(500ms);  // the new side, turning in
    EXPECT_NEAR(sample(20).blue, 1, 0.02);
    EXPECT_NEAR(sample(1).alpha, 0, 0.02);
    time.run(300ms);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_NEAR(sample(1).blue, 1, 0.02);
}

TEST_F(ViewAnimations, CrossDissolveTransitionCompletes) {
    view->setBackgroundColor(UIColor::red());
    UIView::transition(
        view, 0.45, UIViewAnimationOptions::transitionCrossDissolve,
        [&] { view->setBackgroundColor(UIColor::blue()); }, record());
    // The transition sits on the layer under its own key while it runs, and 500 ms is enough to
    // pass its 0.45 seconds and clear the key.
    EXPECT_EQ(view->layer()->animationKeys(), std::vector<std::string>{"transition"});
    time.run(500ms);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_TRUE(view->layer()->animationKeys().empty());
}

}  // namespace
}  // namespace ui
