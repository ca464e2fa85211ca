#pragma once

#include "ScrollPhysics.hpp"
#include "ui/CGPoint.hpp"

namespace ui::scroll {

// The content offset's motion after a release or for an animated scroll, both axes at once,
// sampled at frame times. An axis decelerates (and, past an edge, springs back to it when it
// bounces, or stops at it when it does not), springs back, eases to a point, or rests.
class ScrollMotion {
public:
    struct Limits {
        CGPoint minimum;
        CGPoint maximum;
        bool bouncesX = true;
        bool bouncesY = true;
    };

    enum class Kind { deceleration, animation };

    // Deceleration from `offset` with `velocity` (points per millisecond) toward `target`;
    // an axis whose target lies outside the limits travels its natural path and bounces.
    static ScrollMotion decelerate(CGPoint offset, CGPoint velocity, CGPoint target, CGFloat rate,
                                   const Limits& limits, double now);
    // An ease from `from` to `to` over `duration` seconds.
    static ScrollMotion animate(CGPoint from, CGPoint to, double duration, double now);

    Kind kind() const { return kind_; }
    // The offset at `now`; the motion is finished once it has reached its end.
    CGPoint sample(double now);
    bool isFinished() const;

private:
    struct Axis {
        enum class Mode { resting, decaying, springing, easing };
        Mode mode = Mode::resting;
        double startTime = 0;
        CGFloat position = 0;
        Decay decay;
        SpringBack spring;
        CGFloat from = 0;
        CGFloat to = 0;
        double duration = 0;
        CGFloat minimum = 0;
        CGFloat maximum = 0;
        bool bounces = true;

        void startDecay(CGFloat offset, CGFloat velocity, CGFloat target, CGFloat rate, double now);
        CGFloat sample(double now);
    };

    Kind kind_ = Kind::deceleration;
    Axis x_;
    Axis y_;
};

}  // namespace ui::scroll
