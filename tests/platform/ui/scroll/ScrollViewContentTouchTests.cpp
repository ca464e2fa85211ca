/*
 * Checks when a scroll view passes a touch on to the content under the finger and when it takes
 * the touch back to scroll. Two subviews, a plain view and a control, log the touch phases they
 * hear while a scripted finger taps or drags in simulated time. Each test then compares the logs,
 * and for drags the content offset too. The logs live as long as the fixture, so they are cleared
 * before a new gesture is judged.
 */
#include <gtest/gtest.h>

#include "ScrollViewTestSupport.hpp"
#include "ui/UIControl.hpp"
#include "ui/UIPanGestureRecognizer.hpp"

namespace {

using namespace scrolltest;
using Phases = std::vector<std::string>;

// Content that writes down the touches it hears.
template <typename Base>
struct Listening : Base {
    Phases heard;
    using Base::Base;
    void touchesBegan(const UITouchSet&, const UIEvent&) override { heard.push_back("began"); }
    // A run of moves is logged once, so the expected lists don't depend on how many samples a drag
    // sends: the four moves of a held drag leave one "moved".
    void touchesMoved(const UITouchSet&, const UIEvent&) override {
        if (heard.empty() || heard.back() != "moved") heard.push_back("moved");
    }
    void touchesEnded(const UITouchSet&, const UIEvent&) override { heard.push_back("ended"); }
    void touchesCancelled(const UITouchSet&, const UIEvent&) override { heard.push_back("cancelled"); }
};

struct ContentTouches : ::testing::Test, ScrollFixture {
    std::shared_ptr<Listening<UIView>> plain = std::make_shared<Listening<UIView>>(CGRect{0, 300, 390, 200});
    std::shared_ptr<Listening<UIControl>> control =
        std::make_shared<Listening<UIControl>>(CGRect{0, 600, 390, 100});
    ContentTouches() {
        scrollView->addSubview(plain);
        scrollView->addSubview(control);
        window->layoutIfNeeded();
    }
    // Moves the finger up 120 points in four steps of 30. The first step only starts the drag and
    // the other three scroll, which is why the cases expect 90. The rest before lifting keeps the
    // release from throwing the content further.
    void dragFrom(CGPoint start, double holdFirst) {
        const auto finger = driver.down(start);
        driver.wait(holdFirst);
        for (int step = 1; step <= 4; ++step) {
            driver.wait(0.03);
            driver.move(finger, {start.x, start.y - 30 * step});
        }
        driver.wait(0.3);
        driver.up(finger, {start.x, start.y - 120});
    }
};

TEST_F(ContentTouches, ATapReachesTheContentAfterTheDelayOrOnLift) {
    driver.tap({200, 400});
    EXPECT_EQ(plain->heard, (Phases{"began", "ended"})) << "a quick tap arrives whole when the finger lifts";

    plain->heard.clear();
    const auto finger = driver.down({200, 400});
    // The two waits bracket the delay: nothing is heard after 0.05 seconds, and "began" has
    // arrived by 0.2.
    driver.wait(0.05);
    EXPECT_TRUE(plain->heard.empty()) << "held back for a moment";
    driver.wait(0.15);
    EXPECT_EQ(plain->heard, (Phases{"began"}));
    driver.up(finger, {200, 400});
    EXPECT_EQ(plain->heard, (Phases{"began", "ended"}));

    plain->heard.clear();
    scrollView->delaysContentTouches = false;
    const auto held = driver.down({200, 400});
    EXPECT_EQ(plain->heard, (Phases{"began"})) << "without the delay the content hears it at once";
    driver.up(held, {200, 400});  // no finger is left down for the next test
}

TEST_F(ContentTouches, DragsScrollUnlessAHeldControlKeepsTheTouch) {
    // A hold of 0.2 outlasts the delay, so the content has heard "began" before the finger moves.
    // The plain view then loses the touch to the scroll, while the control keeps it and the offset
    // stays 0.
    struct Case {
        const char* name;
        CGPoint start;
        double hold;
        CGFloat scrolled;
        Phases plainHears, controlHears;
    };
    for (const Case& c :
         {Case{"quick drag on a view", {200, 450}, 0, 90, {}, {}},
          Case{"held drag on a view", {200, 450}, 0.2, 90, {"began", "cancelled"}, {}},
          Case{"quick drag on a control", {200, 650}, 0, 90, {}, {}},
          Case{"held drag on a control", {200, 650}, 0.2, 0, {}, {"began", "moved", "ended"}}}) {
        // Start points are in window coordinates, so the offset must go back to 0 for each case.
        // With 90 left over, the plain view would span 210 to 410 and a touch at 450 would miss
        // it.
        scrollView->setContentOffset({0, 0});
        plain->heard.clear();
        control->heard.clear();
        dragFrom(c.start, c.hold);
        settle();
        EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, c.scrolled) << c.name;
        EXPECT_EQ(plain->heard, c.plainHears) << c.name;
        EXPECT_EQ(control->heard, c.controlHears) << c.name;
    }
    scrollView->setContentOffset({0, 0});
    // Repeats the held drag on the plain view, which scrolled 90 above. Now the view hears the
    // touch through to "ended" and the offset stays 0.
    scrollView->canCancelContentTouches = false;
    plain->heard.clear();
    dragFrom({200, 450}, 0.2);
    EXPECT_EQ(scrollView->contentOffset().y, 0) << "content that heard the touch keeps it";
    EXPECT_EQ(plain->heard, (Phases{"began", "moved", "ended"}));
}

}  // namespace
