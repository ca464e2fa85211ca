/*
 * Turns gestures into touch phases sent to one window through the shared dispatcher. Most gestures
 * are built from down, move and up, and the main run loop runs between steps so that timers and
 * queued work advance while a finger is held. Calls block until their part of the gesture is over.
 * The id returned by down ties later phases to the same finger.
 */
#include "ui/TouchDriver.hpp"

#include <algorithm>

#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/TouchDispatcher.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

CGPoint lerp(CGPoint a, CGPoint b, double t) {
    return {CGFloat(a.x + (b.x - a.x) * t), CGFloat(a.y + (b.y - a.y) * t)};
}

}  // namespace

TouchDriver::TouchDriver(std::shared_ptr<UIWindow> window) : window_(std::move(window)) {}

// Zero or negative seconds skip the timed run but still drain work that is ready.
void TouchDriver::wait(double seconds) {
    if (seconds > 0) foundation::RunLoop::main().runFor(foundation::seconds(seconds));
    foundation::RunLoop::main().runUntilIdle();
}

std::uint64_t TouchDriver::down(CGPoint point) {
    const std::uint64_t finger = nextFinger_++;
    TouchDispatcher::shared().send(window_, {{finger, UITouchPhase::began, point}});
    foundation::RunLoop::main().runUntilIdle();
    return finger;
}

void TouchDriver::move(std::uint64_t finger, CGPoint point) {
    TouchDispatcher::shared().send(window_, {{finger, UITouchPhase::moved, point}});
    foundation::RunLoop::main().runUntilIdle();
}

void TouchDriver::up(std::uint64_t finger, CGPoint point) {
    TouchDispatcher::shared().send(window_, {{finger, UITouchPhase::ended, point}});
    foundation::RunLoop::main().runUntilIdle();
}

void TouchDriver::cancel(std::uint64_t finger, CGPoint point) {
    TouchDispatcher::shared().send(window_, {{finger, UITouchPhase::cancelled, point}});
    foundation::RunLoop::main().runUntilIdle();
}

void TouchDriver::tap(CGPoint point, int taps) {
    for (int index = 0; index < taps; ++index) {
        // The pause falls between taps only; two taps give press, hold, lift, pause, press, hold,
        // lift, with a new finger id for the second.
        if (index > 0) wait(tapPause);
        const auto finger = down(point);
        wait(tapDuration);
        up(finger, point);
    }
}

void TouchDriver::longPress(CGPoint point, double duration) {
    const auto finger = down(point);
    wait(duration);
    up(finger, point);
}

void TouchDriver::drag(CGPoint from, CGPoint to, double duration, int steps) {
    // At least one step keeps the divisions below defined. Going from x 0 to 100 in 4 steps over 1
    // second waits 0.25 s before each move and visits 25, 50, 75 and 100, so the finger lifts
    // where the last move left it.
    steps = std::max(steps, 1);
    const auto finger = down(from);
    for (int step = 1; step <= steps; ++step) {
        wait(duration / steps);
        move(finger, lerp(from, to, double(step) / steps));
    }
    up(finger, to);
}

void TouchDriver::swipe(CGPoint from, CGPoint to) { drag(from, to, swipeDuration, swipeSteps); }

void TouchDriver::pinch(CGPoint center, CGFloat startDistance, CGFloat endDistance, double duration,
                        int steps) {
    steps = std::max(steps, 1);
    // Fingers sit on a horizontal line, half the distance either side of the centre: centre x 100
    // and distance 60 give 70 and 130.
    auto fingers = [&](CGFloat distance) {
        return std::pair{CGPoint{center.x - distance / 2, center.y},
                         CGPoint{center.x + distance / 2, center.y}};
    };
    const std::uint64_t a = nextFinger_++;
    const std::uint64_t b = nextFinger_++;
    auto [startA, startB] = fingers(startDistance);
    auto& dispatcher = TouchDispatcher::shared();
    // Both fingers travel in one send, so they begin, move and end together rather than as two
    // separate drags.
    dispatcher.send(window_, {{a, UITouchPhase::began, startA}, {b, UITouchPhase::began, startB}});
    CGPoint lastA = startA;
    CGPoint lastB = startB;
    for (int step = 1; step <= steps; ++step) {
        wait(duration / steps);
        const CGFloat distance =
            startDistance + (endDistance - startDistance) * CGFloat(step) / CGFloat(steps);
        std::tie(lastA, lastB) = fingers(distance);
        dispatcher.send(window_, {{a, UITouchPhase::moved, lastA}, {b, UITouchPhase::moved, lastB}});
    }
    dispatcher.send(window_, {{a, UITouchPhase::ended, lastA}, {b, UITouchPhase::ended, lastB}});
    foundation::RunLoop::main().runUntilIdle();
}

}  // namespace ui
