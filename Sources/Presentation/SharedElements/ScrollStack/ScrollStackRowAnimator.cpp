/*
 * Runs one change of a row between hidden and shown, combining the controller's own animation with
 * the row's collapse or expansion in the stack. The direction and the two flags passed to start
 * decide whether these run together or one after the other. This object and the property animator
 * hold each other during the run, and the animator's completion breaks that cycle.
 */
#include "Presentation/SharedElements/ScrollStack/ScrollStackRowAnimator.hpp"

#include "Presentation/SharedElements/ScrollStack/ScrollStack.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIViewPropertyAnimator.hpp"

namespace zova {

ScrollStackRowAnimator::ScrollStackRowAnimator(std::shared_ptr<ScrollStackRow> row, bool toHidden,
                                               std::function<void(bool)> completion,
                                               std::function<void()> fractionalCompletion)
    : targetRow_(std::move(row)),
      toHidden_(toHidden),
      completion_(std::move(completion)),
      fractionalCompletion_(std::move(fractionalCompletion)) {
    internalHandler_ = [row = targetRow_, toHidden] {
        row->setHidden(toHidden);
        row->layoutIfNeeded();
    };
}

void ScrollStackRowAnimator::start(bool animateStack, bool waitStackAnimation) {
    auto* animatable = dynamic_cast<ScrollStackRowAnimatable*>(targetRow_->controller().get());
    if (animatable) animatable->willBeginAnimationTransition(toHidden_);
    const auto info =
        animatable ? animatable->animationInfo()
                   : ScrollStackAnimationInfo{defaultDuration, 0, defaultFractionalDelay, defaultDamping};
    auto self = shared_from_this();
    // The controller is held through the row's hosting; the animator through these closures.
    auto controllerOf = [self]() -> ScrollStackRowAnimatable* {
        // Looked up at each step, so a row that has given up its controller meanwhile just skips
        // the callback.
        return dynamic_cast<ScrollStackRowAnimatable*>(self->targetRow_->controller().get());
    };
    auto animator = ui::UIViewPropertyAnimator::make(info.duration, info.springDamping, [self, controllerOf] {
        if (auto* c = controllerOf()) c->animateTransition(self->toHidden_);
    });
    animator->addCompletion(
        [self, controllerOf, animateStack, waitStackAnimation](ui::UIViewAnimatingPosition end) {
            if (auto* c = controllerOf()) c->didEndAnimationTransition(self->toHidden_);
            if (self->completion_) self->completion_(end == ui::UIViewAnimatingPosition::end);
            // When hiding did not run alongside, the row collapses only now, after the
            // controller's animation. completion_ has already been called, so a callback still
            // finds the row shown.
            if (self->toHidden_) {
                if (!animateStack) {
                    self->internalHandler_();
                } else if (waitStackAnimation) {
                    ui::UIView::animate(stackAnimationDuration, self->internalHandler_);
                }
            }
            // The animator is still running this block, so its release waits for a later turn of
            // the main queue.
            foundation::DispatchQueue::main()->async([done = std::move(self->animator_)] {});
        });
    animator_ = animator;
    if (animateStack && !waitStackAnimation) {
        // The stack takes half the controller's time, for example 0.2 of 0.4 seconds.
        ui::UIView::animate(info.duration / 2, 0, info.springDamping, 0, {}, internalHandler_);
    }
    if (toHidden_ || (animateStack && !waitStackAnimation)) {
        animator->startAnimation();
    } else if (!animateStack) {
        internalHandler_();
        animator->startAnimation();
    } else {
        // Space for the row opens first, and the controller's animation starts once that has
        // finished.
        ui::UIView::animate(stackAnimationDuration, internalHandler_,
                            [animator](bool) { animator->startAnimation(); });
    }
    std::weak_ptr<ScrollStackRowAnimator> weak = self;
    // Counted from this call even if the animator starts later: a duration of 0.5 with a
    // fractional delay of 0.5 gives 0.25 seconds. If this object is gone by then, nothing is
    // reported.
    foundation::DispatchQueue::main()->asyncAfter(
        foundation::seconds(info.duration * info.fractionalDelay), [weak] {
            if (auto animatorNow = weak.lock(); animatorNow && animatorNow->fractionalCompletion_)
                animatorNow->fractionalCompletion_();
        });
}

}  // namespace zova
