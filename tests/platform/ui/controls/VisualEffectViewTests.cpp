// When an effect view captures its backdrop again: after each kind of change behind it, when
// it is shown again after a change it could not see, and not after changes elsewhere.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testsupport/ManualTime.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIVisualEffectView.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;

// Each colour fills one channel only, so comparing red with blue in a blurred pixel tells which
// one lies behind.
const UIColor red{1, 0, 0, 1};
const UIColor blue{0, 0, 1, 1};

// A red card with a red child behind an effect view that covers part of both.
struct BackdropFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<UIView> card = UIView::make({50, 50, 300, 200});
    // Same size as the card and laid over all of it, so recolouring the card alone would not show;
    // changes of colour must reach the child.
    std::shared_ptr<UIView> child = UIView::make({0, 0, 300, 200});
    // Holds the effect view apart from the card, so hiding or fading it affects the effect view
    // without changing the backdrop.
    std::shared_ptr<UIView> container = UIView::make({0, 0, 390, 844});
    std::shared_ptr<UIVisualEffectView> effect =
        UIVisualEffectView::make(UIBlurEffect::make(UIBlurEffect::Style::systemUltraThinMaterialDark));

    // The card is added before the container and therefore lies behind the effect view. Actions
    // are off so that no implicit animation is still running at the first capture.
    BackdropFixture() {
        CATransaction::begin();
        CATransaction::setDisableActions(true);
        card->setBackgroundColor(red);
        child->setBackgroundColor(red);
        card->addSubview(child);
        window->addSubview(card);
        // In window points this spans x 100 to 300 and y 100 to 200, inside the card's 50 to 350
        // and 50 to 250. The sampled centre, (200, 150), is well away from the card's edges.
        effect->setFrame({100, 100, 200, 100});
        container->addSubview(effect);
        window->addSubview(container);
        CATransaction::commit();
        turn();
        effect->updateBackdrop();  // captured with everything drawn once, as after a first frame
    }

    // A run-loop turn (effect views refresh in it), then a frame drawn as a host draws one.
    void turn() {
        time.runUntilIdle();
        auto frame = CGContext::bitmap(390, 844, 1);
        // The bitmap is thrown away; drawing the layers is what counts.
        window->layer()->render(*frame);
    }

    // The captured backdrop's centre.
    CGColor centre() const {
        const auto& contents = effect->layer()->contents();
        // With no capture both channels are 0, so a check that red exceeds blue fails instead of
        // reading a missing image.
        if (!contents) return CGColor::clear();
        return contents->pixel(contents->width() / 2, contents->height() / 2);
    }

    // Changes made inside take their final values at once, so the next turn sees the finished
    // state and not a step of an animation.
    static void withoutAnimation(const std::function<void()>& change) {
        CATransaction::begin();
        CATransaction::setDisableActions(true);
        change();
        CATransaction::commit();
    }
};

TEST_F(BackdropFixture, CapturesAgainAfterEachKindOfChangeBehind) {
    struct Case {
        std::string name;
        std::function<void(BackdropFixture&)> change;
    };
    const std::vector<Case> cases = {
        {"the card recoloured",
         [](BackdropFixture& f) {
             f.card->setBackgroundColor(blue);
             f.child->setBackgroundColor(blue);
         }},
        {"only a sublayer behind recoloured", [](BackdropFixture& f) { f.child->setBackgroundColor(blue); }},
        {"the card moved away",
         [](BackdropFixture& f) {
             // At y 500 the card is wholly below the effect view, which ends at y 200.
             f.card->setFrame({50, 500, 300, 200});
         }},
        {"the card hidden", [](BackdropFixture& f) { f.card->setHidden(true); }},
        {"the card faded", [](BackdropFixture& f) { f.card->setAlpha(0.2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackdropFixture& f = *this;
        // All cases share one fixture, so every property a case may alter is put back first. The
        // turn that follows captures red again, giving a fresh reference for this case.
        withoutAnimation([&] {
            f.card->setHidden(false);
            f.card->setAlpha(1);
            f.card->setFrame({50, 50, 300, 200});
            f.card->setBackgroundColor(red);
            f.child->setBackgroundColor(red);
        });
        turn();
        const CGColor before = centre();
        ASSERT_GT(before.red, before.blue) << "red lies behind";
        withoutAnimation([&] { c.change(f); });
        turn();
        const CGColor after = centre();
        // The margin of 0.05 keeps a tiny difference from passing as a change. Red need not
        // vanish: a card at alpha 0.2 still shows faintly.
        EXPECT_LT(after.red, before.red - 0.05) << "the red behind is gone or fainter";
    }
}

TEST_F(BackdropFixture, FollowsAnAnimationBehindFrameByFrame) {
    // The samples fall at 0.25, 0.75 and 1.25 seconds of a one-second fade, the last after its
    // end. No turn() is called, so the refreshes must come from running the clock.
    UIView::animate(1.0, [&] { card->setAlpha(0); });
    time.run(foundation::seconds(0.25));
    const CGColor early = centre();
    time.run(foundation::seconds(0.5));
    const CGColor late = centre();
    EXPECT_LT(late.red, early.red - 0.02) << "the fading card shows fainter as it fades";
    time.run(foundation::seconds(0.5));
    EXPECT_LT(centre().red, late.red);
}

TEST_F(BackdropFixture, KeepsItsCaptureWhenOnlyThingsElsewhereChange) {
    // A copy, not a reference, so the earlier capture stays available for comparison after later
    // turns.
    const auto captured = effect->layer()->contents();
    ASSERT_TRUE(captured.has_value());
    auto above = UIView::make({0, 0, 50, 50});
    withoutAnimation([&] {
        // Added after the effect view in the same container, so it is drawn later. Its frames also
        // stay within 50 points of the corner, clear of the effect view's start at 100.
        container->addSubview(above);  // above the effect view, not behind it
        above->setBackgroundColor(blue);
    });
    turn();
    withoutAnimation([&] { above->setFrame({10, 10, 40, 40}); });
    turn();
    EXPECT_TRUE(effect->layer()->contents() == captured) << "nothing behind changed: the same capture";
}

TEST_F(BackdropFixture, ShowsWhatLiesBehindNowWhenItIsShownAgain) {
    struct Case {
        std::string name;
        std::function<void(BackdropFixture&, bool)> setShown;
    };
    const std::vector<Case> cases = {
        {"the effect view hidden", [](BackdropFixture& f, bool shown) { f.effect->setHidden(!shown); }},
        {"its superview hidden", [](BackdropFixture& f, bool shown) { f.container->setHidden(!shown); }},
        {"its superview transparent",
         [](BackdropFixture& f, bool shown) { f.container->setAlpha(shown ? 1 : 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackdropFixture& f = *this;
        withoutAnimation([&] { f.card->setBackgroundColor(red), f.child->setBackgroundColor(red); });
        turn();
        ASSERT_GT(centre().red, centre().blue);
        // Hiding, recolouring and showing each get a turn of their own. If they shared one, the
        // refresh could see the blue and the shown view together, and the test would not cover a
        // change made while hidden.
        withoutAnimation([&] { c.setShown(f, false); });
        turn();
        withoutAnimation([&] { f.card->setBackgroundColor(blue), f.child->setBackgroundColor(blue); });
        turn();
        withoutAnimation([&] { c.setShown(f, true); });
        turn();
        const CGColor shown = centre();
        // A capture kept from before the hiding would still be red here.
        EXPECT_GT(shown.blue, shown.red) << "the blue that came while it was not seen";
    }
}

}  // namespace
