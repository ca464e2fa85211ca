#include <gtest/gtest.h>

#include <chrono>

#include "testsupport/ManualTime.hpp"
#include "ui/UIViewPropertyAnimator.hpp"

namespace ui {
namespace {

using namespace std::chrono_literals;

class PropertyAnimator : public ::testing::Test {
protected:
    testsupport::ManualTime time;
    std::shared_ptr<UIView> root = UIView::make({0, 0, 400, 400});
    std::shared_ptr<UIView> view = UIView::make({0, 0, 100, 100});
    std::vector<UIViewAnimatingPosition> ends;
    void SetUp() override { root->addSubview(view); }
    CGFloat shownX() const { return view->layer()->presentation()->position().x; }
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
    animator->stopAnimation(true);
    EXPECT_NEAR(view->center().x, 130, 1e-6);
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    time.run(2s);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(animator->state(), UIViewAnimatingState::inactive);

    auto second = slide();
    second->startAnimation();
    time.run(500ms);
    second->stopAnimation(false);
    EXPECT_EQ(second->state(), UIViewAnimatingState::stopped);
    second->finishAnimation(UIViewAnimatingPosition::start);
    EXPECT_EQ(ends, std::vector<UIViewAnimatingPosition>{UIViewAnimatingPosition::start});
    EXPECT_NEAR(view->center().x, 130, 1e-6);  // where the second one started
}

TEST_F(PropertyAnimator, SpringTimingSettlesOnTheTarget) {
    auto animator = UIViewPropertyAnimator::make(0.7, 0.85, [this] { view->setAlpha(0); });
    animator->startAnimation();
    time.run(350ms);
    const CGFloat halfway = view->layer()->presentation()->opacity();
    EXPECT_GT(halfway, 0.0);
    EXPECT_LT(halfway, 0.3);  // a spring covers most of the way early
    time.run(500ms);
    EXPECT_EQ(view->layer()->presentation()->opacity(), 0);
    EXPECT_EQ(animator->state(), UIViewAnimatingState::inactive);
}

}  // namespace
}  // namespace ui
