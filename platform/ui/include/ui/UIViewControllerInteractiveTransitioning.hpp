#pragma once

#include <memory>

#include "ui/UIViewAnimationOptions.hpp"

namespace ui {

class UIViewControllerContextTransitioning;

// Drives a transition from outside input (a finger): started instead of the animator when it
// wants an interactive start, it reports progress and how the transition ends to the context.
class UIViewControllerInteractiveTransitioning {
public:
    virtual ~UIViewControllerInteractiveTransitioning() = default;

    virtual void startInteractiveTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    // How fast the rest of the animation runs after the interaction ends (1: at its own pace).
    virtual double completionSpeed() const { return 1; }
    virtual UIViewAnimationCurve completionCurve() const { return UIViewAnimationCurve::easeInOut; }
    // False: the animator runs the transition at once and this controller is not started.
    virtual bool wantsInteractiveStart() const { return true; }
};

}  // namespace ui
