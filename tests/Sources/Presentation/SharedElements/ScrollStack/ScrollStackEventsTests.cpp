/*
 * Checks what a scroll stack reports to its delegate and to row controllers while rows scroll,
 * hide and animate. A journal delegate turns visibility callbacks into strings, and a ten-row
 * fixture scrolls to offsets whose visible rows can be worked out by hand. The animator tests
 * advance the fixture's clock in steps, so they can assert both sides of the moment a callback
 * fires. Scroll targets are checked as plain arithmetic, with no delegate attached.
 */
#include <gtest/gtest.h>

#include "ScrollStackFixture.hpp"

namespace zova {
namespace {

using scrollstacktest::Box;
using scrollstacktest::StackFixture;
using Visibility = ScrollStackRowVisibility;
using namespace std::chrono_literals;

// Writes down the rows shown and hidden, and counts layout passes.
class Journal : public ScrollStackControllerDelegate {
public:
    std::vector<std::string> events;
    int layouts = 0;
    void didScrollStack(ScrollStack&, ui::CGPoint) override {}
    // The state is written as its integer value, so hide() and show() below must build exactly the
    // same text; a change of format here has to be made there too.
    void didShowRow(ScrollStack&, ScrollStackRow&, std::size_t index, Visibility v) override {
        events.push_back("show " + std::to_string(index) + " " + std::to_string(int(v)));
    }
    void didHideRow(ScrollStack&, ScrollStackRow&, std::size_t index, Visibility v) override {
        events.push_back("hide " + std::to_string(index) + " " + std::to_string(int(v)));
    }
    void didUpdateStackLayout(ScrollStack&) override { ++layouts; }
    void didChangeStackContentSize(ScrollStack&, ui::CGSize, ui::CGSize) override {}
};

std::string hide(std::size_t i, Visibility v) {
    return "hide " + std::to_string(i) + " " + std::to_string(int(v));
}
std::string show(std::size_t i, Visibility v) {
    return "show " + std::to_string(i) + " " + std::to_string(int(v));
}

// Ten rows of 100 (76 of content and the margins) in a 600-point stack.
struct EventsFixture : StackFixture {
    // The stack's `delegate` can expire, so it does not keep the journal alive; this member does,
    // for the life of the fixture.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    EventsFixture() {
        stack->addRows(boxes({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 76));
        settle();
        // Attached after the rows have settled, so their first layout leaves nothing in the
        // journal.
        stack->setStackDelegate(journal);
    }
    void scrollTo(ui::CGFloat y) {
        stack->setContentOffset({0, y});
        settle();
    }
};

TEST(ScrollStackEventsTest, RowsReportOnlyTheTransitionsThatMatter) {
    EventsFixture f;
    f.scrollTo(0);  // the first dispatch only records
    EXPECT_TRUE(f.journal->events.empty());
    f.scrollTo(50);  // row 0 entire → partial: nothing; row 6 offscreen → partial: shown
    EXPECT_EQ(f.journal->events, (std::vector<std::string>{show(6, Visibility::partial)}));
    f.journal->events.clear();
    // The view spans 150 to 750. Row 1 (100 to 200) turns partial and row 6 (600 to 700) turns
    // entire, and neither change is reported.
    f.scrollTo(150);  // row 0 partial → offscreen; row 7 arrives
    EXPECT_EQ(f.journal->events,
              (std::vector<std::string>{hide(0, Visibility::offscreen), show(7, Visibility::partial)}));
    f.journal->events.clear();
    // The view spans 400 to 1000, the end of the content. Row 1 was partial before the jump, so
    // its exit is reported, while row 7 going from partial to entire is not.
    f.scrollTo(400);  // a jump: rows 8 and 9 arrive entire, unreported; rows 2 and 3 leave entire
    EXPECT_EQ(f.journal->events, (std::vector<std::string>{hide(1, Visibility::offscreen)}));
    EXPECT_EQ(f.stack->isRowVisible(9), Visibility::entire);
    f.journal->events.clear();

    // Hiding sends nothing by itself; the report waits for the next scroll. Without row 8 the
    // content is 900 tall, which makes 300 the furthest offset in a 600-point stack.
    f.stack->setRowHidden(8, true, false);
    EXPECT_TRUE(f.journal->events.empty());
    f.scrollTo(300);
    // Searched for rather than compared as a whole list, so events from other rows cannot fail
    // this check.
    EXPECT_NE(std::find(f.journal->events.begin(), f.journal->events.end(), hide(8, Visibility::hidden)),
              f.journal->events.end());
}

// Two rows are laid out first, yet the cached size is still zero because no delegate was set. Once
// there is one, the next settled layout counts in the journal and brings the cache level with the
// real content size.
TEST(ScrollStackEventsTest, WithoutADelegateNothingIsSentAndTheCachedSizeStays) {
    StackFixture f;
    auto journal = std::make_shared<Journal>();
    f.stack->addRows(f.boxes({"0", "1"}));
    f.settle();
    EXPECT_EQ(f.stack->cachedContentSize(), (ui::CGSize{0, 0}));
    EXPECT_TRUE(f.stack->delegate.expired());
    f.stack->setStackDelegate(journal);
    EXPECT_FALSE(f.stack->delegate.expired());
    f.stack->addRow(Box::make("2"));
    f.settle();
    EXPECT_GT(journal->layouts, 0);
    EXPECT_EQ(f.stack->cachedContentSize(), f.stack->contentSize());
}

// The target frame runs from 1000 to 1100 in a 600-point view. Initial puts its top at the view's
// top (1000), final its bottom at the view's bottom (1100 - 600 = 500), and middle centres it
// (1000 - (600 - 100) / 2 = 750). With 1200 of content the offset cannot pass 1200 - 600 = 600, so
// initial is clamped there.
TEST(ScrollStackEventsTest, ScrollPositionsPlaceTheRowAndClampToTheContent) {
    struct Case {
        ScrollStack::ScrollPosition position;
        ui::CGFloat content;
        ui::CGFloat expected;
    };
    const Case cases[] = {
        {ScrollStack::ScrollPosition::middle, 3000, 750},   {ScrollStack::ScrollPosition::final, 3000, 500},
        {ScrollStack::ScrollPosition::initial, 3000, 1000}, {ScrollStack::ScrollPosition::initial, 1200, 600},
        {ScrollStack::ScrollPosition::final, 3000, 500},
    };
    for (const auto& c : cases) {
        StackFixture f;
        f.stack->setContentSize({390, c.content});
        EXPECT_EQ(f.stack->adjustedOffsetForFrame({{0, 1000}, {390, 100}}, c.position).y, c.expected);
    }
    StackFixture f;
    // The top of the content lies above zero when there is a top inset, so scrolling to the top
    // ends at -20 and not at 0.
    f.stack->setContentInset({20, 0, 0, 0});
    f.stack->scrollToTop(false);
    EXPECT_EQ(f.stack->contentOffset(), (ui::CGPoint{0, -20}));
}

// A controller that animates itself for 0.8 s and notes the transition calls.
class Animated : public ui::UIViewController, public ScrollStackRowAnimatable {
public:
    std::vector<std::string> calls;
    // The first value is the duration in seconds and the third the share of it after which the
    // fraction callback fires, as the timings in the test below rely on.
    ScrollStackAnimationInfo animationInfo() const override { return {0.8, 0, 0.25, 0.8}; }
    void willBeginAnimationTransition(bool toHide) override {
        calls.push_back(toHide ? "will hide" : "will show");
    }
    void didEndAnimationTransition(bool toHide) override {
        calls.push_back(toHide ? "did hide" : "did show");
    }
    void animateTransition(bool toHide) override {
        calls.push_back(toHide ? "animate hide" : "animate show");
    }
};

TEST(ScrollStackAnimatorTest, AChoreographedHideRunsTheControllerThenCollapsesTheRow) {
    StackFixture f;
    auto controller = std::make_shared<Animated>();
    f.stack->addRow(controller);
    f.settle();
    bool fraction = false;
    // Left empty until the completion runs, which tells "not called yet" apart from "called with
    // false".
    std::optional<bool> finished;
    f.stack->setRowHidden(
        0, true, true, true, true, [&] { fraction = true; }, [&](bool end) { finished = end; });
    f.time.run(150ms);
    EXPECT_FALSE(fraction);
    f.time.run(100ms);  // 0.8 × 0.25 = 0.2 s
    EXPECT_TRUE(fraction);
    // At 250 ms the fraction callback has fired but the row still counts as shown. It is hidden by
    // 950 ms, after the controller's own 0.8 s animation.
    EXPECT_FALSE(f.stack->isRowHidden(0));
    f.time.run(700ms);
    EXPECT_EQ(finished, true);
    EXPECT_TRUE(f.stack->isRowHidden(0));
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"will hide", "animate hide", "did hide"}));
}

TEST(ScrollStackAnimatorTest, PlainRowsAndNoChangesCompleteAsTheyShould) {
    StackFixture f;
    f.stack->addRow(Box::make("A"));
    auto controller = std::make_shared<Animated>();
    f.stack->addRow(controller);
    std::vector<bool> results;
    auto note = [&](bool r) { results.push_back(r); };
    // These three calls complete before they return, since the results are read without advancing
    // the clock. A missing index gives false; a row already in the requested state gives true, and
    // when animated it leaves the controller uncalled.
    f.stack->setRowHidden(7, true, true, false, false, nullptr, note);    // no such row
    f.stack->setRowHidden(1, false, true, false, false, nullptr, note);   // already shown
    f.stack->setRowHidden(1, false, false, false, false, nullptr, note);  // plain: tells the controller
    EXPECT_EQ(results, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"did show"}));

    bool fraction = false;
    f.stack->setRowHidden(
        0, true, true, false, false, [&] { fraction = true; }, note);
    // A plain row takes a 0.25 s animation, so the checks at 50 ms and 70 ms sit on either side of
    // the 62.5 ms mark.
    f.time.run(50ms);
    EXPECT_FALSE(fraction);
    f.time.run(20ms);  // 0.25 × 0.25 = 0.0625 s
    EXPECT_TRUE(fraction);
    f.time.run(300ms);
    EXPECT_TRUE(f.stack->isRowHidden(0));
    EXPECT_EQ(results.back(), true);
}

}  // namespace
}  // namespace zova
