/*
 * Slides two views sideways for a navigation change, one across the full width while the other
 * moves by the width times the parallax factor. animateTransition places them at progress 0, then
 * animates to progress 1 through the same placement function.
 */
#include "NavigationSlideAnimator.hpp"

#include "ui/UINavigationController.hpp"
#include "ui/UIViewControllerContextTransitioning.hpp"

namespace ui {

// Progress runs from 0 to 1, and a null view is skipped. At width 400 and progress 0.25, a pop
// puts from at x 100; any other operation puts to at x 300.
void placeSlidingViews(UINavigationControllerOperation operation, UIView* from, UIView* to,
                       const CGRect& bounds, CGFloat progress) {
    const CGFloat w = bounds.width();
    auto place = [&](UIView* view, CGFloat x) {
        if (view) view->setFrame({x, 0, w, bounds.height()});
    };
    if (operation == UINavigationControllerOperation::pop) {
        place(from, w * progress);
        place(to, -UINavigationController::parallax * w * (1 - progress));
    } else {
        place(to, w * (1 - progress));
        place(from, -UINavigationController::parallax * w * progress);
    }
}

double NavigationSlideAnimator::transitionDuration(
    const std::shared_ptr<UIViewControllerContextTransitioning>&) const {
    return UINavigationController::transitionDuration;
}

void NavigationSlideAnimator::animateTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    const auto container = context->containerView();
    const auto from = context->view(UITransitionContextViewKey::from);
    const auto to = context->view(UITransitionContextViewKey::to);
    const CGRect bounds = container ? container->bounds() : CGRect{};
    // Copied to a local so the animation closure doesn't capture this and doesn't depend on the
    // animator's lifetime.
    const auto operation = operation_;
    placeSlidingViews(operation, from.get(), to.get(), bounds, 0);
    UIView::animate(
        UINavigationController::transitionDuration, 0, UIViewAnimationOptions::curveEaseInOut,
        [=] { placeSlidingViews(operation, from.get(), to.get(), bounds, 1); },
        [context](bool) { context->completeTransition(!context->transitionWasCancelled()); });
}

}  // namespace ui
