#pragma once

#include "ui/CGFloat.hpp"

// The motion of scrolled content on one axis, as pure functions of time so tests and the
// scroll view agree on every frame.
namespace ui::scroll {

// Rubber band: how far content shows past an edge when the finger has pulled it `overshoot`
// points past, in a viewport `dimension` points long.
inline constexpr CGFloat rubberBandCoefficient = 0.55;
CGFloat rubberBand(CGFloat overshoot, CGFloat dimension);

// The pull that shows `shown` points past an edge (the rubber band's inverse).
CGFloat rubberBandInverse(CGFloat shown, CGFloat dimension);

// `value` pulled back into [minimum, maximum] along the rubber band.
CGFloat rubberBandClamp(CGFloat value, CGFloat minimum, CGFloat maximum, CGFloat dimension);
// The pulled position whose rubber band shows `shown`.
CGFloat rubberBandUnclamp(CGFloat shown, CGFloat minimum, CGFloat maximum, CGFloat dimension);

// Exponential deceleration: the velocity (points per millisecond) keeps `rate` of itself
// every millisecond, so the content travels `velocity · rate / (1 − rate)` in all.
struct Decay {
    CGFloat start = 0;
    CGFloat velocity = 0;  // points per millisecond
    CGFloat rate = 0.998;

    // The initial velocity that travels exactly `distance`.
    static CGFloat velocityToTravel(CGFloat distance, CGFloat rate);
    CGFloat target() const;
    CGFloat position(double seconds) const;
    CGFloat velocityAt(double seconds) const;  // points per millisecond
    // Once what is left to travel is below `tolerance` points.
    bool isFinished(double seconds, CGFloat tolerance) const;
};

// A critically damped spring pulling `start` back to `rest`, given an initial velocity in
// points per second. It settles in about half a second.
struct SpringBack {
    static constexpr CGFloat angularFrequency = 12;
    CGFloat rest = 0;
    CGFloat start = 0;
    CGFloat velocity = 0;  // points per second

    CGFloat position(double seconds) const;
    CGFloat velocityAt(double seconds) const;  // points per second
    bool isFinished(double seconds, CGFloat tolerance) const;
};

// Smooth ease in and out over [0, 1].
CGFloat easeInOut(CGFloat progress);

}  // namespace ui::scroll
