#pragma once

#include "ui/CAPropertyAnimation.hpp"

namespace ui {

// From one value to another. A missing from- or to-value is the layer's current value; a
// by-value stands for the difference.
class CABasicAnimation : public CAPropertyAnimation {
public:
    CABasicAnimation() = default;
    explicit CABasicAnimation(std::string keyPath) : CAPropertyAnimation(std::move(keyPath)) {}
    static std::shared_ptr<CABasicAnimation> make(std::string keyPath) {
        return std::make_shared<CABasicAnimation>(std::move(keyPath));
    }

    CAAnimationValue fromValue;
    CAAnimationValue toValue;
    CAAnimationValue byValue;

    std::shared_ptr<CAAnimation> copy() const override { return std::make_shared<CABasicAnimation>(*this); }
    void apply(CALayer& layer, double elapsed) const override;

protected:
    // The value `fraction` of the way along (springs pass their own fraction).
    void applyFraction(CALayer& layer, double fraction) const;
};

}  // namespace ui
