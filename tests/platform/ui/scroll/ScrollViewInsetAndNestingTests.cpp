/*
 * Covers how safe area and content insets widen the scroll range, how the indicator and the
 * keyboard react to scrolling, and how nested scroll views share touches and wheel events. The
 * inset tests change the window's safe area and read back the adjusted inset, the offset limits
 * and the indicator's frame. The nesting tests put a sideways scroller inside the vertical one, so
 * the direction of the input decides which of them moves.
 */
#include <gtest/gtest.h>

#include "ScrollViewTestSupport.hpp"
#include "ui/UIKeyboard.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UITextField.hpp"

namespace {

using namespace scrolltest;
using Behavior = UIScrollViewContentInsetAdjustmentBehavior;

struct ScrollInsets : ::testing::Test, ScrollFixture {};

TEST_F(ScrollInsets, AdjustedInsetAddsTheSafeAreaTheBehaviourAsksFor) {
    window->setWindowSafeAreaInsets({47, 10, 34, 20});
    scrollView->setContentInset({5, 0, 5, 0});
    struct Case {
        Behavior behavior;
        CGSize content;
        UIEdgeInsets expected;
    };
    const CGSize tall{390, 3000};
    const CGSize wide{3000, 100};
    // Insets run top, left, bottom, right. A full adjustment gives 47 + 5 = 52 at the top and 34 +
    // 5 = 39 at the bottom. Automatic adds top and bottom in both cases but the sides only for
    // content that scrolls sideways; scrollableAxes adds an axis only if the content overflows it,
    // so the 100 point high content keeps 5 and 5.
    for (const Case& c :
         {Case{Behavior::never, tall, {5, 0, 5, 0}}, Case{Behavior::always, tall, {52, 10, 39, 20}},
          Case{Behavior::automatic, tall, {52, 0, 39, 0}}, Case{Behavior::automatic, wide, {52, 10, 39, 20}},
          Case{Behavior::scrollableAxes, tall, {52, 0, 39, 0}},
          Case{Behavior::scrollableAxes, wide, {5, 10, 5, 20}}}) {
        scrollView->setContentInsetAdjustmentBehavior(c.behavior);
        scrollView->setContentSize(c.content);
        const UIEdgeInsets got = scrollView->adjustedContentInset();
        EXPECT_EQ(got, c.expected) << int(c.behavior) << " " << c.content.width << ": " << got.top << " "
                                   << got.left << " " << got.bottom << " " << got.right;
    }
}

TEST_F(ScrollInsets, ContentAtItsStartStaysThereWhenTheSafeAreaArrivesAndTheRangeFollows) {
    struct Recorder : RecordingDelegate {
        int changes = 0;
        void scrollViewDidChangeAdjustedContentInset(UIScrollView&) override { ++changes; }
    };
    auto recorder = std::make_shared<Recorder>();
    scrollView->delegate = recorder;
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    window->layoutIfNeeded();
    // The view stood at its start, 0, and follows the start to −47. The limits widen with the
    // insets: the last offset becomes 3000 + 34 − 844 = 2190.
    EXPECT_EQ(scrollView->contentOffset().y, -47) << "the first row shows below the status bar";
    EXPECT_EQ(recorder->changes, 1);
    EXPECT_EQ(scrollView->minimumContentOffset().y, -47);
    EXPECT_EQ(scrollView->maximumContentOffset().y, 3000 + 34 - 844);

    scrollView->setContentOffset({0, 500});
    // Shrinking the insets still counts as a change for the delegate, though an offset of 500,
    // away from the start and within range, isn't moved.
    window->setWindowSafeAreaInsets({20, 0, 0, 0});
    window->layoutIfNeeded();
    EXPECT_EQ(scrollView->contentOffset().y, 500) << "scrolled content is left where it is";
    EXPECT_EQ(recorder->changes, 2);
}

TEST_F(ScrollInsets, IndicatorsShowWhileScrollingWithinTheirInsetsThenFade) {
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    window->layoutIfNeeded();
    scrollView->verticalScrollIndicatorInsets = {0, 0, 0, 4};
    EXPECT_FALSE(scrollView->verticalIndicatorFrame());
    const auto finger = driver.down({200, 600});
    driver.wait(0.05);
    driver.move(finger, {200, 580});
    driver.wait(0.05);
    driver.move(finger, {200, 380});
    const auto bar = scrollView->verticalIndicatorFrame();
    ASSERT_TRUE(bar);
    EXPECT_FALSE(scrollView->horizontalIndicatorFrame()) << "no horizontal scrolling, no horizontal bar";
    EXPECT_EQ(scrollView->indicatorOpacity(), 1);
    // The bar's frame is in the scroll view's own coordinates, which shift with the offset, so it
    // is compared with the current bounds and not with 0 and 844.
    const CGRect b = scrollView->bounds();
    EXPECT_DOUBLE_EQ(bar->maxX(), b.maxX() - 4 - UIScrollView::indicatorEdgeInset);
    EXPECT_GE(bar->minY(), b.minY() + 47) << "it keeps out of the safe area";
    EXPECT_LE(bar->maxY(), b.maxY() - 34);
    // The bar takes the share of its track that the view shows of the content with its insets: the
    // track is 844 − 47 − 34 − 6 = 757, the share 844 / 3081, which makes about 207 points.
    EXPECT_NEAR(bar->height(), (844 - 47 - 34 - 6) * 844 / (3000 + 47 + 34.0), 0.5);

    driver.wait(0.3);  // rests, so the release does not throw
    driver.up(finger, {200, 380});
    // Half the hold time leaves the bar at full opacity. The next wait brings the total to one and
    // a half holds plus the fade, enough for it to be gone.
    driver.wait(UIScrollView::indicatorHoldDuration / 2);
    EXPECT_EQ(scrollView->indicatorOpacity(), 1) << "it stays a moment";
    driver.wait(UIScrollView::indicatorHoldDuration + UIScrollView::indicatorFadeDuration);
    EXPECT_EQ(scrollView->indicatorOpacity(), 0);
    scrollView->showsVerticalScrollIndicator = false;
    scrollView->flashScrollIndicators();
    EXPECT_FALSE(scrollView->verticalIndicatorFrame());
}

TEST_F(ScrollInsets, DraggingDismissesTheKeyboardOnlyWhenAskedTo) {
    UIKeyboard::setCoversScreen(true);  // the phone's keyboard, over the screen
    auto field = UITextField::make({20, 100, 300, 40});
    scrollView->addSubview(field);
    for (auto mode : {UIScrollViewKeyboardDismissMode::none, UIScrollViewKeyboardDismissMode::onDrag}) {
        scrollView->keyboardDismissMode = mode;
        // After the first mode the field still has the focus, so on the second pass this must also
        // succeed for a field that is already first responder.
        ASSERT_TRUE(field->becomeFirstResponder());
        slowDrag({{200, 600}, {200, 580}, {200, 500}});
        EXPECT_EQ(field->isFirstResponder(), mode == UIScrollViewKeyboardDismissMode::none) << int(mode);
    }
    // Interactive: only a finger that drags down into the keyboard sends it away.
    scrollView->setContentOffset({0, 1000});
    scrollView->keyboardDismissMode = UIScrollViewKeyboardDismissMode::interactive;
    ASSERT_TRUE(field->becomeFirstResponder());
    const CGFloat keyboardTop = UIKeyboard::frameIn(*window).minY();
    // The two drags end 20 points above and 20 points below the keyboard's top edge, so the
    // finger's position decides and not the drag alone.
    slowDrag({{200, 200}, {200, 220}, {200, keyboardTop - 20}});
    EXPECT_TRUE(field->isFirstResponder()) << "above the keyboard it stays";
    slowDrag({{200, 200}, {200, 220}, {200, keyboardTop + 20}});
    EXPECT_FALSE(field->isFirstResponder());
}

// Adds a strip of four 390 point pages at y 200 to 400. It can scroll only sideways and the outer
// view only up and down, so there is no direction both could take.
struct NestedScroll : ::testing::Test, ScrollFixture {
    std::shared_ptr<UIScrollView> inner = UIScrollView::make({0, 200, 390, 200});
    NestedScroll() {
        inner->setContentSize({390 * 4, 200});
        scrollView->addSubview(inner);
        window->layoutIfNeeded();
    }
};

TEST_F(NestedScroll, TheInnerTakesSidewaysDragsAndTheOuterUpAndDown) {
    // Both drags start inside the inner view. The first sets off 20 points sideways and 2 down, so
    // the inner view wins and scrolls 280 − 100 = 180; the second sets off upwards and moves the
    // outer view by 360 − 180 = 180.
    slowDrag({{300, 300}, {280, 302}, {100, 305}});
    EXPECT_DOUBLE_EQ(inner->contentOffset().x, 180);
    EXPECT_EQ(scrollView->contentOffset().y, 0);

    slowDrag({{200, 380}, {202, 360}, {205, 180}});
    EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 180);
    EXPECT_DOUBLE_EQ(inner->contentOffset().x, 180);
}

TEST_F(NestedScroll, WheelEventsGoToTheScrollViewThatScrollsTheirWay) {
    auto wheel = [](CGFloat dx, CGFloat dy, UIScrollEventPhase phase = UIScrollEventPhase::changed) {
        UIScrollEvent event;
        event.phase = phase;
        event.delta = {dx, dy};
        return event;
    };
    // With no vertical range the inner view turns the gesture down by returning false, and its
    // offset isn't touched.
    EXPECT_FALSE(inner->handleScrollEvent(wheel(0, 40, UIScrollEventPhase::began)));
    EXPECT_TRUE(scrollView->handleScrollEvent(wheel(0, 40, UIScrollEventPhase::began)));
    EXPECT_EQ(scrollView->contentOffset().y, 40);
    EXPECT_TRUE(scrollView->isDragging());
    // 100 notches of 40 on top of the first would reach 4040, so the offset has to be held at
    // 2156.
    for (int notch = 0; notch < 100; ++notch) scrollView->handleScrollEvent(wheel(0, 40));
    EXPECT_EQ(scrollView->contentOffset().y, 3000 - 844) << "the wheel stops at the end, no overshoot";
    EXPECT_TRUE(scrollView->handleScrollEvent(wheel(0, 0, UIScrollEventPhase::ended)));
    time.run(foundation::seconds(1));
    EXPECT_EQ(scrollView->contentOffset().y, 3000 - 844);
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"willBeginDragging", "didScroll", "willEndDragging",
                                                          "didEndDragging"}));

    // The sideways part outweighs the 2 points down, so the inner view accepts the gesture even
    // though it is at its start and can't move further that way.
    EXPECT_TRUE(inner->handleScrollEvent(wheel(-30, 2, UIScrollEventPhase::began)));
    EXPECT_EQ(inner->contentOffset().x, 0) << "clamped at the start";
    inner->handleScrollEvent(wheel(250, 0));
    EXPECT_EQ(inner->contentOffset().x, 250);
    EXPECT_TRUE(inner->handleScrollEvent(wheel(0, 0, UIScrollEventPhase::ended)));
    EXPECT_FALSE(inner->handleScrollEvent(wheel(0, 0, UIScrollEventPhase::ended)))
        << "no wheel gesture to end";

    // A paging scroll view settles on the nearest page when the wheel comes to rest.
    inner->isPagingEnabled = true;
    // From 250 the wheel goes to 350, which is nearer to the page at 390 than to the one at 0.
    inner->handleScrollEvent(wheel(100, 0, UIScrollEventPhase::began));
    inner->handleScrollEvent(wheel(0, 0, UIScrollEventPhase::ended));
    time.run(foundation::seconds(2));
    EXPECT_NEAR(inner->contentOffset().x, 390, 1e-9);
}

}  // namespace
