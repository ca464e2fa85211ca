/*
 * Runs whole openings and closings of a screen through the real presentation calls and checks the
 * picture, the card's alpha, the hooks and the cleanup. A test opens, steps the clock to a moment
 * of interest, reads the presentation layer for what is shown and the view for what has been set,
 * then runs on past the end. The shared pattern is that the card stays hidden from the start of
 * its opening until its close has ended, and that the screen's view ends without transform,
 * rounding or clipping. Interrupted transitions and cards without a frame are held to the same end
 * state.
 */
#include <gtest/gtest.h>

#include "CardExpansionFixture.hpp"
#include "Transitions/CardExpansion/CardExpandGeometry.hpp"

namespace {

using namespace cardexpansiontest;
using zova::CardExpandGeometry;

// Wider than rounding alone would need, as frames are read 1 ms into an animation, when they have
// already moved a little.
constexpr double tolerance = 0.05;
const ui::CGRect screenFrame{0, 0, 390, 844};

// GoogleTest builds a new object for each test, so the clock, app, card and journal start fresh
// every time. Within one test they are shared by the loops.
struct CardExpansionTest : ::testing::Test, CardExpansionFixture {
    const std::shared_ptr<ui::UIView>& shown() { return stack->view(); }
    // What is left in the window besides the root screen's view.
    std::size_t leftovers() const {
        std::size_t count = 0;
        // Compares direct subviews by identity, so a transition container or backdrop left behind
        // in the window is counted.
        for (const auto& view : window->subviews())
            if (view != root->view()) ++count;
        return count;
    }
    void expectAtRest(const std::string& label) {
        // Reads the view's own values rather than the presentation, so anything the transition set
        // and did not reset is found even when it cannot be seen.
        EXPECT_TRUE(shown()->transform().isIdentity()) << label;
        EXPECT_EQ(shown()->layer()->cornerRadius(), 0) << label;
        EXPECT_FALSE(shown()->clipsToBounds()) << label;
        EXPECT_EQ(shown()->alpha(), 1) << label;
    }
};

void expectNear(const ui::CGRect& actual, const ui::CGRect& expected, const std::string& label) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, tolerance) << label;
    EXPECT_NEAR(actual.origin.y, expected.origin.y, tolerance) << label;
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance) << label;
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance) << label;
}

TEST_F(CardExpansionTest, OpeningGrowsTheScreenOutOfTheCard) {
    const auto shape = CardExpandGeometry::make(cardFrame, screenFrame.size.width);
    open();
    time.run(1ms);
    expectNear(shownFrame(*shown()), cardFrame, "at the start");
    EXPECT_NEAR(shownCornerRadius(*shown()), shape.smallCornerRadius, tolerance);
    EXPECT_TRUE(shown()->clipsToBounds());
    EXPECT_EQ(card->cardAlpha.get(), 0);
    ui::CGFloat lastWidth = cardFrame.size.width;
    // Samples at about 150 and 300 ms. The width has to grow from one to the next but may
    // overshoot the screen by 5 percent, up to 409.5 points, which leaves room for a spring. The
    // top edge must already be above the card's 300.
    for (auto step : {150ms, 150ms}) {
        time.run(step);
        const auto frame = shownFrame(*shown());
        EXPECT_GT(frame.size.width, lastWidth);
        EXPECT_LT(frame.size.width, screenFrame.size.width * 1.05);
        EXPECT_LT(frame.origin.y, cardFrame.origin.y);
        lastWidth = frame.size.width;
    }
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), stack);
    expectNear(shownFrame(*shown()), screenFrame, "at the end");
    expectAtRest("opened");
    EXPECT_FALSE(shown()->isHidden());
    // The card stays hidden while its screen is open, so that the close can bring it back at the
    // end.
    EXPECT_EQ(card->cardAlpha.get(), 0);
}

TEST_F(CardExpansionTest, ClosingShrinksTheScreenOntoWhereTheCardIsNow) {
    open();
    time.run(2s);
    screen->scroll->setContentOffset({0, 500});
    // The card moved while its screen was open (its page scrolled).
    const ui::CGRect moved{20, 120, 160, 200};
    card->cardFrameInWindow.set(moved);
    const auto shape = CardExpandGeometry::make(moved, screenFrame.size.width);
    // Read before the close begins, while the bar still insets the scroll view. Scrolled to the
    // top means an offset of minus this inset, not 0.
    const auto topInset = screen->scroll->adjustedContentInset().top;
    close();
    time.run(1ms);
    expectNear(shownFrame(*shown()), screenFrame, "at the start");
    EXPECT_NEAR(shownCornerRadius(*shown()), 40, tolerance);
    // One millisecond in, the view already holds its final transform while the presentation above
    // still shows the full screen. This compares the target exactly, without waiting for the
    // animation.
    EXPECT_EQ(shown()->transform(), shape.closingTransform(shown()->bounds()));
    EXPECT_EQ(card->cardAlpha.get(), 0);
    time.run(300ms);
    EXPECT_LT(shownFrame(*shown()).size.width, screenFrame.size.width);
    // The lower bound allows a slight undershoot of the card's 160 points, down to 152.
    EXPECT_GT(shownFrame(*shown()).size.width, moved.size.width * 0.95);
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(card->cardAlpha.get(), 1);
    EXPECT_TRUE(shown()->isHidden());
    expectAtRest("closed");
    // Back at the top it showed under the bar when the close began.
    EXPECT_NEAR(screen->scroll->contentOffset().y, -topInset, tolerance);
    EXPECT_EQ(leftovers(), 0u);
}

TEST_F(CardExpansionTest, HooksRunInOrderWithTheCardsShape) {
    // The card does not move in this test, so both prepare hooks must report the same ratio and
    // radius.
    const auto shape = CardExpandGeometry::make(cardFrame, screenFrame.size.width);
    open();
    time.run(2s);
    close();
    time.run(2s);
    const Journal expected{
        format("prepareCardPresentation", shape.aspectRatio, shape.smallCornerRadius, 0.75),
        "animateCardPresentation",
        "finishCardPresentation",
        format("prepareCardDismissal", shape.aspectRatio, shape.smallCornerRadius, 0.75),
        "animateCardDismissal",
        "finishCardDismissal",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(card->cardAlpha.get(), 1);
}

TEST_F(CardExpansionTest, ScreensWithoutHooksAnimateAllTheSame) {
    // The first and third cases do contain a HookedScreen, yet the journal must stay empty:
    // presented bare, or second in a stack, it is not called. In the other tests the hooks reach
    // it as the first screen of a presented stack.
    const struct {
        const char* name;
        std::function<std::shared_ptr<ui::UIViewController>()> make;
    } cases[] = {
        {"the set screen bare", [this] { return std::make_shared<HookedScreen>(journal); }},
        {"a stack of a screen without hooks",
         [] { return ui::UINavigationController::make(std::make_shared<ui::UIViewController>()); }},
        {"a stack with the hooked screen second",
         [this] {
             auto nav = ui::UINavigationController::make(std::make_shared<ui::UIViewController>());
             nav->pushViewController(std::make_shared<HookedScreen>(journal), false);
             return nav;
         }},
    };
    // The controllers are made inside the loop, so each case presents a new one. The journal is
    // not cleared between cases, so a hook call in one case would fail the later ones too.
    for (const auto& c : cases) {
        auto presented = c.make();
        open(presented);
        time.run(1ms);
        expectNear(shownFrame(*presented->view()), cardFrame, c.name);
        time.run(2s);
        EXPECT_EQ(root->presentedViewController(), presented) << c.name;
        close();
        time.run(2s);
        EXPECT_EQ(root->presentedViewController(), nullptr) << c.name;
        EXPECT_EQ(card->cardAlpha.get(), 1) << c.name;
        EXPECT_TRUE(journal.empty()) << c.name;
        EXPECT_EQ(leftovers(), 0u) << c.name;
    }
}

TEST_F(CardExpansionTest, EachScreenClosesOntoTheCardItWasOpenedFrom) {
    open();
    time.run(2s);
    // A second card opened through the same delegate, its screen over the first.
    auto other = zova::CardExpandInfo::make();
    other->cardFrameInWindow.set({200, 100, 100, 100});
    auto second = ui::UINavigationController::make(std::make_shared<ui::UIViewController>());
    transitions->cardExpandInfo = other;
    second->modalPresentationStyle = ui::UIModalPresentationStyle::custom;
    second->transitioningDelegate = transitions;
    // Presented from the stack, since root already has the stack presented. That is why the steps
    // of open() are repeated here rather than called.
    stack->present(second, true, nullptr);
    time.run(2s);
    ASSERT_EQ(stack->presentedViewController(), second);
    EXPECT_EQ(other->cardAlpha.get(), 0);
    second->dismiss(true, nullptr);
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), stack);
    EXPECT_EQ(stack->presentedViewController(), nullptr);
    EXPECT_EQ(other->cardAlpha.get(), 1);
    // Closing the second screen must bring back its own card alone; the first is still covered by
    // its open screen.
    EXPECT_EQ(card->cardAlpha.get(), 0);
    close();
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(card->cardAlpha.get(), 1);
}

TEST_F(CardExpansionTest, ACloseAskedDuringTheOpeningRunsAfterIt) {
    open();
    time.run(200ms);
    // At 200 ms the opening has 0.55 s left. The close waits for it and then takes 0.75 s, so both
    // are over after about 1.3 s of the 3 s run.
    close();
    time.run(3s);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // Three hooks from the opening and three from the close: the early request neither cuts the
    // opening short nor drops its finish hook.
    EXPECT_EQ(journal.size(), 6u);
    EXPECT_EQ(journal.back(), "finishCardDismissal");
    EXPECT_EQ(card->cardAlpha.get(), 1);
    expectAtRest("closed");
    EXPECT_EQ(leftovers(), 0u);
}

TEST_F(CardExpansionTest, AViewRemovedMidwayStillEndsTheTransition) {
    open();
    time.run(200ms);
    // Taking the view out of the window interrupts its animation. The transition must still
    // complete, or root would stay stuck in the middle of presenting and the close below could not
    // run.
    shown()->removeFromSuperview();
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), stack);
    expectAtRest("opened");
    EXPECT_EQ(journal.back(), "finishCardPresentation");
    close();
    time.run(300ms);
    shown()->removeFromSuperview();
    time.run(2s);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(card->cardAlpha.get(), 1);
    EXPECT_EQ(leftovers(), 0u);
}

TEST_F(CardExpansionTest, ACardWithoutAPlaceFadesTheScreenInstead) {
    const struct {
        const char* name;
        bool withCardState;
    } cases[] = {{"no card state", false}, {"the card gone before the close", true}};
    for (const auto& c : cases) {
        // Set again in each round, because the second case empties the frame before its close.
        card->cardFrameInWindow.set(cardFrame);
        open(stack, c.withCardState ? card : nullptr);
        time.run(300ms);
        if (!c.withCardState) {
            // A fade leaves the frame at full size and moves the opacity alone, so 300 ms in it
            // lies strictly between 0 and 1. The other case has a usable frame here and opens with
            // the normal growth, so it is not checked.
            expectNear(shownFrame(*shown()), screenFrame, c.name);
            EXPECT_GT(shown()->layer()->presentation()->opacity(), 0) << c.name;
            EXPECT_LT(shown()->layer()->presentation()->opacity(), 1) << c.name;
        }
        time.run(2s);
        EXPECT_EQ(root->presentedViewController(), stack) << c.name;
        // An empty frame has no width, so the shape cannot morph and the close falls back to
        // fading, even though the opening grew out of the card.
        if (c.withCardState) card->cardFrameInWindow.set({});
        close();
        time.run(300ms);
        expectNear(shownFrame(*shown()), screenFrame, c.name);
        EXPECT_LT(shown()->layer()->presentation()->opacity(), 1) << c.name;
        time.run(2s);
        EXPECT_EQ(root->presentedViewController(), nullptr) << c.name;
        EXPECT_EQ(card->cardAlpha.get(), 1) << c.name;
        expectAtRest(c.name);
        EXPECT_EQ(leftovers(), 0u) << c.name;
    }
}

}  // namespace
