#pragma once

#include <optional>
#include <vector>

#include "ui/CAPropertyAnimation.hpp"
#include "ui/CGPath.hpp"

namespace ui {

enum class CAAnimationCalculationMode { linear, discrete, paced, cubic };

// Through a list of values at key times (0…1, evenly spread when not given), each segment
// paced by its own timing function, or along a path (for points).
class CAKeyframeAnimation : public CAPropertyAnimation {
public:
    CAKeyframeAnimation() = default;
    explicit CAKeyframeAnimation(std::string keyPath) : CAPropertyAnimation(std::move(keyPath)) {}
    static std::shared_ptr<CAKeyframeAnimation> make(std::string keyPath) {
        return std::make_shared<CAKeyframeAnimation>(std::move(keyPath));
    }

    std::vector<CAAnimationValue> values;
    std::vector<double> keyTimes;
    std::vector<CAMediaTimingFunctionRef> timingFunctions;
    // When set, the value is the point at the fraction of the path's length (values unused).
    std::optional<CGPath> path;
    CAAnimationCalculationMode calculationMode = CAAnimationCalculationMode::linear;

    std::shared_ptr<CAAnimation> copy() const override {
        return std::make_shared<CAKeyframeAnimation>(*this);
    }
    void apply(CALayer& layer, double elapsed) const override;
    // The value at `fraction` (0…1) of the animation.
    CAAnimationValue valueAt(double fraction) const;
};

}  // namespace ui
