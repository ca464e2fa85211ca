/*
 * Drives property animators on a hand-advanced clock and checks the value shown, the reported
 * state and the completion position. Each slide moves one view's centre in a straight line over a
 * second, so the expected x follows directly from the elapsed time. The tests cover running,
 * scrubbing, reversing, stopping, losing the animated track and spring timing. Completions are
 * gathered in one list in the fixture, which shows both whether they came and how often.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "testsupport/ManualTime.hpp"
#include "ui/UIViewPropertyAnimator.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;

class PropertyAnimator : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the views and destroyed after them.
    testsupport::ManualTime time;
    std::shared_ptr<UIView> root = UIView::make({0, 0, 400, 400});
    std::shared_ptr<UIView> view = UIView::make({0, 0, 100, 100});
    std::vector<UIViewAnimatingPosition> ends;
    void SetUp() override { root->addSubview(view); }
    // Reads the presentation layer, which holds the value on screen at this moment. The view's own
    // centre is the model value and can already be at the target while the animation runs.
    CGFloat shownX() const { return view->layer()->presentation()->position().x; }
    // The centre starts at x 50, so the shown x is 50 + 200 × fraction. The animator is returned
    // inactive, and each test decides when to start it. Both closures use the fixture, so it must
    // outlive them.
    std::shared_ptr<UIViewPropertyAnimator> slide() {
        auto animator = UIViewPropertyAnimator::make(1, UIViewAnimationCurve::linear, [this] {
            view->setCenter({250, 50});
        });
        animator->addCompletion([this](UIViewAnimatingPosition p) { ends.push_back(p); });
        return animator;
    }
};

TEST_F(PropertyAnimator, RunsToTheEndAndCompletes) {
    auto animator = slide();
    EXPECT_EQ(animator->state(), UIViewAnimatingState::inactive);
    animator->startAnimation();
    EXPECT_TRUE(animator->isRunning());
    time.run(500ms);
    EXPECT_NEAR(animator->fractionComplete(), 0.5, 1e-6);
    EXPECT_NEAR(shownX(), 150, 1e-6);
    // 1.1 s in total, just past the one-second duration, so the completion is due.
    time.run(600ms);
    EXPECT_EQ(ends, std::vector<UIViewAnimatingPosition>{UIViewAnimatingPosition::end});
    EXPECT_EQ(view->center().x, 250);
    EXPECT_EQ(animator->state(), UIViewAnimatingState::inactive);
}

TEST_F(PropertyAnimator, PausesScrubsAndResumes) {
    auto animator = slide();
    animator->pauseAnimation();
    animator->setFractionComplete(0.25);
    time.run(2s);
    EXPECT_NEAR(shownX(), 100, 1e-6);  // paused: time does not move it
    EXPECT_TRUE(ends.empty());
    animator->startAnimation();
    // Resuming goes on from the scrubbed fraction: 0.25 + 0.5 gives 0.75, which is x 200.
    time.run(500ms);
    EXPECT_NEAR(animator->fractionComplete(), 0.75, 1e-6);
    EXPECT_NEAR(shownX(), 200, 1e-6);
    time.run(600ms);
    EXPECT_EQ(ends, std::vector<UIViewAnimatingPosition>{UIViewAnimatingPosition::end});
}

TEST_F(PropertyAnimator, ReversedRunsBackToTheStart) {
    auto animator = slide();
    animator->startAnimation();
    time.run(600ms);
    animator->setReversed(true);
    // Reversed at 0.6, it runs back 0.3 to a fraction of 0.3. The next 400 ms are more than the
    // 0.3 left, so it completes at the start and the model centre returns to 50.
    time.run(300ms);
    EXPECT_NEAR(shownX(), 50 + 200 * 0.3, 1e-6);
    time.run(400ms);
    EXPECT_EQ(ends, std::vector<UIViewAnimatingPosition>{UIViewAnimatingPosition::start});
    EXPECT_EQ(view->center().x, 50);
}

TEST_F(PropertyAnimator, StoppingLeavesTheViewWhereItIs) {
    auto animator = slide();
    animator->startAnimation();
    time.run(400ms);
    // Stopping with true ends it at once: the shown value, 50 + 200 × 0.4 = 130, becomes the model
    // value and no completion is called.
    animator->stopAnimation(true);
    EXPECT_NEAR(view->center().x, 130, 1e-6);
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    time.run(2s);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(animator->state(), UIViewAnimatingState::inactive);

    auto second = slide();
    second->startAnimation();
    time.run(500ms);
    // Stopping with false only holds it in the stopped state. The completion waits for
    // finishAnimation, which also chooses the position the view ends at.
    second->stopAnimation(false);
    EXPECT_EQ(second->state(), UIViewAnimatingState::stopped);
    second->finishAnimation(UIViewAnimatingPosition::start);
    EXPECT_EQ(ends, std::vector<UIViewAnimatingPosition>{UIViewAnimatingPosition::start});
    EXPECT_NEAR(view->center().x, 130, 1e-6);  // where the second one started
}

// Another animation of the same property, or the layer's animations removed, takes the animator's
// track away: the animator still completes once, at the end of its own duration, and leaves the
// property to whoever took it over. Before, it waited for that track forever, and whatever its
// closures held stayed alive.
TEST_F(PropertyAnimator, ATrackTakenOverStillCompletesOnceOnItsOwnClock) {
    struct Case {
        const char* name;
        std::function<void(UIView&)> takeOver;
        // The model x once all is over: the target of the animation that took over, or the slide's
        // own 250 when only the layer's animations were removed.
        CGFloat centerAfter;
    };
    const Case cases[] = {
        {"animated again", [](UIView& v) { UIView::animate(2, [&v] {
                                               v.setCenter({400, 50});
                                           }); }, 400},
        {"animations removed", [](UIView& v) { v.layer()->removeAllAnimations(); }, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so each slide starts from x 50 with an empty list of
        // completions.
        ends.clear();
        view->layer()->removeAllAnimations();
        view->setCenter({50, 50});
        auto animator = slide();
        animator->startAnimation();
        time.run(400ms);
        c.takeOver(*view);
        // 900 ms since the start, still short of the duration; the next 200 ms cross it.
        time.run(500ms);
        EXPECT_TRUE(ends.empty()) << "not before its duration";
        time.run(200ms);
        EXPECT_EQ(ends, std::vector<UIViewAnimatingPosition>{UIViewAnimatingPosition::end});
        EXPECT_EQ(view->center().x, c.centerAfter);
        EXPECT_EQ(animator->state(), UIViewAnimatingState::inactive);
        // Long enough for the two-second animation to finish too, which must not bring a second
        // completion.
        time.run(3s);
        EXPECT_EQ(ends.size(), 1u);
        EXPECT_EQ(view->center().x, c.centerAfter);
    }
}

TEST_F(PropertyAnimator, SpringTimingSettlesOnTheTarget) {
    auto animator = UIViewPropertyAnimator::make(0.7, 0.85, [this] { view->setAlpha(0); });
    animator->startAnimation();
    time.run(350ms);
    const CGFloat halfway = view->layer()->presentation()->opacity();
    EXPECT_GT(halfway, 0.0);
    // At half of the 0.7 s a linear fade would still show 0.5.
    EXPECT_LT(halfway, 0.3);  // a spring covers most of the way early
    time.run(500ms);
    EXPECT_EQ(view->layer()->presentation()->opacity(), 0);
    EXPECT_EQ(animator->state(), UIViewAnimatingState::inactive);
}

}  // namespace
}  // namespace ui
