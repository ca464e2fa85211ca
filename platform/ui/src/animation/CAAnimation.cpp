/*
 * Turns elapsed time into a position within one pass and an eased fraction. Both the finished test
 * and the phase scale elapsed time by speed, add the offset and compare the result with the active
 * duration, so they must keep using the same formula.
 */
#include "ui/CAAnimation.hpp"

#include <cmath>
#include <limits>

#include "ui/CALayer.hpp"

namespace ui {

const std::any* CAAnimation::value(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// A positive repeatDuration overrides the count. Otherwise a duration of 2 with autoreverse and a
// count of 1.5 gives 4 × 1.5 = 6.
double CAAnimation::activeDuration() const {
    if (repeatDuration > 0) return repeatDuration;
    const double pass = effectiveDuration() * (autoreverses ? 2 : 1);
    if (std::isinf(repeatCount)) return std::numeric_limits<double>::infinity();
    return pass * (repeatCount > 0 ? repeatCount : 1);
}

bool CAAnimation::isFinished(double elapsed) const {
    // At zero speed local time stays at timeOffset, so the animation never ends.
    if (speed == 0) return false;
    const double local = elapsed * speed + timeOffset;
    return speed > 0 ? local >= activeDuration() : local <= 0;
}

std::optional<CAAnimationPhase> CAAnimation::phase(double elapsed) const {
    const double d = effectiveDuration();
    const double pass = d * (autoreverses ? 2 : 1);
    const double active = activeDuration();
    double local = elapsed * speed + timeOffset;
    const bool fillsBackwards =
        fillMode == CAMediaTimingFillMode::backwards || fillMode == CAMediaTimingFillMode::both;
    const bool fillsForwards =
        fillMode == CAMediaTimingFillMode::forwards || fillMode == CAMediaTimingFillMode::both;
    double inPass = 0;
    if (local < 0) {
        if (!fillsBackwards) return std::nullopt;
        inPass = 0;
    } else if (local >= active) {
        if (!fillsForwards) return std::nullopt;
        // The end of the last (possibly partial) pass.
        const double passes = active / pass;
        // With active 5 and pass 2, half a pass remains and inPass is 1. A whole number of passes
        // must yield the pass's end, not 0.
        const double partial = passes - std::floor(passes);
        inPass = partial < 1e-12 ? pass : partial * pass;
    } else {
        inPass = std::fmod(local, pass);
    }
    // Folds the return leg back: with d = 2, 3 becomes 1 and 4 becomes 0.
    if (autoreverses && inPass > d) inPass = 2 * d - inPass;
    CAAnimationPhase result;
    result.time = inPass;
    result.duration = d;
    const double linear = d > 0 ? inPass / d : 1;
    result.fraction = timingFunction ? timingFunction->evaluate(linear) : linear;
    return result;
}

bool CAAnimation::animatesDisplayedKey(const CALayer&) const { return false; }

}  // namespace ui
