/*
 * Queues extra animation, completion and interaction blocks for a view controller transition and
 * answers queries about it from a weakly held context. Animation blocks wait until
 * runAlongsideAnimations plays them together in one animation, and blocks that arrive later run
 * straight away. transitionEnded applies whatever never ran, then calls the completions and
 * refuses further registration. Once the context is gone, the getters return fixed fallbacks such
 * as false, 0 or null.
 */
#include "ui/UIViewControllerTransitionCoordinator.hpp"

#include <utility>

#include "ui/UIView.hpp"
#include "ui/UIViewControllerInteractiveTransitioning.hpp"
#include "ui/UIViewControllerTransitionContext.hpp"

namespace ui {

UIViewControllerTransitionCoordinator::UIViewControllerTransitionCoordinator(
    std::weak_ptr<UIViewControllerTransitionContext> context)
    : context_(std::move(context)) {}

bool UIViewControllerTransitionCoordinator::animateAlongsideTransition(Block animation, Block completion) {
    if (ended_) return false;
    // Stored before the animation is looked at, so a call with only a completion still registers
    // it and returns true.
    if (completion) completions_.push_back(std::move(completion));
    if (!animation) return true;
    if (!animationsStarted_) {
        animations_.push_back(std::move(animation));
        return true;
    }
    // The transition's own animations already started: run for the time that remains.
    const double remaining = transitionDuration() * (1 - percentComplete());
    // With a duration of 0.4 s at 0.25 complete, 0.3 s remain for the late block. An expired
    // context gives a duration of 0, so the block then applies without animation.
    if (isAnimated() && remaining > 0)
        UIView::animate(remaining, [&] { animation(*this); });
    else
        UIView::performWithoutAnimation([&] { animation(*this); });
    return true;
}

void UIViewControllerTransitionCoordinator::notifyWhenInteractionChanges(Block handler) {
    if (!ended_ && handler) interactionHandlers_.push_back(std::move(handler));
}

void UIViewControllerTransitionCoordinator::runAlongsideAnimations() {
    animationsStarted_ = true;
    // Emptying the member first keeps the loop's list stable if a block registers another one. As
    // animationsStarted_ is already true, that new block runs at once instead of being queued.
    auto blocks = std::exchange(animations_, {});
    if (blocks.empty()) return;
    const double duration = transitionDuration();
    auto runAll = [&] {
        for (auto& block : blocks) block(*this);
    };
    if (isAnimated() && duration > 0)
        UIView::animate(duration, runAll);
    else
        UIView::performWithoutAnimation(runAll);
}

void UIViewControllerTransitionCoordinator::interactionChanged() {
    // Iterates over a copy because a handler may register another, which would otherwise change
    // the vector during the loop. The handlers stay registered for later changes until
    // transitionEnded clears them.
    auto handlers = interactionHandlers_;
    for (auto& handler : handlers) handler(*this);
}

void UIViewControllerTransitionCoordinator::transitionEnded() {
    // Set before any block runs, so a block or completion that tries to register more gets false
    // and cannot add to the lists being drained.
    ended_ = true;
    // Animations never started (the transition ended first) apply at once.
    auto pending = std::exchange(animations_, {});
    if (!pending.empty())
        UIView::performWithoutAnimation([&] {
            for (auto& block : pending) block(*this);
        });
    // Completions run after the pending animations, so they see those changes applied. Moving the
    // list out means a second call finds nothing to repeat.
    auto completions = std::exchange(completions_, {});
    interactionHandlers_.clear();
    for (auto& completion : completions) completion(*this);
}

bool UIViewControllerTransitionCoordinator::isAnimated() const {
    auto c = context_.lock();
    return c && c->isAnimated();
}
bool UIViewControllerTransitionCoordinator::isInteractive() const {
    auto c = context_.lock();
    return c && c->isInteractive();
}
bool UIViewControllerTransitionCoordinator::initiallyInteractive() const {
    auto c = context_.lock();
    return c && c->initiallyInteractive();
}
bool UIViewControllerTransitionCoordinator::isCancelled() const {
    auto c = context_.lock();
    return c && c->transitionWasCancelled();
}
double UIViewControllerTransitionCoordinator::transitionDuration() const {
    auto c = context_.lock();
    return c ? c->duration() : 0;
}
double UIViewControllerTransitionCoordinator::percentComplete() const {
    auto c = context_.lock();
    return c ? c->percentComplete() : 0;
}
double UIViewControllerTransitionCoordinator::completionVelocity() const {
    auto c = context_.lock();
    return c ? c->completionVelocity : 1;
}
UIViewAnimationCurve UIViewControllerTransitionCoordinator::completionCurve() const {
    auto c = context_.lock();
    return c ? c->completionCurve : UIViewAnimationCurve::easeInOut;
}
UIModalPresentationStyle UIViewControllerTransitionCoordinator::presentationStyle() const {
    auto c = context_.lock();
    return c ? c->presentationStyle() : UIModalPresentationStyle::none;
}
std::shared_ptr<UIView> UIViewControllerTransitionCoordinator::containerView() const {
    auto c = context_.lock();
    return c ? c->containerView() : nullptr;
}
std::shared_ptr<UIViewController> UIViewControllerTransitionCoordinator::viewController(
    UITransitionContextViewControllerKey key) const {
    auto c = context_.lock();
    return c ? c->viewController(key) : nullptr;
}
std::shared_ptr<UIView> UIViewControllerTransitionCoordinator::view(UITransitionContextViewKey key) const {
    auto c = context_.lock();
    return c ? c->view(key) : nullptr;
}

}  // namespace ui
