/*
 * Runs the smooth scroll to the top on manually advanced time and samples the offset during the
 * movement, at its end and afterwards. Each call starts from the view's current offset, and a
 * later call replaces the one in progress.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Core/SmoothScroll/ScrollDisplayLinkObject.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIScrollView.hpp"

namespace {

using namespace std::chrono_literals;
using namespace zova;

struct ScrollToTopTest : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIScrollView> scrollView =
        std::make_shared<ui::UIScrollView>(ui::CGRect{0, 0, 390, 600});

    ScrollToTopTest() {
        scrollView->setContentSize({390, 3000});
        // The top inset of 20 puts the resting position at -20, so a scroll that aimed at 0 would
        // fail.
        scrollView->setContentInset({20, 0, 0, 0});
    }
    ui::CGFloat y() const { return scrollView->contentOffset().y; }
};

TEST_F(ScrollToTopTest, TheOffsetMovesToTheTopOverAThirdOfASecond) {
    scrollView->setContentOffset({0, 900});
    scrollToTopSmoothly(scrollView);
    time.run(150ms);
    EXPECT_GT(y(), 300) << "about half way";
    EXPECT_LT(y(), 600);
    time.run(200ms);
    EXPECT_EQ(y(), -20) << "at the top, above the inset";

    // Already at the top: it stays there and is done after the same time.
    scrollToTopSmoothly(scrollView);
    time.run(100ms);
    EXPECT_EQ(y(), -20);
    time.run(300ms);
    scrollView->setContentOffset({0, 400});
    time.run(100ms);
    EXPECT_EQ(y(), 400) << "nothing is moving the offset any more";
}

TEST_F(ScrollToTopTest, ASecondCallTakesOverAndAReleasedScrollViewEndsQuietly) {
    scrollView->setContentOffset({0, 2000});
    scrollToTopSmoothly(scrollView);
    time.run(100ms);
    scrollView->setContentOffset({0, 300});
    scrollToTopSmoothly(scrollView);
    time.run(40ms);
    EXPECT_LT(y(), 300) << "the new scroll starts from where the view is, and only it moves the view";
    EXPECT_GT(y(), 200);
    time.run(400ms);
    EXPECT_EQ(y(), -20);

    scrollView->setContentOffset({0, 800});
    scrollToTopSmoothly(scrollView);
    time.run(50ms);
    // Drops the fixture's reference in mid-scroll. Nothing is asserted afterwards: the test passes
    // if the remaining time runs without touching the destroyed view.
    scrollView.reset();
    time.run(500ms);
}

}  // namespace
