#pragma once

#include <cstdint>
#include <memory>

#include "ui/CGPoint.hpp"

namespace ui {

class UIWindow;

// Scripted fingers for tests and tools: taps, presses, drags, swipes and pinches on a window,
// sent through the touch dispatcher as a person's would be, with the main run loop run
// (and a manual clock advanced) between samples so timers and recognisers see real timing.
class TouchDriver {
public:
    // How long a finger rests on the glass in a tap, and the pause between taps.
    static constexpr double tapDuration = 0.05;
    static constexpr double tapPause = 0.1;
    static constexpr double swipeDuration = 0.1;
    static constexpr int swipeSteps = 5;

    explicit TouchDriver(std::shared_ptr<UIWindow> window);

    void tap(CGPoint point, int taps = 1);
    void longPress(CGPoint point, double duration);
    void drag(CGPoint from, CGPoint to, double duration, int steps);
    void swipe(CGPoint from, CGPoint to);
    // Two fingers on either side of `center`, horizontally, from `startDistance` apart to
    // `endDistance` apart.
    void pinch(CGPoint center, CGFloat startDistance, CGFloat endDistance, double duration, int steps);

    // Single steps: a finger goes down (its id is returned), moves, lifts or is cancelled.
    std::uint64_t down(CGPoint point);
    void move(std::uint64_t finger, CGPoint point);
    void up(std::uint64_t finger, CGPoint point);
    void cancel(std::uint64_t finger, CGPoint point);
    // Lets `seconds` pass on the shared clock, running the main loop.
    void wait(double seconds);

private:
    std::shared_ptr<UIWindow> window_;
    std::uint64_t nextFinger_ = 1;
};

}  // namespace ui
