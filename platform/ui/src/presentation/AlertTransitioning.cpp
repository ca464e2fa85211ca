/*
 * Supplies what an alert needs to come and go: a presentation controller that owns the dimming
 * view and moves keyboard focus, and an animator for each direction that moves or fades the
 * alert's own view. The dimming change runs alongside the transition when there is a coordinator.
 * The animator sets the start state, applies the end state, cleans up and then reports through
 * completeTransition() whether the transition finished or was cancelled.
 */
#include "AlertTransitioning.hpp"

#include "ui/UIAlertController.hpp"
#include "ui/UIPresentationController.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewControllerAnimatedTransitioning.hpp"
#include "ui/UIViewControllerContextTransitioning.hpp"
#include "ui/UIViewControllerTransitionCoordinator.hpp"

namespace ui {
namespace {

using Context = std::shared_ptr<UIViewControllerContextTransitioning>;

// The alert's view fills the container over a dimming view.
class AlertPresentationController final : public UIPresentationController {
public:
    using UIPresentationController::UIPresentationController;

    void presentationTransitionWillBegin() override {
        auto container = containerView();
        dimming_->setBackgroundColor(UIColor::black());
        dimming_->setAlpha(0);
        dimming_->setFrame(container->bounds());
        dimming_->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
        // Index 0 puts the dimming behind everything else in the container, so it can't cover the
        // alert.
        container->insertSubview(dimming_, 0);
        fade(UIAlertController::dimmingAlpha);
    }
    void presentationTransitionDidEnd(bool completed) override {
        // If showing was cancelled there is no alert to dim for, so the view goes and focus isn't
        // taken.
        if (!completed) return dimming_->removeFromSuperview();
        // The shown alert takes the keyboard's Escape and Return.
        if (auto root = presentedView()) root->becomeFirstResponder();
    }
    void dismissalTransitionWillBegin() override {
        // Focus is given up as the dismissal starts, so the alert is no longer first responder
        // while it leaves.
        if (auto root = presentedView()) root->resignFirstResponder();
        fade(0);
    }
    void dismissalTransitionDidEnd(bool completed) override {
        // After a cancelled dismissal the alert is still up, so its dimming view stays in the
        // container.
        if (completed) dimming_->removeFromSuperview();
    }
    void containerViewWillLayoutSubviews() override {
        if (auto container = containerView()) dimming_->setFrame(container->bounds());
        // The dimming follows the container at any time, but the alert's frame is left alone
        // during a transition, when the animator sets that view's frame and transform.
        if (isTransitioning()) return;
        if (auto view = presentedView()) view->setFrame(frameOfPresentedViewInContainerView());
    }

private:
    std::shared_ptr<UIView> dimming_ = UIView::make();

    // With a coordinator the alpha change shares the transition's timing; without one it is
    // applied at once.
    void fade(CGFloat alpha) {
        if (auto coordinator = transitionCoordinator())
            coordinator->animateAlongsideTransition(
                [this, alpha](const auto&) { dimming_->setAlpha(alpha); });
        else
            dimming_->setAlpha(alpha);
    }
};

class AlertAnimator final : public UIViewControllerAnimatedTransitioning {
public:
    // A touch larger than its resting size when an alert starts to show.
    static constexpr CGFloat alertStartScale = 1.15;

    AlertAnimator(bool presenting, UIAlertControllerStyle style) : presenting_(presenting), style_(style) {}

    double transitionDuration(const Context& context) const override {
        // A null context counts as animated and gets the full duration for the direction.
        if (context && !context->isAnimated()) return 0;
        return presenting_ ? UIAlertController::presentDuration : UIAlertController::dismissDuration;
    }

    void animateTransition(const Context& context) override {
        const auto key = presenting_ ? UITransitionContextViewControllerKey::to
                                     : UITransitionContextViewControllerKey::from;
        auto alert = std::dynamic_pointer_cast<UIAlertController>(context->viewController(key));
        auto container = context->containerView();
        auto view =
            context->view(presenting_ ? UITransitionContextViewKey::to : UITransitionContextViewKey::from);
        // With nothing to animate the transition is still completed, so it isn't left open.
        if (!alert || !view || !container) return context->completeTransition(true);
        auto panels = std::vector<std::shared_ptr<UIView>>{};
        if (presenting_) {
            view->setFrame(context->finalFrame(*alert));
            container->addSubview(view);
            // Laid out before the start state is set, so the panels are already in place and don't
            // slide into position as part of the animation.
            view->layoutIfNeeded();
        }
        // A full container height is enough to hide the sheet: in a container 800 high, a view
        // resting at y 0 starts, or ends, at y 800.
        const CGFloat offscreen = container->bounds().size.height;
        UIView::performWithoutAnimation([&] {
            if (!presenting_) return;
            if (style_ == UIAlertControllerStyle::alert) {
                view->setAlpha(0);
                // A panel 200 wide starts 230 wide (200 * 1.15) and shrinks to its resting size as
                // it fades in.
                view->setTransform(CGAffineTransform::scale(alertStartScale, alertStartScale));
            } else {
                view->setTransform(CGAffineTransform::translation(0, offscreen));
            }
        });
        // Captures locals by reference, so it must run before this method returns. `finish` may
        // run later and therefore holds its own copies.
        auto changes = [&] {
            if (presenting_) {
                view->setAlpha(1);
                view->setTransform(CGAffineTransform::identity());
            } else if (style_ == UIAlertControllerStyle::alert) {
                // An alert only fades on its way out; the scaling belongs to its entrance.
                view->setAlpha(0);
            } else {
                view->setTransform(CGAffineTransform::translation(0, offscreen));
            }
        };
        // Copied out so that `finish` needs no `this` and can outlive the animator.
        const bool presenting = presenting_;
        auto finish = [context, view, presenting](bool) {
            const bool cancelled = context->transitionWasCancelled();
            if (!presenting && !cancelled) {
                view->removeFromSuperview();
                // The view is already out of the container, so the reset isn't seen; it leaves the
                // view opaque and untransformed for its next use.
                UIView::performWithoutAnimation([&] {
                    view->setAlpha(1);
                    view->setTransform(CGAffineTransform::identity());
                });
            }
            context->completeTransition(!cancelled);
        };
        // Without animation the end state goes in directly and `finish` runs before this method
        // returns.
        if (!context->isAnimated()) {
            UIView::performWithoutAnimation(changes);
            finish(true);
            return;
        }
        UIView::animate(transitionDuration(context), 0, UIViewAnimationOptions::curveEaseOut, changes,
                        finish);
    }

private:
    bool presenting_;
    UIAlertControllerStyle style_;
};

}  // namespace

std::shared_ptr<UIViewControllerAnimatedTransitioning> AlertTransitioning::animationControllerForPresented(
    const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>&,
    const std::shared_ptr<UIViewController>&) {
    // A controller of another type gives null here, and the style then falls back to alert.
    auto alert = std::dynamic_pointer_cast<UIAlertController>(presented);
    return std::make_shared<AlertAnimator>(true,
                                           alert ? alert->preferredStyle() : UIAlertControllerStyle::alert);
}

std::shared_ptr<UIViewControllerAnimatedTransitioning> AlertTransitioning::animationControllerForDismissed(
    const std::shared_ptr<UIViewController>& dismissed) {
    auto alert = std::dynamic_pointer_cast<UIAlertController>(dismissed);
    return std::make_shared<AlertAnimator>(false,
                                           alert ? alert->preferredStyle() : UIAlertControllerStyle::alert);
}

std::shared_ptr<UIPresentationController> AlertTransitioning::presentationControllerForPresented(
    const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting,
    const std::shared_ptr<UIViewController>&) {
    return std::make_shared<AlertPresentationController>(presented, presenting);
}

}  // namespace ui
