/*
 * Lets a gesture drive a view controller transition by percentage, then runs it on to the end or
 * back to the start. If the animator supplies an interruptible property animator, its fraction is
 * set directly; otherwise the container layer's clock is stopped and its time offset moved by
 * hand. startInteractiveTransition picks the mode and has to come first, since the other steps do
 * nothing while context_ is null. Finishing and cancelling set ending_, which blocks further
 * updates until pauseInteractiveTransition clears it.
 */
#include "ui/UIPercentDrivenInteractiveTransition.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/FatalError.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/CALayer.hpp"
#include "ui/CAMediaTimingFunction.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewControllerAnimatedTransitioning.hpp"
#include "ui/UIViewControllerTransitionContext.hpp"
#include "ui/UIViewPropertyAnimator.hpp"

namespace ui {
namespace {

CAMediaTimingFunctionName timingName(UIViewAnimationCurve curve) {
    switch (curve) {
        case UIViewAnimationCurve::easeIn:
            return CAMediaTimingFunctionName::easeIn;
        case UIViewAnimationCurve::easeOut:
            return CAMediaTimingFunctionName::easeOut;
        case UIViewAnimationCurve::linear:
            return CAMediaTimingFunctionName::linear;
        case UIViewAnimationCurve::easeInOut:
            // Leaves for the shared return, which also gives a value outside the listed cases a
            // curve.
            break;
    }
    return CAMediaTimingFunctionName::easeInEaseOut;
}

// The time a layer's parent is at now (the media time for a root layer).
double parentTime(const CALayer& layer) {
    if (auto parent = layer.superlayer()) return parent->localTime();
    return CACurrentMediaTime();
}

}  // namespace

UIPercentDrivenInteractiveTransition::UIPercentDrivenInteractiveTransition() = default;

UIPercentDrivenInteractiveTransition::~UIPercentDrivenInteractiveTransition() {
    // The link's callback holds only a weak pointer, but without this the link would stay
    // scheduled until its next tick.
    if (link_) link_->invalidate();
}

void UIPercentDrivenInteractiveTransition::setCompletionSpeed(double speed) {
    // A speed of zero or less would never finish: keep the last usable one.
    if (std::isfinite(speed) && speed > 0) completionSpeed_ = speed;
}

void UIPercentDrivenInteractiveTransition::startInteractiveTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    context_ = std::dynamic_pointer_cast<UIViewControllerTransitionContext>(context);
    foundation::precondition(context_ != nullptr,
                             "UIPercentDrivenInteractiveTransition needs the container's transition context");
    ending_ = false;
    percent_ = 0;
    duration_ = context_->duration();
    propertyAnimator_ = context_->animator()->interruptibleAnimator(context);
    if (propertyAnimator_) {
        context_->runAnimations();
        // Paused straight after starting, so that from here on scrubTo decides its position.
        propertyAnimator_->pauseAnimation();
    } else {
        auto& layer = *context_->containerView()->layer();
        // At speed 0 a layer's local time equals its time offset, so using the time just read
        // stops the clock without a jump. This comes before runAnimations so that the animations
        // start on the stopped clock and do not advance by themselves.
        pausedAt_ = layer.localTime();
        layer.setSpeed(0);
        layer.setTimeOffset(pausedAt_);
        context_->runAnimations();
    }
    scrubTo(0);
}

void UIPercentDrivenInteractiveTransition::updateInteractiveTransition(double percentComplete) {
    if (!context_ || ending_ || !std::isfinite(percentComplete)) return;
    scrubTo(std::clamp(percentComplete, 0.0, 1.0));
}

void UIPercentDrivenInteractiveTransition::pauseInteractiveTransition() {
    if (!context_ || context_->hasCompleted()) return;
    // Caught on its way to the end: it holds where it is and follows the finger again.
    if (link_) {
        link_->invalidate();
        link_ = nullptr;
    }
    if (propertyAnimator_) {
        propertyAnimator_->pauseAnimation();
        propertyAnimator_->setReversed(false);
        // runTo lets the animator play without updating percent_, so the position is read back
        // here. In layer mode the link's last scrubTo has already left percent_ current.
        percent_ = propertyAnimator_->fractionComplete();
    }
    ending_ = false;
    context_->pauseInteractiveTransition();
}

void UIPercentDrivenInteractiveTransition::finishInteractiveTransition() {
    if (!context_ || ending_) return;
    // The context learns the outcome before the run, because runTo can reach the end at once when
    // nothing is left to play.
    context_->finishInteractiveTransition();
    runTo(1);
}

void UIPercentDrivenInteractiveTransition::cancelInteractiveTransition() {
    if (!context_ || ending_) return;
    context_->cancelInteractiveTransition();
    runTo(0);
}

void UIPercentDrivenInteractiveTransition::scrubTo(double percent) {
    percent_ = percent;
    context_->updateInteractiveTransition(percent);
    if (propertyAnimator_) {
        propertyAnimator_->setFractionComplete(percent);
        return;
    }
    // With pausedAt_ 10, duration_ 0.4 and percent 0.25, the layer's time becomes 10.1, a quarter
    // of the way through.
    context_->containerView()->layer()->setTimeOffset(pausedAt_ + percent * duration_);
}

void UIPercentDrivenInteractiveTransition::runTo(double target) {
    ending_ = true;
    context_->completionVelocity = completionSpeed_;
    context_->completionCurve = completionCurve_;
    if (propertyAnimator_) {
        // The animator plays on from where the finger left it (backwards to undo).
        propertyAnimator_->setReversed(target == 0);
        propertyAnimator_->startAnimation();
        return;
    }
    const double from = percent_;
    // Only the remaining part is played: going from 0.25 to 1 with duration 0.4 and speed 2 takes
    // 0.75 * 0.4 / 2 = 0.15 seconds.
    const double seconds = std::abs(target - from) * duration_ / completionSpeed_;
    // Covers a gesture already at the target and a zero duration; it also keeps the link's
    // callback from dividing by zero.
    if (seconds <= 0) {
        resumeLayerAt(target);
        return;
    }
    const double startedAt = CACurrentMediaTime();
    auto curve = CAMediaTimingFunction::named(timingName(completionCurve_));
    // Needs a shared_ptr owner: without one the weak pointer is empty and the first tick merely
    // stops the link.
    std::weak_ptr<UIPercentDrivenInteractiveTransition> weak = weak_from_this();
    if (link_) link_->invalidate();
    link_ = CADisplayLink::make([weak, startedAt, seconds, from, target, curve](CADisplayLink& link) {
        auto self = weak.lock();
        if (!self || !self->context_) return link.invalidate();
        // A frame's timestamp can lie before startedAt, so the lower bound keeps progress from
        // going negative.
        const double t = std::clamp((link.timestamp() - startedAt) / seconds, 0.0, 1.0);
        self->scrubTo(from + (target - from) * curve->evaluate(t));
        if (t >= 1) {
            link.invalidate();
            self->link_ = nullptr;
            self->resumeLayerAt(target);
        }
    });
    link_->addToMainRunLoop();
}

void UIPercentDrivenInteractiveTransition::resumeLayerAt(double target) {
    scrubTo(target);
    // The layer runs again with its time at the animations' end, so they finish (and their
    // completions end the transition) on the next frame. After a cancel, the animator's
    // completion puts the views back where they started.
    auto& layer = *context_->containerView()->layer();
    const double end = pausedAt_ + duration_;
    layer.setSpeed(1);
    layer.setTimeOffset(0);
    // At speed 1 with no offset, local time is the parent's time minus the begin time. If end is
    // 10.4 and the parent is at 50, the begin time becomes 39.6 and the layer resumes at 10.4.
    layer.setBeginTime(parentTime(layer) - end);
}

}  // namespace ui
