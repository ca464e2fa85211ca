/*
 * Moves a content offset over time, with each axis running its own small state machine.
 * decelerate() and animate() set up both axes, and sample() then advances them: a decay can turn
 * into a spring or come to rest at an edge, and springs and eases end at rest. Sampling changes
 * state, so it should be done with times that move forward, and isFinished() reflects the latest
 * sample.
 */
#include "ScrollMotion.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ui::scroll {
namespace {

// Points: closer than this to where it comes to rest, an axis has arrived.
constexpr CGFloat restTolerance = 0.1;

}  // namespace

void ScrollMotion::Axis::startDecay(CGFloat offset, CGFloat velocity, CGFloat target, CGFloat rate,
                                    double now) {
    position = offset;
    startTime = now;
    const bool outside = offset < minimum || offset > maximum;
    if (outside) {
        // Released past an edge: back to it, carrying the release velocity into the spring.
        mode = Mode::springing;
        // Decay velocities are per millisecond but the spring wants them per second. Released at
        // -30 with a minimum of 0 and a velocity of 0.5, the spring starts at -30 with 500 and
        // rests at 0.
        spring = {offset < minimum ? minimum : maximum, offset, velocity * 1000};
        return;
    }
    if (std::abs(target - offset) < restTolerance) {
        mode = Mode::resting;
        position = target;
        return;
    }
    mode = Mode::decaying;
    // The natural path when the target is where the velocity leads; otherwise the decay that
    // lands exactly on the chosen target.
    const Decay natural{offset, velocity, rate};
    // A bouncing axis whose target is merely the natural end clamped to the limits keeps its
    // natural decay, so it can run over the edge and spring back. With limits 0 to 1000 and a
    // natural end of 1200, a target of 1000 keeps that path if the axis bounces, while a target of
    // 800 gets a new decay that ends there.
    const bool chosen = std::abs(natural.target() - target) > restTolerance &&
                        !(target == std::clamp(natural.target(), minimum, maximum) && bounces);
    decay = chosen ? Decay{offset, Decay::velocityToTravel(target - offset, rate), rate} : natural;
    to = chosen ? target : natural.target();
}

CGFloat ScrollMotion::Axis::sample(double now) {
    // A sample time before the start counts as the start.
    const double elapsed = std::max(0.0, now - startTime);
    switch (mode) {
        case Mode::resting:
            break;
        case Mode::decaying: {
            position = decay.position(elapsed);
            if (position < minimum || position > maximum) {
                const CGFloat edge = position < minimum ? minimum : maximum;
                if (!bounces) {
                    position = edge;
                    mode = Mode::resting;
                    break;
                }
                mode = Mode::springing;
                spring = {edge, position, decay.velocityAt(elapsed) * 1000};
                // The spring's time runs from the sample that noticed the crossing, so the clock
                // restarts along with the position and velocity handed over.
                startTime = now;
            } else if (decay.isFinished(elapsed, restTolerance)) {
                // A decay only approaches its end, so the last step snaps to the exact value.
                position = to;
                mode = Mode::resting;
            }
            break;
        }
        case Mode::springing:
            position = spring.position(elapsed);
            if (spring.isFinished(elapsed, restTolerance)) {
                position = spring.rest;
                mode = Mode::resting;
            }
            break;
        case Mode::easing:
            // A zero, negative or NaN duration jumps straight to the end and is never divided by.
            if (!(duration > 0) || elapsed >= duration) {
                position = to;
                mode = Mode::resting;
            } else {
                position = from + (to - from) * easeInOut(CGFloat(elapsed / duration));
            }
            break;
    }
    return position;
}

ScrollMotion ScrollMotion::decelerate(CGPoint offset, CGPoint velocity, CGPoint target, CGFloat rate,
                                      const Limits& limits, double now) {
    ScrollMotion motion;
    motion.kind_ = Kind::deceleration;
    motion.x_.minimum = limits.minimum.x;
    motion.x_.maximum = limits.maximum.x;
    motion.x_.bounces = limits.bouncesX;
    motion.y_.minimum = limits.minimum.y;
    motion.y_.maximum = limits.maximum.y;
    motion.y_.bounces = limits.bouncesY;
    // The decay formulas divide by 1 - rate and by rate, so both 0 and 1 must be kept out. A rate
    // that is not finite becomes 0.998.
    const CGFloat safeRate = std::isfinite(rate) ? std::clamp<CGFloat>(rate, 0.5, 0.9999) : 0.998;
    motion.x_.startDecay(offset.x, velocity.x, target.x, safeRate, now);
    motion.y_.startDecay(offset.y, velocity.y, target.y, safeRate, now);
    return motion;
}

ScrollMotion ScrollMotion::animate(CGPoint from, CGPoint to, double duration, double now) {
    ScrollMotion motion;
    motion.kind_ = Kind::animation;
    // The limits stay unset because easing does not consult them; an animated scroll goes exactly
    // where it is told.
    for (auto [axis, a, b] : {std::tuple{&motion.x_, from.x, to.x}, std::tuple{&motion.y_, from.y, to.y}}) {
        axis->mode = Axis::Mode::easing;
        axis->startTime = now;
        axis->from = a;
        axis->to = b;
        axis->position = a;
        axis->duration = duration;
    }
    return motion;
}

CGPoint ScrollMotion::sample(double now) { return {x_.sample(now), y_.sample(now)}; }

bool ScrollMotion::isFinished() const {
    return x_.mode == Axis::Mode::resting && y_.mode == Axis::Mode::resting;
}

}  // namespace ui::scroll
