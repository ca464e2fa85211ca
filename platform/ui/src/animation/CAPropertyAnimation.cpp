/*
 * Reads and writes a layer property by key path, adding to its current value when additive.
 */
#include "ui/CAPropertyAnimation.hpp"

#include "ui/CALayer.hpp"

namespace ui {

bool CAPropertyAnimation::animatesDisplayedKey(const CALayer& layer) const {
    // For "position.x" this asks about "position"; with no dot, the whole path.
    const auto dot = keyPath.find('.');
    return layer.needsDisplayForKey(std::string_view(keyPath).substr(0, dot));
}

CAAnimationValue CAPropertyAnimation::current(const CALayer& layer) const {
    return layer.value(keyPath).value_or(CAAnimationValue{});
}

void CAPropertyAnimation::write(CALayer& layer, const CAAnimationValue& value) const {
    layer.setValue(isAdditive ? add(current(layer), value) : value, keyPath);
}

}  // namespace ui
