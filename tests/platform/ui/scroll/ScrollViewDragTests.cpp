/*
 * Plays finger drags and flings on a vertical scroll view and checks the offset, the tracking,
 * dragging and decelerating states, and the order of delegate calls. Simulated time moves only
 * when a test advances it, so the offset can be read in the middle of a drag, a deceleration or a
 * spring back. With 3000 points of content in an 844 point view, the offset normally ranges from 0
 * to 2156. The recording delegate folds a run of scroll calls into one entry, which keeps the
 * expected lists short and independent of the frame count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScrollPhysics.hpp"
#include "ScrollViewTestSupport.hpp"

namespace {

using namespace scrolltest;
using Events = std::vector<std::string>;

struct ScrollDrag : ::testing::Test, ScrollFixture {};

TEST_F(ScrollDrag, DragMovesTheContentOneToOneAndARestingReleaseStops) {
    const auto finger = driver.down({200, 600});
    EXPECT_TRUE(scrollView->isTracking());
    EXPECT_FALSE(scrollView->isDragging());
    driver.wait(0.05);
    driver.move(finger, {200, 585});  // past the pan's hysteresis: the drag begins here
    EXPECT_TRUE(scrollView->isDragging());
    EXPECT_EQ(scrollView->contentOffset().y, 0) << "beginning a drag does not jump by the hysteresis";
    driver.wait(0.05);
    // Scrolling is measured from 585, where the drag began, and not from the touch at 600: 585 −
    // 485 gives 100, and the next move to 435 gives 150.
    driver.move(finger, {200, 485});
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 100);
    driver.wait(0.05);
    driver.move(finger, {180, 435});
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 150);
    EXPECT_EQ(scrollView->contentOffset().x, 0) << "content as wide as the view does not move sideways";
    // Resting here lets the finger's speed fall to zero, so the release reports no velocity and no
    // deceleration follows.
    driver.wait(0.3);
    driver.up(finger, {180, 435});
    settle();

    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 150);
    EXPECT_FALSE(scrollView->isTracking());
    EXPECT_FALSE(scrollView->isDragging());
    EXPECT_EQ(delegate->events,
              (Events{"willBeginDragging", "didScroll", "willEndDragging", "didEndDragging"}));
    EXPECT_EQ(delegate->velocity, (CGPoint{0, 0})) << "a finger that rested throws nothing";
}

TEST_F(ScrollDrag, AFlingDeceleratesToThePredictedTargetInOrder) {
    driver.drag({200, 700}, {200, 400}, 0.1, 5);
    ASSERT_TRUE(scrollView->isDecelerating());
    const CGFloat rate = UIScrollViewDecelerationRate::normal;
    EXPECT_GT(delegate->velocity.y, 2) << "points per millisecond, against the finger";
    // Works back from the target to the offset at release. Travel shrinks by the factor r each
    // millisecond, so the distance still to go is v·r/(1−r); with r = 0.9, for example, a velocity
    // of 2 would carry the content 18 points.
    const CGFloat released = delegate->proposedTarget.y - delegate->velocity.y * rate / (1 - rate);
    // The drag began 60 points in (at the first sample past the hysteresis) and moved 240 more.
    EXPECT_NEAR(released, 240, 0.5) << "the target is the release point plus v·r/(1−r)";

    // Halfway through, the offset must lie strictly between release and target, which a jump
    // straight to the target would fail.
    time.run(foundation::seconds(0.5));
    EXPECT_GT(scrollView->contentOffset().y, released);
    EXPECT_LT(scrollView->contentOffset().y, delegate->proposedTarget.y);
    settle();
    EXPECT_NEAR(scrollView->contentOffset().y, delegate->proposedTarget.y, 1);
    EXPECT_FALSE(scrollView->isDecelerating());
    EXPECT_EQ(delegate->events,
              (Events{"willBeginDragging", "didScroll", "willEndDragging", "didEndDragging(decelerate)",
                      "willBeginDecelerating", "didScroll", "didEndDecelerating"}));
}

TEST_F(ScrollDrag, TheDelegateMovesTheTargetAndTheContentLandsOnIt) {
    struct Case {
        CGFloat fromY, toY, target;
    };
    // A fling down the page landing short of its natural end, and one beyond the end, clamped.
    for (const Case& c : {Case{700, 400, 640}, Case{700, 400, 5000}}) {
        scrollView->setContentOffset({0, 0});
        delegate->events.clear();
        // The delegate writes this value over the proposed target as the finger lifts. 640 is
        // reached as given, while 5000 lies past the last offset and lands on 3000 − 844 = 2156.
        delegate->overrideTarget = CGPoint{0, c.target};
        driver.drag({200, c.fromY}, {200, c.toY}, 0.1, 5);
        settle();
        EXPECT_NEAR(scrollView->contentOffset().y, std::min<CGFloat>(c.target, 3000 - 844), 0.5) << c.target;
        EXPECT_EQ(delegate->events.back(), "didEndDecelerating");
    }
}

TEST_F(ScrollDrag, PullingPastTheTopRubberBandsAndSpringsBack) {
    slowDrag({{200, 200}, {200, 215}, {200, 515}});
    // The drag was released still: the last reported position was pulled 300 points.
    EXPECT_EQ(delegate->events[2], "willEndDragging");
    EXPECT_EQ(delegate->events[3], "didEndDragging(decelerate)") << "released past an edge it springs back";
    settle();
    EXPECT_NEAR(scrollView->contentOffset().y, 0, 0.11);
    EXPECT_EQ(delegate->events.back(), "didEndDecelerating");

    // The offset while held: the rubber band of the pull.
    const auto finger = driver.down({200, 200});
    driver.wait(0.05);
    driver.move(finger, {200, 215});
    driver.wait(0.05);
    driver.move(finger, {200, 515});
    // The finger has pulled 515 − 215 = 300 points past the top. The content follows by the damped
    // amount for a view 844 high, and the offset is negative because it lies before the start.
    EXPECT_NEAR(scrollView->contentOffset().y, -ui::scroll::rubberBand(300, 844), 1e-9);
    driver.wait(0.2);
    time.run(foundation::seconds(0.05));
    EXPECT_LT(scrollView->contentOffset().y, 0) << "held, it stays pulled";
    driver.up(finger, {200, 515});
    time.run(foundation::seconds(0.1));
    // Shortly after the release the offset must be between the full pull and the edge, so the
    // return is gradual and not a jump.
    const CGFloat early = scrollView->contentOffset().y;
    EXPECT_LT(early, 0);
    EXPECT_GT(early, -ui::scroll::rubberBand(300, 844));
    settle();
    EXPECT_NEAR(scrollView->contentOffset().y, 0, 0.11);
}

TEST_F(ScrollDrag, WithoutBouncesTheContentStopsAtItsEdges) {
    scrollView->bounces = false;
    // The same 300 point pull that rubber-bands with bounces on must leave the offset at exactly 0
    // here.
    slowDrag({{200, 200}, {200, 215}, {200, 515}});
    EXPECT_EQ(scrollView->contentOffset().y, 0);
    driver.drag({200, 400}, {200, 800}, 0.1, 5);  // a fling toward the top from near it
    settle();
    EXPECT_EQ(scrollView->contentOffset().y, 0);
}

TEST_F(ScrollDrag, AFlingPastTheEndOvershootsAndComesBackToTheEdge) {
    // Starts at 2056, 100 points short of the last offset 2156, so the 240 points the drag scrolls
    // already cross the end.
    scrollView->setContentOffset({0, 3000 - 844 - 100});
    delegate->events.clear();
    driver.drag({200, 700}, {200, 400}, 0.1, 5);
    CGFloat furthest = 0;
    // Samples each of 300 frames, five seconds in all, because the offset at the end is back at
    // the edge and would not show the overshoot.
    for (int frame = 0; frame < 300; ++frame) {
        time.run(foundation::seconds(1.0 / 60));
        furthest = std::max(furthest, scrollView->contentOffset().y);
    }
    EXPECT_GT(furthest, 3000 - 844 + 1) << "it bounces past the end";
    EXPECT_NEAR(scrollView->contentOffset().y, 3000 - 844, 0.11);
    EXPECT_EQ(delegate->events.back(), "didEndDecelerating");
}

TEST_F(ScrollDrag, ATouchCatchesDeceleratingContentWithoutEndingDeceleration) {
    driver.drag({200, 700}, {200, 400}, 0.1, 5);
    time.run(foundation::seconds(0.2));
    const auto finger = driver.down({200, 400});
    // The touch itself stops the motion: the state clears at once, the offset holds while the
    // finger rests, and lifting doesn't resume the fling. The delegate gets no didEndDecelerating
    // for it.
    EXPECT_FALSE(scrollView->isDecelerating());
    const CGFloat caught = scrollView->contentOffset().y;
    time.run(foundation::seconds(1));
    EXPECT_EQ(scrollView->contentOffset().y, caught);
    driver.up(finger, {200, 400});
    settle();
    EXPECT_EQ(scrollView->contentOffset().y, caught);
    EXPECT_EQ(std::count(delegate->events.begin(), delegate->events.end(), "didEndDecelerating"), 0);
}

TEST_F(ScrollDrag, AnOffsetTheDelegateSetsDuringADragSticks) {
    struct Ceiling : RecordingDelegate {
        void scrollViewDidScroll(UIScrollView& view) override {
            // Changes the offset from inside the scroll callback. The strict comparison matters:
            // at exactly 200 nothing is set again, so the callback can't keep triggering itself.
            if (view.contentOffset().y > 200) view.setContentOffset({0, 200});
        }
    };
    auto ceiling = std::make_shared<Ceiling>();
    scrollView->delegate = ceiling;
    const auto finger = driver.down({200, 700});
    for (CGFloat y : {685, 385, 300}) {
        driver.wait(0.05);
        driver.move(finger, {200, y});
    }
    EXPECT_EQ(scrollView->contentOffset().y, 200);
    driver.wait(0.05);
    // The finger goes back down 50 points, from 300 to 350, and the offset falls from 200 to 150.
    // Measured from the start of the drag it would be 685 − 350 = 335, which the delegate would
    // cap at 200 again.
    driver.move(finger, {200, 350});
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 150)
        << "the drag carries on from where the delegate put it";
    driver.wait(0.3);
    driver.up(finger, {200, 350});
}

TEST_F(ScrollDrag, DisabledScrollingIgnoresDrags) {
    scrollView->setScrollEnabled(false);
    driver.drag({200, 700}, {200, 400}, 0.1, 5);
    settle();
    EXPECT_EQ(scrollView->contentOffset().y, 0);
    // Not even willBeginDragging is sent, so no drag was begun and then dropped.
    EXPECT_TRUE(delegate->events.empty());
}

}  // namespace
