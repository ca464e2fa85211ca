/*
 * Carries one view controller transition from start() to completeTransition() and holds its state:
 * interactive, cancelled, completed. start() hands control to the interaction controller if that
 * wants to begin interactively, and otherwise runs the animator at once. Finishing or cancelling
 * the interaction only records the outcome and informs the coordinator; the transition ends when
 * completeTransition() is called. The object must be owned by a shared_ptr, as it passes itself on
 * to its collaborators.
 */
#include "ui/UIViewControllerTransitionContext.hpp"

#include <algorithm>
#include <utility>

#include "foundation/FatalError.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIViewControllerAnimatedTransitioning.hpp"
#include "ui/UIViewControllerInteractiveTransitioning.hpp"
#include "ui/UIViewControllerTransitionCoordinator.hpp"

namespace ui {

UIViewControllerTransitionContext::UIViewControllerTransitionContext(Setup setup)
    : setup_(std::move(setup)) {}
UIViewControllerTransitionContext::~UIViewControllerTransitionContext() = default;

std::shared_ptr<UIViewControllerTransitionContext> UIViewControllerTransitionContext::make(Setup setup) {
    return std::make_shared<UIViewControllerTransitionContext>(std::move(setup));
}

// Made on first request. The coordinator gets a weak pointer, since the context owns it and a
// strong one would form a cycle.
const std::shared_ptr<UIViewControllerTransitionCoordinator>&
UIViewControllerTransitionContext::coordinator() {
    if (!coordinator_)
        coordinator_ = std::make_shared<UIViewControllerTransitionCoordinator>(weak_from_this());
    return coordinator_;
}

// Can be called once per context. Starting interactively does not run the animations here;
// runAnimations() remains to be called for that.
void UIViewControllerTransitionContext::start(
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator,
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionController) {
    foundation::precondition(animator != nullptr,
                             "UIViewControllerTransitionContext::start needs an animator");
    foundation::precondition(!started_, "UIViewControllerTransitionContext::start called twice");
    started_ = true;
    animator_ = std::move(animator);
    interactor_ = std::move(interactionController);
    // Keeps the context alive to the end of the call, even if a collaborator completes the
    // transition and drops the last outside reference.
    auto keepAlive = shared_from_this();
    if (interactor_ && interactor_->wantsInteractiveStart()) {
        interactive_ = true;
        // Stays true after the interaction ends, unlike interactive_, which follows the current
        // state.
        initiallyInteractive_ = true;
        interactor_->startInteractiveTransition(keepAlive);
        return;
    }
    runAnimations();
}

// Runs the animator at most once. The flag is set before the call, so a nested call returns at
// once.
void UIViewControllerTransitionContext::runAnimations() {
    if (animationsRun_ || completed_) return;
    animationsRun_ = true;
    auto keepAlive = shared_from_this();
    if (setup_.animated) {
        animator_->animateTransition(keepAlive);
    } else {
        UIView::performWithoutAnimation([&] { animator_->animateTransition(keepAlive); });
    }
    // An animator may complete the transition before it returns, in which case there is nothing
    // left to animate alongside.
    if (!completed_) coordinator()->runAlongsideAnimations();
}

// Zero for a transition without animation, and also before start() and after completion, when
// there is no animator to ask. Negative durations count as zero.
double UIViewControllerTransitionContext::duration() const {
    if (!animator_ || !setup_.animated) return 0;
    auto self = std::const_pointer_cast<UIViewControllerTransitionContext>(shared_from_this());
    return std::max(0.0, animator_->transitionDuration(self));
}

std::shared_ptr<UIViewController> UIViewControllerTransitionContext::viewController(
    UITransitionContextViewControllerKey key) const {
    return key == UITransitionContextViewControllerKey::from ? setup_.from.controller : setup_.to.controller;
}

std::shared_ptr<UIView> UIViewControllerTransitionContext::view(UITransitionContextViewKey key) const {
    return key == UITransitionContextViewKey::from ? setup_.from.view : setup_.to.view;
}

// Matches by address and gives null for a controller that takes no part; the frame getters then
// return an empty rectangle.
const UIViewControllerTransitionContext::Participant* UIViewControllerTransitionContext::participant(
    const UIViewController& controller) const {
    if (setup_.from.controller.get() == &controller) return &setup_.from;
    if (setup_.to.controller.get() == &controller) return &setup_.to;
    return nullptr;
}

CGRect UIViewControllerTransitionContext::initialFrame(const UIViewController& controller) const {
    const auto* p = participant(controller);
    return p ? p->initialFrame : CGRect{};
}

CGRect UIViewControllerTransitionContext::finalFrame(const UIViewController& controller) const {
    const auto* p = participant(controller);
    return p ? p->finalFrame : CGRect{};
}

// Only stores the progress, so 1.3 is kept as 1. Moving the animation is not done here.
void UIViewControllerTransitionContext::updateInteractiveTransition(double percentComplete) {
    if (completed_) return;
    percent_ = std::clamp(percentComplete, 0.0, 1.0);
}

// Does nothing unless an interaction is going on, so a second finish, or a cancel after a finish,
// has no effect. Clearing cancelled_ matters when the transition was cancelled, paused again and
// then finished.
void UIViewControllerTransitionContext::finishInteractiveTransition() {
    if (completed_ || !interactive_) return;
    interactive_ = false;
    cancelled_ = false;
    if (coordinator_) coordinator_->interactionChanged();
}

void UIViewControllerTransitionContext::cancelInteractiveTransition() {
    if (completed_ || !interactive_) return;
    interactive_ = false;
    cancelled_ = true;
    if (coordinator_) coordinator_->interactionChanged();
}

// Makes the transition interactive, even if it did not start that way, so that finish or cancel is
// accepted again.
void UIViewControllerTransitionContext::pauseInteractiveTransition() {
    if (completed_) return;
    interactive_ = true;
}

// Ends the transition in a fixed order: state, coordinator, onTransitionEnd, the animator's
// animationEnded(), then afterAnimationEnded. The state is set first, so whatever these call back
// into finds the transition completed.
void UIViewControllerTransitionContext::completeTransition(bool didComplete) {
    // A second completion is the animator's mistake; the transition already ended.
    if (completed_) return;
    completed_ = true;
    interactive_ = false;
    // Success does not clear the flag: a transition that was cancelled stays so even when
    // completed with true.
    if (!didComplete) cancelled_ = true;
    auto keepAlive = shared_from_this();
    if (coordinator_) coordinator_->transitionEnded();
    // Taken out of the member before it runs, so the hook can run once at most and what it
    // captured is released afterwards.
    if (auto hook = std::exchange(onTransitionEnd, nullptr)) hook(didComplete);
    // Done: the context lets go of its animator and interaction controller, so one that keeps
    // the context does not keep both alive.
    auto animator = std::exchange(animator_, nullptr);
    interactor_ = nullptr;
    if (animator) animator->animationEnded(didComplete);
    if (auto hook = std::exchange(afterAnimationEnded, nullptr)) hook(didComplete);
}

}  // namespace ui
