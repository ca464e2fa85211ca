/*
 * Exercises scrolling started by code: animated and immediate offsets, bringing a rectangle into
 * view, scrolling to the top, paging, and correcting the offset after a size change. Animated
 * moves advance only when simulated time runs, so tests start one, advance the clock and then read
 * the offset and the delegate's log. The last tests feed in misuse and unusable numbers, and
 * expect a reported error or an offset that stays at or returns to the start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/FatalError.hpp"

#include "ScrollViewTestSupport.hpp"

namespace {

using namespace scrolltest;
using Events = std::vector<std::string>;

struct ScrollCode : ::testing::Test, ScrollFixture {};

TEST_F(ScrollCode, AnimatedOffsetEasesThereAndEndsWithTheScrollingAnimation) {
    scrollView->setContentOffset({0, 600}, true);
    EXPECT_TRUE(scrollView->isAnimatingScroll());
    EXPECT_EQ(scrollView->contentOffset().y, 0) << "nothing moves before the next frame";
    // The bounds at half time are wide, 100 to 500 of 600, so they prove the move is under way
    // without fixing the shape of the easing curve.
    time.run(foundation::seconds(UIScrollView::scrollAnimationDuration / 2));
    EXPECT_GT(scrollView->contentOffset().y, 100);
    EXPECT_LT(scrollView->contentOffset().y, 500);
    time.run(foundation::seconds(UIScrollView::scrollAnimationDuration));
    EXPECT_EQ(scrollView->contentOffset().y, 600);
    EXPECT_FALSE(scrollView->isAnimatingScroll());
    EXPECT_EQ(delegate->events, (Events{"didScroll", "didEndScrollingAnimation"}));

    delegate->events.clear();
    // A caller that waits for didEndScrollingAnimation must allow for this: a move to the current
    // offset sends no callback at all.
    scrollView->setContentOffset({0, 600}, true);
    time.run(foundation::seconds(1));
    EXPECT_TRUE(delegate->events.empty()) << "already there: no animation to end";
}

TEST_F(ScrollCode, SettingTheOffsetStopsAnAnimationWithoutItsEnd) {
    scrollView->setContentOffset({0, 600}, true);
    time.run(foundation::seconds(0.1));
    // An immediate set cancels the animation. The second that follows shows it doesn't resume
    // towards 600, and the delegate isn't told of an end.
    scrollView->setContentOffset({0, 50});
    time.run(foundation::seconds(1));
    EXPECT_EQ(scrollView->contentOffset().y, 50);
    EXPECT_EQ(std::count(delegate->events.begin(), delegate->events.end(), "didEndScrollingAnimation"), 0);
}

TEST_F(ScrollCode, ScrollRectToVisibleMovesTheLeastAndNotPastTheEnd) {
    struct Case {
        CGRect rect;
        CGFloat expectedY;
    };
    for (const Case& c : {Case{{0, 100, 390, 100}, 0},            // already visible
                          Case{{0, 1000, 390, 100}, 1100 - 844},  // below: its bottom comes to the bottom
                          Case{{0, 2990, 390, 100}, 3000 - 844},  // past the content: clamped
                          Case{{0, 1500, 390, 2000}, 1500}}) {    // taller than the view: its top
        // The least move depends on where the view stands, so each case starts at 0. From there
        // the rectangle ending at 1100 needs an offset of 256; from 1000 it would already be
        // visible.
        scrollView->setContentOffset({0, 0});
        scrollView->scrollRectToVisible(c.rect, false);
        EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, c.expectedY) << c.rect.origin.y;
    }
    scrollView->setContentOffset({0, 0});
    scrollView->scrollRectToVisible({0, 2000, 10, 10}, true);
    time.run(foundation::seconds(1));
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 2010 - 844);
    EXPECT_EQ(delegate->events.back(), "didEndScrollingAnimation");
}

TEST_F(ScrollCode, ScrollToTopAsksTheDelegateAndReportsArrival) {
    scrollView->setContentOffset({0, 900});
    // True means the scroll to the top has started. Arrival is reported later through the
    // delegate, after the animation has run.
    EXPECT_TRUE(scrollView->scrollToTop());
    time.run(foundation::seconds(1));
    EXPECT_EQ(scrollView->contentOffset().y, 0);
    EXPECT_EQ(delegate->events.back(), "didScrollToTop");
    EXPECT_FALSE(scrollView->scrollToTop()) << "already at the top";
    scrollView->setContentOffset({0, 900});
    scrollView->scrollsToTop = false;
    EXPECT_FALSE(scrollView->scrollToTop());
}

TEST_F(ScrollCode, PagingSnapsToPageBoundaries) {
    // Takes the place of the fixture's scroll view in the window so that the finger lands on it.
    // Five pages of 390 make 1560 the last offset.
    auto pager = UIScrollView::make({0, 0, 390, 844});
    pager->isPagingEnabled = true;
    pager->setContentSize({390 * 5, 844});
    scrollView->removeFromSuperview();
    window->addSubview(pager);
    window->layoutIfNeeded();
    // A positive distance moves the finger left and so the content forward. The first of the five
    // steps only starts the drag, so four fifths of the distance scrolls: 120 gives 96, under the
    // half page of 195, and 260 gives 208, over it. A slow release also rests before lifting, so
    // only position counts.
    auto release = [&](CGFloat distance, bool fling) {
        const auto finger = driver.down({300, 400});
        const int steps = 5;
        for (int step = 1; step <= steps; ++step) {
            driver.wait(fling ? 0.02 : 0.1);
            driver.move(finger, {300 - distance * step / steps, 400});
        }
        if (!fling) driver.wait(0.3);
        driver.up(finger, {300 - distance, 400});
        driver.wait(5);
    };
    struct Case {
        CGFloat startX, distance;
        bool fling;
        CGFloat expectedX;
    };
    // The 80 point flick scrolls just 64 points, far less than half a page, so it is the speed of
    // the release that turns the page.
    for (const Case& c : {Case{0, 120, false, 0},       // under half a page, let go still: back
                          Case{0, 260, false, 390},     // over half: the next page
                          Case{390, 80, true, 780},     // a short flick turns the page
                          Case{780, -80, true, 390},    // and back
                          Case{1560, 100, true, 1560},  // the last page stays the last
                          Case{0, -150, false, 0}}) {   // pulled before the first: springs back
        pager->setContentOffset({c.startX, 0});
        release(c.distance, c.fling);
        EXPECT_NEAR(pager->contentOffset().x, c.expectedX, 1e-9) << c.distance << (c.fling ? " flung" : "");
    }
    // A long fast fling moves one page, not many.
    pager->setContentOffset({390, 0});
    // The finger covers 360 points in 0.05 seconds, yet the pager stops at 780, one page on from
    // 390.
    driver.drag({380, 400}, {20, 400}, 0.05, 5);
    driver.wait(5);
    EXPECT_DOUBLE_EQ(pager->contentOffset().x, 780);
}

TEST_F(ScrollCode, ShrinkingContentOrAGrowingViewBringsTheOffsetBackIntoRange) {
    scrollView->setContentOffset({0, 2000});
    scrollView->setContentSize({390, 1500});
    EXPECT_EQ(scrollView->contentOffset().y, 2000) << "nothing moves inside the setter";
    window->layoutIfNeeded();
    // The range is applied during layout: 1500 − 844 = 656 here, and 1500 − 1200 = 300 once the
    // view has grown.
    EXPECT_EQ(scrollView->contentOffset().y, 1500 - 844);
    // Taller than the window (whose safe area would inset the part outside it).
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setFrame({0, 0, 390, 1200});
    window->layoutIfNeeded();
    EXPECT_EQ(scrollView->contentOffset().y, 300);
    scrollView->setContentOffset({0, -60});  // held past the top on purpose: left alone
    window->layoutIfNeeded();
    EXPECT_EQ(scrollView->contentOffset().y, -60);
}

TEST(ScrollViewMisuse, AskingForTheDragRecogniserBeforeTheViewIsSharedIsAProgrammingError) {
    // Must exist before the error is raised, so that it reaches EXPECT_THROW as an exception.
    foundation::ScopedFatalErrorCapture capture;
    struct EagerScrollView : UIScrollView {
        // No shared_ptr owns an object whose constructor is still running, so a shared or weak
        // reference to the view can't be made yet.
        EagerScrollView() { (void)panGestureRecognizer(); }
    };
    EXPECT_THROW(EagerScrollView{}, foundation::FatalErrorRaised);
}

TEST_F(ScrollCode, DegenerateSizesAndValuesBreakNothing) {
    auto empty = UIScrollView::make({0, 0, 0, 0});
    window->addSubview(empty);
    // Each NaN or infinite value must leave the view's state usable, since a stored NaN would
    // spread through later offset arithmetic.
    empty->setContentSize({NAN, 100});
    empty->setContentOffset({NAN, 0});
    empty->setContentOffset({INFINITY, 0}, true);
    empty->scrollRectToVisible({NAN, 0, 10, 10}, true);
    empty->flashScrollIndicators();
    window->layoutIfNeeded();
    time.run(foundation::seconds(1));
    EXPECT_EQ(empty->contentOffset(), (CGPoint{0, 0}));
    EXPECT_EQ(empty->maximumContentOffset(), (CGPoint{0, 0})) << "an unusable content size is refused";
    UIScrollEvent wheel;
    wheel.phase = UIScrollEventPhase::began;
    wheel.delta = {NAN, NAN};
    EXPECT_FALSE(empty->handleScrollEvent(wheel));

    scrollView->setContentSize({0, 0});
    driver.drag({200, 700}, {200, 400}, 0.1, 5);
    time.run(foundation::seconds(2));
    EXPECT_EQ(scrollView->contentOffset(), (CGPoint{0, 0})) << "nothing to scroll: a drag moves nothing";
    scrollView->decelerationRate = NAN;
    // Lets a drag pull the content although there is nothing to scroll, so the spring back runs
    // with a NaN deceleration rate. An offset that had become NaN would fail the check below.
    scrollView->alwaysBounceVertical = true;
    driver.drag({200, 700}, {200, 400}, 0.1, 5);
    time.run(foundation::seconds(5));
    EXPECT_NEAR(scrollView->contentOffset().y, 0, 0.11) << "bounces back to the start";
}

}  // namespace
