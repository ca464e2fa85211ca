/*
 * Derives a start and an end from whichever of the from, to and by values are set, blends them at
 * the phase's fraction and writes the result.
 */
#include "ui/CABasicAnimation.hpp"

#include "ui/CALayer.hpp"

namespace ui {

void CABasicAnimation::apply(CALayer& layer, double elapsed) const {
    if (auto p = phase(elapsed)) applyFraction(layer, p->fraction);
}

void CABasicAnimation::applyFraction(CALayer& layer, double fraction) const {
    const CAAnimationValue now = isAdditive ? CAAnimationValue{} : current(layer);
    CAAnimationValue from, to;
    if (hasValue(fromValue)) {
        from = fromValue;
        to = hasValue(toValue) ? toValue : hasValue(byValue) ? add(fromValue, byValue) : now;
    } else if (hasValue(toValue)) {
        from = hasValue(byValue) ? subtract(toValue, byValue) : now;
        to = toValue;
    } else if (hasValue(byValue)) {
        // A by value of 20 on a current value of 10 runs from 10 to 30.
        from = now;
        to = add(now, byValue);
    } else {
        return;
    }
    write(layer, interpolate(from, to, fraction));
}

}  // namespace ui
