#pragma once

#include <memory>

namespace ui {

class UIViewControllerContextTransitioning;
class UIViewPropertyAnimator;

// A custom transition's animations: how long they take, the animations themselves (which end
// with the context's `completeTransition`), and a word once everything is done.
class UIViewControllerAnimatedTransitioning {
public:
    virtual ~UIViewControllerAnimatedTransitioning() = default;

    virtual double transitionDuration(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) const = 0;
    virtual void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    // An animator the interaction controller can pause, scrub and finish instead of the
    // container's layer animations. Asked once per transition; none by default.
    virtual std::shared_ptr<UIViewPropertyAnimator> interruptibleAnimator(
        const std::shared_ptr<UIViewControllerContextTransitioning>& /*context*/) {
        return nullptr;
    }
    // After `completeTransition`, once the container has finished its own bookkeeping.
    virtual void animationEnded(bool /*transitionCompleted*/) {}
};

}  // namespace ui
