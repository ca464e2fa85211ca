#pragma once

#include <memory>

#include "Transitions/Engine/HeroAnimator.hpp"
#include "Transitions/Engine/HeroTargetState.hpp"

namespace ui {
class UIView;
}

namespace zova {

// Animates one view (its snapshot) for one animator; the base does nothing.
class HeroAnimatorViewContext {
public:
    HeroAnimatorViewContext(std::weak_ptr<HeroAnimator> animator, std::shared_ptr<ui::UIView> snapshot,
                            HeroTargetState targetState, bool appearing)
        : animator(std::move(animator)),
          snapshot(std::move(snapshot)),
          appearing(appearing),
          targetState(std::move(targetState)) {}
    virtual ~HeroAnimatorViewContext() = default;
    HeroAnimatorViewContext(const HeroAnimatorViewContext&) = delete;
    HeroAnimatorViewContext& operator=(const HeroAnimatorViewContext&) = delete;

    // Whether this kind of context animates the view towards the state (class-level).
    static bool canAnimate(const ui::UIView& /*view*/, const HeroTargetState& /*state*/, bool /*appearing*/) {
        return false;
    }
    virtual void apply(const HeroTargetState& /*state*/) {}
    virtual void changeTarget(const HeroTargetState& /*state*/, bool /*isDestination*/) {}
    virtual double resume(double /*timePassed*/, HeroAnimator::Direction /*direction*/) { return 0; }
    virtual void seekTo(double /*timePassed*/) {}
    virtual void clean() { animator.reset(); }
    // Starts the animations; how long they run.
    virtual double startAnimating() { return 0; }

    std::weak_ptr<HeroAnimator> animator;
    const std::shared_ptr<ui::UIView> snapshot;
    // True for the destination's views.
    const bool appearing;
    HeroTargetState targetState;
    double duration = 0;
};

// How long a view takes when its state names no duration: 0.208 s plus a third of a
// millisecond per point it moves and grows (counted up to 500 points).
double distanceBasedDuration(const ui::UIView& view, std::optional<ui::CGPoint> position,
                             std::optional<ui::CGSize> size, std::optional<ui::CATransform3D> transform);

}  // namespace zova
