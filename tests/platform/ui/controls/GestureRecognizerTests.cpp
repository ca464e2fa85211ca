/*
 * Plays touches into a window and checks which states gesture recognisers report and how they
 * compete with each other, with a view's veto and with controls under the finger. The add helper
 * attaches a recogniser to the fixture's view and logs its state at each action call, so an empty
 * log means that nothing was recognised, even if the touch was tracked and failed. Press durations
 * and velocities come from a manual clock that the driver's waits advance. Recognisers return to
 * possible after a gesture, which lets one test send several.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FatalError.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/TouchDispatcher.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIControl.hpp"
#include "ui/UILongPressGestureRecognizer.hpp"
#include "ui/UIPanGestureRecognizer.hpp"
#include "ui/UIPinchGestureRecognizer.hpp"
#include "ui/UIScreenEdgePanGestureRecognizer.hpp"
#include "ui/UISwipeGestureRecognizer.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;
using State = UIGestureRecognizerState;

struct GestureFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    // Touch points are in window coordinates: the view covers x 50 to 350 and y 100 to 500, so a
    // child at its origin starts at (50, 100).
    std::shared_ptr<UIView> view = UIView::make({50, 100, 300, 400});
    TouchDriver driver{window};

    void SetUp() override { window->addSubview(view); }

    // Records every state a recogniser reports to its actions.
    template <typename R>
    std::shared_ptr<R> add(std::vector<State>& states) {
        // The action keeps a reference to states, so no touch may reach the recogniser once that
        // vector is gone. The view goes on holding the recogniser after the local pointer goes, so
        // loops have to remove it.
        auto recognizer =
            std::make_shared<R>([&states](UIGestureRecognizer& r) { states.push_back(r.state()); });
        addGestureRecognizer(view, recognizer);
        return recognizer;
    }
};

TEST_F(GestureFixture, SingleTapWaitsForDoubleTapToFail) {
    std::vector<State> single, twice;
    auto singleTap = add<UITapGestureRecognizer>(single);
    auto doubleTap = add<UITapGestureRecognizer>(twice);
    doubleTap->numberOfTapsRequired = 2;
    // Holds the single tap back until the double tap has failed, which after one tap takes the
    // passing of the maximum tap interval.
    singleTap->require(doubleTap);

    driver.tap({200, 300});
    EXPECT_TRUE(single.empty()) << "a single tap must not fire while a double tap may follow";
    driver.wait(UITapGestureRecognizer::maximumTapInterval + 0.01);
    EXPECT_EQ(single, std::vector<State>{State::recognized});
    EXPECT_TRUE(twice.empty());

    single.clear();
    driver.tap({200, 300}, 2);
    driver.wait(1);
    EXPECT_EQ(twice, std::vector<State>{State::recognized});
    EXPECT_TRUE(single.empty()) << "the single tap fails once the double tap recognises";
    EXPECT_EQ(singleTap->state(), State::possible) << "both are reset after the gesture";
    EXPECT_EQ(doubleTap->state(), State::possible);
}

TEST_F(GestureFixture, TapFailsWhenTheFingerStrays) {
    std::vector<State> states;
    add<UITapGestureRecognizer>(states);
    // Straying 5 points beyond the allowed movement fails the tap, and that failure is not
    // reported to actions.
    driver.drag({100, 200}, {100 + UITapGestureRecognizer::allowableMovement + 5, 200}, 0.05, 2);
    EXPECT_TRUE(states.empty());
}

TEST_F(GestureFixture, LongPressBeginsAfterTheMinimumDurationOnTheClock) {
    std::vector<State> states;
    auto press = add<UILongPressGestureRecognizer>(states);
    press->minimumPressDuration = 0.5;

    const auto finger = driver.down({200, 300});
    // The two waits straddle the minimum: 0.49 is short of 0.5 and 0.51 is past it. No touch is
    // sent in between, so the press has to begin from the clock alone.
    driver.wait(0.49);
    EXPECT_TRUE(states.empty());
    driver.wait(0.02);
    EXPECT_EQ(states, std::vector<State>{State::began});
    driver.move(finger, {230, 300});  // movement after it began is a change, not a failure
    driver.up(finger, {230, 300});
    EXPECT_EQ(states, (std::vector<State>{State::began, State::changed, State::ended}));

    states.clear();
    driver.longPress({200, 300}, 0.3);
    EXPECT_TRUE(states.empty()) << "released too early";
    const auto strayed = driver.down({200, 300});
    // The stray comes before the wait, since movement only fails a press that has not begun;
    // afterwards it would be reported as changed.
    driver.move(strayed, {200 + press->allowableMovement + 1, 300});
    driver.wait(1);
    driver.up(strayed, {211, 300});
    EXPECT_TRUE(states.empty()) << "moved too far before the press was long enough";
}

TEST_F(GestureFixture, LongPressWithoutMinimumBeginsAtTouchDown) {
    std::vector<State> states;
    auto press = add<UILongPressGestureRecognizer>(states);
    press->minimumPressDuration = 0;
    const auto finger = driver.down({200, 300});
    EXPECT_EQ(states, std::vector<State>{State::began});
    driver.up(finger, {200, 300});
    EXPECT_EQ(states, (std::vector<State>{State::began, State::ended}));
}

// A custom recogniser that begins at once and gives up when the finger moves.
struct Highlighting : UIGestureRecognizer {
    using UIGestureRecognizer::UIGestureRecognizer;
    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override {
        UIGestureRecognizer::touchesBegan(touches, event);
        setState(State::began);
    }
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override {
        UIGestureRecognizer::touchesMoved(touches, event);
        // Asks for failed after began. A gesture already under way is reported as cancelled
        // instead, so actions that saw it begin also see it end.
        setState(State::failed);
    }
};

TEST_F(GestureFixture, AGestureUnderWayThatFailsIsCancelled) {
    std::vector<State> states;
    auto highlight = add<Highlighting>(states);
    highlight->cancelsTouchesInView = false;
    driver.drag({100, 200}, {140, 200}, 0.1, 2);
    EXPECT_EQ(states, (std::vector<State>{State::began, State::cancelled}));
    EXPECT_EQ(highlight->state(), State::possible);
}

struct Picky : UIView {
    bool allow = false;
    // A false answer stops the tap without any state reaching its actions, and the recogniser
    // stays usable for the next touch.
    bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return allow; }
};

TEST_F(GestureFixture, TheViewMayStopItsRecognizerFromBeginning) {
    auto picky = std::make_shared<Picky>();
    picky->setFrame({0, 0, 300, 400});
    view->addSubview(picky);
    std::vector<State> states;
    auto tap = std::make_shared<UITapGestureRecognizer>(
        [&](UIGestureRecognizer& r) { states.push_back(r.state()); });
    addGestureRecognizer(picky, tap);
    driver.tap({100, 200});
    EXPECT_TRUE(states.empty());
    picky->allow = true;
    driver.tap({100, 200});
    EXPECT_EQ(states, std::vector<State>{State::recognized});
}

TEST_F(GestureFixture, PanReportsTranslationAndVelocity) {
    std::vector<State> states;
    std::vector<CGPoint> translations;
    auto pan = add<UIPanGestureRecognizer>(states);
    pan->addTarget([&](UIGestureRecognizer&) { translations.push_back(pan->translation(view.get())); });

    // 100 points right in 0.5 s: 200 points per second.
    const auto finger = driver.down({100, 200});
    // Ten moves of 10 points, 0.05 seconds apart. The last translation is the full 100, so
    // distance counts from the touch-down point and not from where the pan passed its hysteresis.
    for (int step = 1; step <= 10; ++step) {
        driver.wait(0.05);
        driver.move(finger, {CGFloat(100 + 10 * step), 200});
    }
    EXPECT_EQ(pan->state(), State::changed);
    EXPECT_NEAR(pan->velocity(view.get()).x, 200, 1);
    EXPECT_NEAR(pan->velocity(view.get()).y, 0, 1e-6);
    EXPECT_NEAR(translations.back().x, 100, 1e-6);

    // Makes the finger's present place, (200, 200), the new origin, so the move to (215, 190)
    // reads as 15 and -10.
    pan->setTranslation({0, 0}, view.get());
    driver.move(finger, {215, 190});
    EXPECT_NEAR(pan->translation(view.get()).x, 15, 1e-6);
    EXPECT_NEAR(pan->translation(view.get()).y, -10, 1e-6);
    driver.up(finger, {215, 190});
    EXPECT_EQ(states.front(), State::began);
    EXPECT_EQ(states.back(), State::ended);
}

TEST_F(GestureFixture, APanThatRestsBeforeLiftingEndsWithNoSpeedAndAFlickKeepsItsSpeed) {
    std::vector<State> states;
    auto pan = add<UIPanGestureRecognizer>(states);
    // Starts at a value the first check rejects, so a pan that does not report ended cannot pass
    // as one at rest.
    CGPoint endedVelocity{-1, -1};
    pan->addTarget([&](UIGestureRecognizer& r) {
        if (r.state() == State::ended) endedVelocity = pan->velocity(view.get());
    });
    // Covers 100 points in 10 * 0.02 = 0.2 seconds, which is 500 points per second. After a rest
    // the lift comes without a further move, so the velocity must take the idle time into account
    // and not just the last moves.
    auto slide = [&](double restBeforeLift) {
        const auto finger = driver.down({100, 200});
        for (int step = 1; step <= 10; ++step) {
            driver.wait(0.02);
            driver.move(finger, {CGFloat(100 + 10 * step), 200});
        }
        driver.wait(restBeforeLift);
        driver.up(finger, {200, 200});
    };
    slide(0.5);
    EXPECT_NEAR(endedVelocity.x, 0, 1e-6) << "the finger rested: nothing to throw";
    slide(0.0);
    EXPECT_NEAR(endedVelocity.x, 500, 5);
}

TEST_F(GestureFixture, PanDoesNotBeginWithinItsHysteresis) {
    std::vector<State> states;
    auto pan = add<UIPanGestureRecognizer>(states);
    driver.drag({100, 200}, {100 + UIPanGestureRecognizer::hysteresis - 1, 200}, 0.2, 4);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(pan->state(), State::possible);
}

struct Simultaneous : UIGestureRecognizerDelegate {
    bool allow = false;
    bool shouldRecognizeSimultaneously(UIGestureRecognizer&, UIGestureRecognizer&) override { return allow; }
};

TEST_F(GestureFixture, OnlyOneRecognizesUnlessTheDelegateAllowsBoth) {
    for (bool allow : {false, true}) {
        std::vector<State> first, second;
        auto a = add<UIPanGestureRecognizer>(first);
        auto b = add<UIPanGestureRecognizer>(second);
        auto delegate = std::make_shared<Simultaneous>();
        delegate->allow = allow;
        // Only the second recogniser has a delegate, and its consent alone lets both run. Without
        // it the first one added wins.
        b->delegate = delegate;
        driver.drag({100, 200}, {200, 200}, 0.2, 4);
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(second.empty(), !allow) << "allow " << allow;
        // first and second end with this pass, so the recognisers that write to them must go
        // before the next drag.
        removeGestureRecognizer(*view, a);
        removeGestureRecognizer(*view, b);
    }
}

TEST_F(GestureFixture, RecognisingCancelsTheViewsTouchesUnlessToldNotTo) {
    auto control = UIControl::make({0, 0, 300, 400});
    view->addSubview(control);
    for (bool cancels : {true, false}) {
        std::vector<std::string> events;
        const auto id =
            control->addTarget([&](UIControl&) { events.push_back("cancel"); }, UIControlEvents::touchCancel);
        // Both ways of lifting log the same label, so the test depends only on whether the control
        // kept its touch.
        control->addTarget([&](UIControl&) { events.push_back("up"); },
                           UIControlEvents::touchUpInside | UIControlEvents::touchUpOutside);
        std::vector<State> states;
        auto pan = add<UIPanGestureRecognizer>(states);
        pan->cancelsTouchesInView = cancels;
        driver.drag({100, 200}, {160, 200}, 0.2, 4);
        EXPECT_EQ(events, std::vector<std::string>{cancels ? "cancel" : "up"});
        // A null target clears the handlers of both events; they refer to this pass's vector and
        // must not run in the next one.
        control->removeTarget(nullptr, UIControlEvents::allEvents);
        (void)id;
        removeGestureRecognizer(*view, pan);
    }
}

TEST_F(GestureFixture, ButtonKeepsItsTapFromAnAncestorsTapRecognizer) {
    auto button = UIButton::make(UIButtonType::system);
    // In window coordinates the button spans (50, 100) to (150, 200) and the plain control (50,
    // 300) to (150, 400), so the first two taps hit their centres. The recogniser belongs to their
    // parent, yet a tap on the button goes to the button alone.
    button->setFrame({0, 0, 100, 100});
    auto plain = UIControl::make({0, 200, 100, 100});
    view->addSubview(button);
    view->addSubview(plain);
    int buttonUps = 0, plainUps = 0;
    button->addTarget([&](UIControl&) { ++buttonUps; }, UIControlEvents::touchUpInside);
    plain->addTarget([&](UIControl&) { ++plainUps; }, UIControlEvents::touchUpInside);
    std::vector<State> states;
    add<UITapGestureRecognizer>(states);
    driver.tap({100, 150});  // on the button
    EXPECT_EQ(buttonUps, 1);
    EXPECT_TRUE(states.empty());
    driver.tap({100, 350});  // a plain control: the recogniser wins and cancels its touch
    EXPECT_EQ(states, std::vector<State>{State::recognized});
    EXPECT_EQ(plainUps, 0);
    driver.tap({300, 450});  // beside them
    EXPECT_EQ(states.size(), 2u);
}

TEST_F(GestureFixture, DisablingCancelsAGestureInProgress) {
    std::vector<State> states;
    auto pan = add<UIPanGestureRecognizer>(states);
    const auto finger = driver.down({100, 200});
    driver.move(finger, {150, 200});
    // Cancels at once and reports it; the move and the lift that follow add no more states.
    pan->setEnabled(false);
    driver.move(finger, {180, 200});
    driver.up(finger, {180, 200});
    EXPECT_EQ(states, (std::vector<State>{State::began, State::cancelled}));
    EXPECT_EQ(pan->state(), State::possible);
}

TEST_F(GestureFixture, SwipeRecognisesOnlyItsDirection) {
    struct Case {
        UISwipeGestureRecognizerDirection direction;
        CGPoint to;
        bool recognized;
    };
    // Each swipe starts at (200, 300) with y growing downwards, so (200, 150) is up. The last goes
    // 100 right and 100 down, a slant of 45 degrees.
    const Case cases[] = {
        {UISwipeGestureRecognizerDirection::right, {300, 300}, true},
        {UISwipeGestureRecognizerDirection::right, {100, 300}, false},
        {UISwipeGestureRecognizerDirection::left, {100, 300}, true},
        {UISwipeGestureRecognizerDirection::up, {200, 150}, true},
        {UISwipeGestureRecognizerDirection::down, {200, 150}, false},
        {UISwipeGestureRecognizerDirection::right, {300, 400}, false},  // too far off the axis
    };
    for (const auto& c : cases) {
        std::vector<State> states;
        auto swipe = add<UISwipeGestureRecognizer>(states);
        swipe->direction = c.direction;
        driver.swipe({200, 300}, c.to);
        EXPECT_EQ(!states.empty(), c.recognized) << c.to.x << "," << c.to.y;
        removeGestureRecognizer(*view, swipe);
    }
    std::vector<State> slow;
    add<UISwipeGestureRecognizer>(slow);
    driver.drag({200, 300}, {300, 300}, 1.0, 10);
    EXPECT_TRUE(slow.empty()) << "a slow drag is not a swipe";
}

TEST_F(GestureFixture, PinchScaleFollowsTheFingersDistance) {
    std::vector<State> states;
    auto pinch = add<UIPinchGestureRecognizer>(states);
    std::vector<CGFloat> scales;
    pinch->addTarget([&](UIGestureRecognizer&) { scales.push_back(pinch->scale()); });
    driver.pinch({200, 300}, 100, 200, 0.2, 4);
    ASSERT_FALSE(scales.empty());
    // The scale is the present distance over the starting one: 200 / 100 = 2.
    EXPECT_NEAR(scales.back(), 2.0, 1e-6);
    EXPECT_EQ(states.back(), State::ended);
}

TEST_F(GestureFixture, ScreenEdgePanStartsOnlyAtItsEdge) {
    // Fills the window and is added last, so it lies above the fixture's view and gets touches
    // that start at the window's edge.
    auto full = UIView::make({0, 0, 390, 844});
    window->addSubview(full);
    std::vector<State> states;
    auto edge = std::make_shared<UIScreenEdgePanGestureRecognizer>(
        [&](UIGestureRecognizer& r) { states.push_back(r.state()); });
    edge->edges = UIRectEdge::left;
    addGestureRecognizer(full, edge);
    driver.drag({100, 400}, {200, 400}, 0.2, 4);
    EXPECT_TRUE(states.empty());
    driver.drag({5, 400}, {150, 400}, 0.2, 4);
    EXPECT_EQ(states.front(), State::began);
    // 150 - 5 = 145, counted from the touch-down point and still readable after the gesture has
    // ended.
    EXPECT_NEAR(edge->translation(full.get()).x, 145, 1e-6);
}

TEST_F(GestureFixture, IllegalStateChangeIsAProgrammingError) {
    // Turns the fatal error into an exception while in scope, so it has to exist before the
    // illegal change. A tap is recognised in one step and has no changed state.
    foundation::ScopedFatalErrorCapture capture;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    addGestureRecognizer(view, tap);
    EXPECT_THROW(tap->setState(State::changed), foundation::FatalErrorRaised);
}

}  // namespace

namespace {

// A mouse is one finger: every press reuses its identifier.
TEST_F(GestureFixture, AReusedFingerIdentifierStartsANewTouch) {
    std::vector<State> twice;
    auto doubleTap = add<UITapGestureRecognizer>(twice);
    doubleTap->numberOfTapsRequired = 2;
    auto& dispatcher = TouchDispatcher::shared();
    for (int tap = 0; tap < 2; ++tap) {
        // Goes past the driver to send identifier 0 both times. The second began has to open a new
        // touch for the taps to count as two.
        dispatcher.send(window, {{0, UITouchPhase::began, {200, 300}}});
        driver.wait(0.05);
        dispatcher.send(window, {{0, UITouchPhase::ended, {200, 300}}});
        driver.wait(0.05);
    }
    EXPECT_EQ(twice, std::vector<State>{State::recognized});
    // The dispatcher is shared, so a touch left active would carry over into later tests.
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
}

}  // namespace
