/*
 * Slides or fades a controller's view into or out of a transition's container. animateTransition()
 * picks present() or dismiss(), which work out the start and end values and hand them to run().
 * That helper applies or animates the changes, then calls the direction's own cleanup and
 * completes the transition, so both directions share one ending for finished and cancelled runs.
 */
#include "ModalTransitionAnimator.hpp"

#include "ui/UIView.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIViewControllerContextTransitioning.hpp"

namespace ui {
namespace {

using Context = std::shared_ptr<UIViewControllerContextTransitioning>;

// Runs `changes` animated over the transition (linearly while a finger drives it), or at
// once; either way the transition then completes.
void run(const Context& context, double duration, const std::function<void()>& changes,
         std::function<void(bool cancelled)> after) {
    // Holds the context by value, which keeps it alive until the animation has ended.
    auto finish = [context, after = std::move(after)](bool) {
        const bool cancelled = context->transitionWasCancelled();
        // Cleanup comes before completion, so the view is already restored or removed when the
        // context is told.
        after(cancelled);
        context->completeTransition(!cancelled);
    };
    if (!context->isAnimated() || duration <= 0) {
        UIView::performWithoutAnimation(changes);
        finish(true);
        return;
    }
    // Linear timing keeps the motion in step with the finger: half the gesture is half the way,
    // which easing out would break.
    const auto curve =
        context->isInteractive() ? UIViewAnimationOptions::curveLinear : UIViewAnimationOptions::curveEaseOut;
    UIView::animate(duration, 0, curve, changes, finish);
}

// Only y changes: a frame at y 40 in a container whose bounds end at 800 moves to y 800, just past
// the bottom edge.
CGRect below(CGRect frame, const UIView& container) {
    frame.origin.y = container.bounds().maxY();
    return frame;
}

}  // namespace

ModalTransitionAnimator::ModalTransitionAnimator(Motion motion, Direction direction)
    : motion_(motion), direction_(direction) {}

double ModalTransitionAnimator::transitionDuration(const Context& context) const {
    if (context && !context->isAnimated()) return 0;
    return motion_ == Motion::coverVertical ? coverVerticalDuration : crossDissolveDuration;
}

void ModalTransitionAnimator::animateTransition(const Context& context) {
    if (direction_ == Direction::presenting)
        present(context);
    else
        dismiss(context);
}

void ModalTransitionAnimator::present(const Context& context) {
    auto container = context->containerView();
    auto view = context->view(UITransitionContextViewKey::to);
    auto controller = context->viewController(UITransitionContextViewControllerKey::to);
    if (!container || !view || !controller) return context->completeTransition(true);
    const CGRect final = context->finalFrame(*controller);
    if (view->superview() != container) container->addSubview(view);
    UIView::performWithoutAnimation([&] {
        if (motion_ == Motion::coverVertical) {
            view->setFrame(below(final, *container));
        } else {
            view->setFrame(final);
            view->setAlpha(0);
        }
    });
    run(
        context, transitionDuration(context),
        [&] {
            // Both end values serve both motions; in a cross-dissolve the frame is already final,
            // so only the alpha changes.
            view->setFrame(final);
            view->setAlpha(1);
        },
        [view](bool cancelled) {
            if (cancelled) view->removeFromSuperview();
        });
}

void ModalTransitionAnimator::dismiss(const Context& context) {
    auto container = context->containerView();
    auto view = context->view(UITransitionContextViewKey::from);
    auto controller = context->viewController(UITransitionContextViewControllerKey::from);
    if (!container || !view || !controller) return context->completeTransition(true);
    // Read before anything moves, since the ending needs the original values after the changes
    // have overwritten them.
    const CGRect start = view->frame();
    const CGFloat alpha = view->alpha();
    run(
        context, transitionDuration(context),
        [&] {
            if (motion_ == Motion::coverVertical)
                view->setFrame(below(start, *container));
            else
                view->setAlpha(0);
        },
        [view, start, alpha](bool cancelled) {
            // Undone: the view goes back where it was; done: the container lets it go.
            UIView::performWithoutAnimation([&] {
                // Restored after a finished dismissal too, so the view isn't left below the edge
                // or transparent if it is shown again.
                view->setFrame(start);
                view->setAlpha(alpha);
            });
            if (!cancelled) view->removeFromSuperview();
        });
}

}  // namespace ui
