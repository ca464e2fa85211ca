#pragma once

#include <string>

#include "ui/CAAnimation.hpp"
#include "ui/CAAnimationValue.hpp"

namespace ui {

// An animation of one property named by a key path ("opacity", "position.x",
// "transform.scale", "bounds.size" …).
class CAPropertyAnimation : public CAAnimation {
public:
    std::string keyPath;
    // Adds the animated value to the model value instead of replacing it.
    bool isAdditive = false;

    bool animatesDisplayedKey(const CALayer& layer) const override;

protected:
    CAPropertyAnimation() = default;
    explicit CAPropertyAnimation(std::string keyPath) : keyPath(std::move(keyPath)) {}
    // Writes `value` (added to the current one when additive) into the layer's key path.
    void write(CALayer& layer, const CAAnimationValue& value) const;
    CAAnimationValue current(const CALayer& layer) const;
};

}  // namespace ui
