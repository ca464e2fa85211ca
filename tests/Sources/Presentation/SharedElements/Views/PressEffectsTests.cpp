/*
 * Checks the press effect on plain views: the recognizers that detect a press, the callbacks they
 * lead to and the scale animation. `PressFixture` provides a view at a known place and a journal
 * to which the callbacks append, so a test can compare the order of events. Fingers move in window
 * coordinates, and time passes when a test runs it, which allows a look at the animation halfway.
 * Some tests skip the highlighting layer and attach a recognizer or start the animation directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "Presentation/SharedElements/PressEffects/HighlightingGestureRecognizer.hpp"
#include "Presentation/SharedElements/PressEffects/HighlightingNonScrollableGestureRecognizer.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/PressEffects/TouchDownRecognizer.hpp"
#include "ui/UIButton.hpp"
#include "ui/UITapGestureRecognizer.hpp"

namespace zova {
namespace {

using kittest::KitFixture;
using State = ui::UIGestureRecognizerState;

// A 100 × 60 view at (50, 200) in the test window, with its press journal.
struct PressFixture : KitFixture {
    std::shared_ptr<ui::UIView> view = ui::UIView::make({{50, 200}, {100, 60}});
    std::vector<std::string> journal;

    PressFixture() {
        root()->addSubview(view);
        settle();
    }
    // The callbacks capture the fixture by `this`, so it must stay in place and outlive the
    // touches that lead to them.
    PressStateAnimatable::Callbacks noting() {
        return {.onBegan = [this](ui::UIGestureRecognizer&) { journal.push_back("began"); },
                .onEnded = [this](ui::UIGestureRecognizer&) { journal.push_back("ended"); },
                .onCancelled = [this](ui::UIGestureRecognizer&) { journal.push_back("cancelled"); }};
    }
    // The horizontal scale the view shows now.
    ui::CGFloat shownScale() const { return view->layer()->presentation()->transform().m11; }
    // Gives 0 when no animation is attached under the key "scale", so a missing animation and one
    // without length look alike.
    double pressAnimationDuration() const {
        const auto animation = view->layer()->animation("scale");
        return animation ? animation->duration : 0;
    }
};

TEST(PressStateAnimatableTest, AttachingReplacesOnlyTheHighlightGestureAndRemovalOnlyHighlighting) {
    PressFixture f;
    ui::addGestureRecognizer(f.view, std::make_shared<ui::UITapGestureRecognizer>());
    PressStateAnimatable::addHighlightingGesture(f.view);
    // The second call takes the place of the first one's recognizer, while the tap recognizer
    // added earlier stays. That leaves two, with the tap still at index 0.
    PressStateAnimatable::addHighlightingGesture(f.view, GestureRecognizerType::nonScrollable);
    auto recognizers = ui::gestureRecognizers(*f.view);
    ASSERT_EQ(recognizers.size(), 2u);
    EXPECT_NE(dynamic_cast<ui::UITapGestureRecognizer*>(recognizers[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<HighlightingNonScrollableGestureRecognizer*>(recognizers[1].get()), nullptr);
    // The view goes on receiving its touches while the press is recognised.
    EXPECT_FALSE(recognizers[1]->cancelsTouchesInView);

    PressStateAnimatable::removeHighlighting(f.view);
    recognizers = ui::gestureRecognizers(*f.view);
    ASSERT_EQ(recognizers.size(), 1u);
    EXPECT_NE(dynamic_cast<ui::UITapGestureRecognizer*>(recognizers[0].get()), nullptr);
    // Reports whether something was removed; here nothing is left to remove.
    EXPECT_FALSE(PressStateAnimatable::removeGestureRecognizers<HighlightingGestureRecognizer>(*f.view));
}

TEST(PressStateAnimatableTest, PressInsideShrinksAndActsOnLiftOutsideRestoresWithoutActing) {
    struct Case {
        GestureRecognizerType mode;
        ui::CGPoint liftAt;
        std::vector<std::string> journal;
    };
    // Presses start at the view's centre, (100, 230), and the view spans x 50 to 150, so a lift at
    // x 300 is outside. The last case stays inside, at y 250 of 260, and is cancelled for its 20
    // vertical points alone.
    const Case cases[] = {
        {GestureRecognizerType::default_, {100, 230}, {"began", "ended"}},
        {GestureRecognizerType::button, {100, 230}, {"began", "ended"}},
        {GestureRecognizerType::nonScrollable, {100, 230}, {"began", "ended"}},
        {GestureRecognizerType::default_, {300, 230}, {"began", "cancelled"}},
        {GestureRecognizerType::button, {300, 230}, {"began", "cancelled"}},
        // Sideways is not a scroll: the non-scrollable press still ends.
        {GestureRecognizerType::nonScrollable, {130, 235}, {"began", "ended"}},
        {GestureRecognizerType::nonScrollable, {100, 250}, {"began", "cancelled"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(c.liftAt.x);
        PressFixture f;
        PressStateAnimatable::addHighlighting(f.view, c.mode, f.noting(), 0.96, 0.15);
        const auto finger = f.fingers.down({100, 230});
        // Longer than the 0.15 second animation, so the shrink has reached its end.
        f.fingers.wait(0.2);
        EXPECT_DOUBLE_EQ(f.shownScale(), 0.96);
        f.fingers.move(finger, c.liftAt);
        f.fingers.up(finger, c.liftAt);
        f.fingers.wait(0.2);
        EXPECT_EQ(f.journal, c.journal);
        EXPECT_DOUBLE_EQ(f.shownScale(), 1);
        // Looks at the model transform too: it must be the exact identity, not just a shown scale
        // of 1.
        EXPECT_TRUE(ui::CATransform3DIsIdentity(f.view->layer()->transform()));
    }
}

TEST(PressStateAnimatableTest, NonScrollablePressGivesWayAfterTenPointsVertically) {
    // The limit itself still counts as a press: a drag of 10 ends normally, 11 cancels, and the
    // direction makes no difference.
    for (const auto& [drag, cancels] : {std::pair{10.0, false}, {11.0, true}, {-11.0, true}}) {
        SCOPED_TRACE(drag);
        PressFixture f;
        // Scale 1 keeps the view unshrunk, so its points are the window's.
        PressStateAnimatable::addHighlighting(f.view, GestureRecognizerType::nonScrollable, f.noting(), 1,
                                              0.15);
        const auto finger = f.fingers.down({100, 230});
        f.fingers.move(finger, {100, 230 + drag});
        f.fingers.up(finger, {100, 230 + drag});
        f.fingers.wait(0.2);
        EXPECT_EQ(f.journal.back(), cancels ? "cancelled" : "ended");
    }
}

TEST(PressStateAnimatableTest, NonScrollablePressLeavesTouchesOnInnerButtonsToThem) {
    PressFixture f;
    auto button = ui::UIButton::make();
    auto holder = ui::UIView::make({{10, 10}, {80, 40}});
    button->setFrame({{40, 0}, {40, 40}});
    // The button sits one level down, so a check of the view's direct subviews would miss it.
    holder->addSubview(button);
    f.view->addSubview(holder);
    int buttonTaps = 0;
    button->addTarget([&buttonTaps](ui::UIControl&) { ++buttonTaps; }, ui::UIControlEvents::touchUpInside);
    PressStateAnimatable::addHighlighting(f.view, GestureRecognizerType::nonScrollable, f.noting(), 0.96,
                                          0.15);
    f.settle();
    // The button sits at x 100…140, y 210…250 in the window.
    f.fingers.tap({120, 230});
    EXPECT_TRUE(f.journal.empty());
    EXPECT_EQ(buttonTaps, 1);
    // Inside the holder but left of the button: the holder is no button, so the outer press starts
    // as usual.
    f.fingers.tap({70, 230});
    EXPECT_EQ(f.journal, (std::vector<std::string>{"began", "ended"}));
}

TEST(PressStateAnimatableTest, AnInterruptedPressTakesOnlyTheTimeAlreadyUsed) {
    PressFixture f;
    // Passes no callbacks, so the animation has to work without them.
    PressStateAnimatable::addHighlighting(f.view, GestureRecognizerType::default_, {}, 0.9, 0.15);
    const auto finger = f.fingers.down({100, 230});
    EXPECT_NEAR(f.pressAnimationDuration(), 0.15, 1e-9);
    // A third of the way through the shrink in time, though not necessarily in scale, so the shown
    // value is read and not computed.
    f.time.run(std::chrono::milliseconds(50));
    const auto shown = f.shownScale();
    f.fingers.up(finger, {100, 230});
    // The release covers the way back from where the shrink got to.
    EXPECT_NEAR(f.pressAnimationDuration(), 0.15 * (1 - (shown - 0.9) / 0.1), 1e-6);
    EXPECT_LT(f.pressAnimationDuration(), 0.1);
}

TEST(PressStateAnimatableTest, PressAtFullShrinkOrScaleOfOneDoesNotAnimate) {
    PressFixture f;
    PressStateAnimatable::animatePressState(f.view, true, 0.9, 0.15);
    f.time.run(std::chrono::milliseconds(300));
    // The view is already at 0.9 after the 300 milliseconds, so there is no distance left and no
    // animation may be attached.
    PressStateAnimatable::animatePressState(f.view, true, 0.9, 0.15);
    EXPECT_EQ(f.view->layer()->animation("scale"), nullptr);
    EXPECT_DOUBLE_EQ(f.view->layer()->transform().m11, 0.9);

    PressFixture g;
    // A scale of 1 turns off the visible effect but not the callbacks.
    PressStateAnimatable::addHighlighting(g.view, GestureRecognizerType::default_, g.noting(), 1, 0.15);
    g.fingers.tap({100, 230});
    EXPECT_EQ(g.journal, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(ui::CATransform3DIsIdentity(g.view->layer()->transform()));
}

TEST(PressStateAnimatableTest, DefaultScaleFollowsTheDeviceIdiom) {
    const auto phone = ui::UIScreen::main();
    EXPECT_DOUBLE_EQ(PressStateAnimatable::defaultPressScale(), 0.96);
    ui::UIScreen::Configuration pad;
    pad.idiom = ui::UIUserInterfaceIdiom::pad;
    ui::UIScreen::setMain(ui::UIScreen::make(pad));
    EXPECT_DOUBLE_EQ(PressStateAnimatable::defaultPressScale(), 0.98);
    // Puts the shared main screen back, as later tests build their windows from it.
    ui::UIScreen::setMain(phone);
}

TEST(PressStateAnimatableTest, TheGestureDoesNotKeepItsViewAlive) {
    PressFixture f;
    std::weak_ptr<ui::UIView> weak = f.view;
    auto recognizer = PressStateAnimatable::addHighlightingGesture(f.view);
    f.view->removeFromSuperview();
    // Drops the last strong reference the test knows of, after the root has let go of the view.
    // The recognizer is still held in the local variable, so a strong reference from it would keep
    // the view alive.
    f.view.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(recognizer->view(), nullptr);
}

TEST(TouchDownRecognizerTest, CancelsOnlyOnAVerticalDragPastTenPoints) {
    struct Case {
        ui::CGPoint to;
        State last;
    };
    // From y 230, a lift at 240 is exactly 10 points and still ends; 240.5 is past the limit. The
    // last case goes 100 points sideways and leaves the view, which does not cancel.
    const Case cases[] = {
        {{100, 240}, State::ended}, {{100, 240.5}, State::cancelled}, {{200, 230}, State::ended}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.y);
        PressFixture f;
        std::vector<State> states;
        auto recognizer = std::make_shared<TouchDownRecognizer>(
            [&states](ui::UIGestureRecognizer& r) { states.push_back(r.state()); });
        ui::addGestureRecognizer(f.view, recognizer);
        const auto finger = f.fingers.down({100, 230});
        f.fingers.move(finger, c.to);
        f.fingers.up(finger, c.to);
        // `front` and `back` on an empty vector are undefined, so the test stops here if nothing
        // was reported.
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.front(), State::began);
        EXPECT_EQ(states.back(), c.last);
        // The move is not reported as a change: the handler hears of the beginning and the end.
        EXPECT_EQ(std::count(states.begin(), states.end(), State::changed), 0);
    }
}

TEST(TouchGestureRecognizerTest, StaysChangedOutsideWhenToldNotToCancel) {
    PressFixture f;
    std::vector<State> states;
    auto recognizer = std::make_shared<TouchGestureRecognizer>(
        [&states](ui::UIGestureRecognizer& r) { states.push_back(r.state()); });
    // Keeps the touch going after it leaves the view, where (300, 400) is well outside.
    recognizer->cancelWhenOutside = false;
    ui::addGestureRecognizer(f.view, recognizer);
    const auto finger = f.fingers.down({100, 230});
    f.fingers.move(finger, {110, 230});
    f.fingers.move(finger, {300, 400});
    EXPECT_EQ(recognizer->state(), State::changed);
    f.fingers.up(finger, {300, 400});
    // Two moves lead to one reported change, and lifting outside ends the gesture instead of
    // cancelling it.
    EXPECT_EQ(states, (std::vector<State>{State::began, State::changed, State::ended}));
}

}  // namespace
}  // namespace zova
