/*
 * Animates the effect of a visual effect view's snapshot between two end states. `startAnimating`
 * fixes both ends and starts a linear property animator; `seekTo` pauses it at a fraction;
 * `resume` lets it run on, or replaces it by one heading back to the start. The later calls rely
 * on the ends chosen by `startAnimating`.
 */
#include "Transitions/Engine/HeroViewPropertyViewContext.hpp"

#include "foundation/DispatchQueue.hpp"
#include "ui/UIViewPropertyAnimator.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

HeroViewPropertyViewContext::~HeroViewPropertyViewContext() = default;

// Only an effect view with a target opacity is claimed; others are left to different animators.
bool HeroViewPropertyViewContext::canAnimate(const ui::UIView& view, const HeroTargetState& state, bool) {
    return dynamic_cast<const ui::UIVisualEffectView*>(&view) && state.opacity.has_value();
}

double HeroViewPropertyViewContext::startAnimating() {
    auto effectView = std::dynamic_pointer_cast<ui::UIVisualEffectView>(snapshot);
    if (!effectView) return 0;
    auto shown = effectView->effect();
    // Only an opacity of exactly 0 removes the effect. With 0.5, say, both ends are the shown
    // effect and nothing changes visibly.
    auto hidden = targetState.opacity == 0.f ? nullptr : shown;
    // An appearing view runs from hidden to shown, a disappearing one from shown to hidden.
    startEffect = appearing ? hidden : shown;
    endEffect = appearing ? shown : hidden;
    effectView->setEffect(startEffect);
    viewPropertyAnimator =
        ui::UIViewPropertyAnimator::make(duration, ui::UIViewAnimationCurve::linear,
                                         [effectView, end = endEffect] { effectView->setEffect(end); });
    viewPropertyAnimator->startAnimation();
    return duration;
}

void HeroViewPropertyViewContext::seekTo(double timePassed) {
    if (!viewPropertyAnimator) return;
    // Paused first so that the animator holds the fraction set next: 0.1 of 0.4 seconds gives
    // 0.25.
    viewPropertyAnimator->pauseAnimation();
    // A context without length shows its end at once.
    viewPropertyAnimator->setFractionComplete(duration > 0 ? timePassed / duration : 1);
}

void HeroViewPropertyViewContext::stopAnimator() {
    if (!viewPropertyAnimator) return;
    // Stopping without finishing leaves the animator in a stopped state that must be closed by
    // `finishAnimation`. Finishing at the current position keeps the effect where it is instead of
    // jumping to an end.
    viewPropertyAnimator->stopAnimation(false);
    viewPropertyAnimator->finishAnimation(ui::UIViewAnimatingPosition::current);
    viewPropertyAnimator = nullptr;
}

double HeroViewPropertyViewContext::resume(double timePassed, HeroAnimator::Direction direction) {
    auto effectView = std::dynamic_pointer_cast<ui::UIVisualEffectView>(snapshot);
    if (!effectView || !(duration > 0)) return 0;
    // Going back needs a new animator that aims at the start effect. Its fraction is mirrored:
    // after 0.1 of 0.4 seconds the way back is already 0.75 done.
    if (direction == HeroAnimator::Direction::reverse) {
        stopAnimator();
        viewPropertyAnimator = ui::UIViewPropertyAnimator::make(
            duration, ui::UIViewAnimationCurve::linear,
            [effectView, start = startEffect] { effectView->setEffect(start); });
        // Started and paused at once, so that the animator is active and its fraction can be set.
        viewPropertyAnimator->startAnimation();
        viewPropertyAnimator->pauseAnimation();
        viewPropertyAnimator->setFractionComplete(1 - timePassed / duration);
    }
    // The start is put off to a later turn of the main queue. The weak reference means an animator
    // released in the meantime, as by `clean`, is not started.
    foundation::DispatchQueue::main()->async([animator = std::weak_ptr(viewPropertyAnimator)] {
        if (auto running = animator.lock()) running->startAnimation();
    });
    return duration;
}

void HeroViewPropertyViewContext::clean() {
    HeroAnimatorViewContext::clean();
    stopAnimator();
}

}  // namespace zova
