/*
 * Gives closed formulas for rubber-banding, exponential decay, a spring and an ease. Each result
 * depends only on the inputs and the elapsed time, so skipped or uneven frames do not add up
 * errors.
 */
#include "ScrollPhysics.hpp"

#include <algorithm>
#include <cmath>

namespace ui::scroll {

CGFloat rubberBand(CGFloat overshoot, CGFloat dimension) {
    if (!(dimension > 0) || !std::isfinite(overshoot)) return 0;
    const CGFloat magnitude = std::abs(overshoot);
    // Approaches the dimension without reaching it: a pull of 100 in a viewport of 500 gives 1 -
    // 1/1.11, about 0.099, and so shows about 49.55 points.
    const CGFloat pulled = (1 - 1 / (magnitude * rubberBandCoefficient / dimension + 1)) * dimension;
    return std::copysign(pulled, overshoot);
}

CGFloat rubberBandClamp(CGFloat value, CGFloat minimum, CGFloat maximum, CGFloat dimension) {
    if (value < minimum) return minimum - rubberBand(minimum - value, dimension);
    if (value > maximum) return maximum + rubberBand(value - maximum, dimension);
    return value;
}

CGFloat rubberBandInverse(CGFloat shown, CGFloat dimension) {
    if (!(dimension > 0) || !std::isfinite(shown)) return 0;
    // Never quite the whole dimension: keep the inverse finite.
    const CGFloat fraction = std::min<CGFloat>(std::abs(shown) / dimension, 0.999);
    // Undoes the rubber band: 49.55 shown in 500 leads back to a pull of about 100.
    return std::copysign((1 / (1 - fraction) - 1) * dimension / rubberBandCoefficient, shown);
}

CGFloat rubberBandUnclamp(CGFloat shown, CGFloat minimum, CGFloat maximum, CGFloat dimension) {
    if (shown < minimum) return minimum - rubberBandInverse(minimum - shown, dimension);
    if (shown > maximum) return maximum + rubberBandInverse(shown - maximum, dimension);
    return shown;
}

CGFloat Decay::velocityToTravel(CGFloat distance, CGFloat rate) { return distance * (1 - rate) / rate; }

// The sum of all the per-millisecond steps: a velocity of 1 at rate 0.998 travels 499 points.
// velocityToTravel solves the same formula for the velocity.
CGFloat Decay::target() const { return start + velocity * rate / (1 - rate); }

CGFloat Decay::position(double seconds) const {
    // The rate applies per millisecond, hence the factor of 1000.
    const double kept = std::pow(double(rate), seconds * 1000);
    return start + CGFloat(velocity * rate * (1 - kept) / (1 - rate));
}

CGFloat Decay::velocityAt(double seconds) const {
    return CGFloat(velocity * std::pow(double(rate), seconds * 1000));
}

bool Decay::isFinished(double seconds, CGFloat tolerance) const {
    return std::abs(target() - position(seconds)) < tolerance;
}

CGFloat SpringBack::position(double seconds) const {
    const CGFloat w = angularFrequency;
    const CGFloat displacement = start - rest;
    const CGFloat t = CGFloat(seconds);
    // At time 0 this yields start, and its slope there is the given velocity, so a decay can hand
    // over without a jump.
    return rest + (displacement + (velocity + w * displacement) * t) * std::exp(-w * t);
}

CGFloat SpringBack::velocityAt(double seconds) const {
    const CGFloat w = angularFrequency;
    const CGFloat displacement = start - rest;
    const CGFloat t = CGFloat(seconds);
    return (velocity - w * (velocity + w * displacement) * t) * std::exp(-w * t);
}

bool SpringBack::isFinished(double seconds, CGFloat tolerance) const {
    // Position alone is not enough, as a fast spring can pass through rest. A tolerance of 0.1
    // also requires a speed below 1 point per second.
    return std::abs(position(seconds) - rest) < tolerance && std::abs(velocityAt(seconds)) < tolerance * 10;
}

CGFloat easeInOut(CGFloat progress) {
    const CGFloat t = std::clamp<CGFloat>(progress, 0, 1);
    // The two cubic halves meet at 0.5; a progress of 0.25 gives 0.0625.
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

}  // namespace ui::scroll
