#pragma once

#include "ui/CABasicAnimation.hpp"

namespace ui {

// A basic animation paced by a damped spring: a mass on a spring of `stiffness` with
// `damping`, starting at the from-value with `initialVelocity` (in whole changes per second,
// positive towards the to-value). It runs for `duration`; `settlingDuration` is how long the
// spring takes to come to rest, which callers usually set as the duration.
class CASpringAnimation : public CABasicAnimation {
public:
    CASpringAnimation() = default;
    explicit CASpringAnimation(std::string keyPath) : CABasicAnimation(std::move(keyPath)) {}
    static std::shared_ptr<CASpringAnimation> make(std::string keyPath) {
        return std::make_shared<CASpringAnimation>(std::move(keyPath));
    }
    // The spring a damping ratio (1 = no overshoot) settles with over `duration`, as view
    // animations with spring damping build it.
    static std::shared_ptr<CASpringAnimation> withDampingRatio(std::string keyPath, double dampingRatio,
                                                               double duration, double initialVelocity = 0);

    double mass = 1;
    double stiffness = 100;
    double damping = 10;
    double initialVelocity = 0;

    // The time after which the spring stays within 0.1 % of the change from rest.
    double settlingDuration() const;
    // How far (0 at the start, 1 at rest) the spring has come after `time` seconds.
    double fraction(double time) const;

    std::shared_ptr<CAAnimation> copy() const override { return std::make_shared<CASpringAnimation>(*this); }
    void apply(CALayer& layer, double elapsed) const override;
};

}  // namespace ui
