/*
 * Animates a screen between its card's frame and full size, or fades it when the card's geometry
 * cannot morph. animateTransition() picks the direction; both paths prepare the hooks, lay the
 * view out, run the shared spring, and in the completion restore the view before reporting to the
 * context. The hooks are optional and are called in the order prepare, animate, finish. The card's
 * alpha is shared with the card through cardExpandInfo_: it is hidden while the screen covers it
 * and shown again after a finished close or a cancelled opening.
 */
#include "Transitions/CardExpansion/CardExpandAnimator.hpp"

#include "Core/SmoothScroll/ScrollDisplayLinkObject.hpp"
#include "Presentation/AppShell/Base/Controllers/ScrollViewSearch.hpp"
#include "Transitions/CardExpansion/CardTransitioningViewController.hpp"
#include "Transitions/CardExpansion/ScreenCornerRadius.hpp"
#include "ui/CALayer.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewControllerContextTransitioning.hpp"

namespace zova {
namespace {

using Context = std::shared_ptr<ui::UIViewControllerContextTransitioning>;
using Hooks = std::shared_ptr<CardTransitioningViewController>;

void springAnimate(const ui::UIView::Animations& animations, ui::UIView::Completion completion) {
    ui::UIView::animate(CardExpandAnimator::duration, 0, CardExpandAnimator::springDamping,
                        CardExpandAnimator::springVelocity, ui::UIViewAnimationOptions{}, animations,
                        std::move(completion));
}

void layOut(ui::UIView& view) {
    // layoutIfNeeded() does nothing on a view with no layout pending, so the view is marked first
    // to force the pass.
    view.setNeedsLayout();
    view.layoutIfNeeded();
}

// Puts a view that took part in the transition back at rest: untransformed, square-cornered,
// clipping as it did before, opaque.
void restoreAtRest(ui::UIView& view, bool clipped) {
    // Runs outside animation so that the reset shows no movement of its own. The clipping value
    // must have been read before the transition changed it.
    ui::UIView::performWithoutAnimation([&] {
        view.setTransform(ui::CGAffineTransform::identity());
        view.layer()->setCornerRadius(0);
        view.setClipsToBounds(clipped);
        view.setAlpha(1);
    });
}

// Where the closing screen shows its content from the top again.
void scrollToTop(const std::shared_ptr<ui::UIViewController>& controller) {
    auto scroll = recursivelyTryToFindScrollView(controller);
    if (!scroll) return;
    // Collection views take the smooth scrolling helper; other scroll views use the built-in
    // animated offset.
    if (std::dynamic_pointer_cast<ui::UICollectionView>(scroll)) {
        scrollToTopSmoothly(scroll);
        return;
    }
    // The top lies at the negative inset, not at zero: with a top inset of 88 and no left inset
    // the target is (0, -88). An offset of 0 would leave the first 88 points of content under the
    // inset area.
    const auto insets = scroll->adjustedContentInset();
    scroll->setContentOffset({-insets.left, -insets.top}, true);
}

}  // namespace

CardExpandAnimator::CardExpandAnimator(std::shared_ptr<CardExpandInfo> cardExpandInfo, Direction direction)
    : cardExpandInfo_(std::move(cardExpandInfo)),
      originFrame_(cardExpandInfo_ ? cardExpandInfo_->cardFrameInWindow.get() : ui::CGRect{}),
      direction_(direction) {}

std::shared_ptr<CardExpandAnimator> CardExpandAnimator::make(std::shared_ptr<CardExpandInfo> cardExpandInfo,
                                                             Direction direction) {
    // Shared ownership is required, not just convenient: both animations call shared_from_this(),
    // which throws on an object that no shared_ptr owns.
    return std::make_shared<CardExpandAnimator>(std::move(cardExpandInfo), direction);
}

std::shared_ptr<CardTransitioningViewController> CardExpandAnimator::hooksOf(
    const std::shared_ptr<ui::UIViewController>& controller) {
    auto stack = std::dynamic_pointer_cast<ui::UINavigationController>(controller);
    // The empty check must come before front(), which is undefined on an empty vector.
    if (!stack || stack->viewControllers().empty()) return nullptr;
    return std::dynamic_pointer_cast<CardTransitioningViewController>(stack->viewControllers().front());
}

double CardExpandAnimator::transitionDuration(const Context&) const { return duration; }

void CardExpandAnimator::animateTransition(const Context& context) {
    if (!context) return;
    if (presenting())
        animateOpening(context);
    else
        animateClosing(context);
}

CardExpandGeometry CardExpandAnimator::geometry() const {
    return CardExpandGeometry::make(originFrame_, ui::UIScreen::main()->bounds().size.width);
}

void CardExpandAnimator::setCardAlpha(ui::CGFloat alpha) const {
    if (cardExpandInfo_) cardExpandInfo_->cardAlpha.set(alpha);
}

void CardExpandAnimator::animateOpening(const Context& context) const {
    auto controller = context->viewController(ui::UITransitionContextViewControllerKey::to);
    auto container = context->containerView();
    // Nothing to show: the presentation ends at once rather than waiting for ever.
    if (!controller || !container) return context->completeTransition(!context->transitionWasCancelled());
    const auto finalFrame = context->finalFrame(*controller);
    auto view = controller->view();
    container->addSubview(view);
    view->setFrame(finalFrame);
    const auto shape = geometry();
    const bool morphs = shape.canMorph();
    auto hooks = hooksOf(controller);
    // The hooks prepare before the layout pass, so constraints they change are already settled
    // when the animation starts.
    if (hooks) hooks->prepareCardPresentation(shape.aspectRatio, shape.smallCornerRadius, duration);
    layOut(*view);
    // Read before the morph turns clipping on; the completion needs the original value.
    const bool clipped = view->clipsToBounds();
    ui::UIView::performWithoutAnimation([&] {
        if (morphs) {
            // The frame is set before the transform, which is computed from that new frame. UIKit
            // leaves frame undefined under a non-identity transform, so the order cannot be
            // swapped.
            view->setFrame(shape.cardShapedFrame(finalFrame));
            view->setTransform(shape.transformOntoCard(view->frame()));
            view->layer()->setCornerRadius(shape.smallCornerRadius);
            view->setClipsToBounds(true);
        } else {
            view->setAlpha(0);
        }
    });
    // The card vanishes as the screen takes its place; otherwise both would be visible at once.
    setCardAlpha(0);
    // Held by the completion block, this keeps the animator alive until the spring has ended.
    auto self = shared_from_this();
    springAnimate(
        [view, hooks, finalFrame] {
            if (hooks) hooks->animateCardPresentation();
            // The transform is cleared before the frame is assigned, as a frame set under a
            // transform would not be reliable. The layout pass that follows is inside the
            // animation block so that subviews move with the view instead of jumping.
            view->setTransform(ui::CGAffineTransform::identity());
            view->setFrame(finalFrame);
            view->layoutIfNeeded();
            view->layer()->setCornerRadius(screenCornerRadius());
            view->setAlpha(1);
        },
        [self, context, view, hooks, finalFrame, clipped](bool) {
            restoreAtRest(*view, clipped);
            // Set again after the transform has been reset, so the view ends exactly at its final
            // frame even if the animation was cut short.
            view->setFrame(finalFrame);
            view->setHidden(false);
            if (hooks) hooks->finishCardPresentation();
            const bool cancelled = context->transitionWasCancelled();
            // An undone opening leaves the card where it was, visible.
            if (cancelled) self->setCardAlpha(1);
            // Reported last, once the view, the hooks and the card are in their final state,
            // because the context may take the transition apart from here on.
            context->completeTransition(!cancelled);
        });
}

void CardExpandAnimator::animateClosing(const Context& context) const {
    auto controller = context->viewController(ui::UITransitionContextViewControllerKey::from);
    if (!controller) return context->completeTransition(!context->transitionWasCancelled());
    auto view = controller->view();
    const auto shape = geometry();
    const bool morphs = shape.canMorph();
    // Worked out from the untransformed bounds before anything moves; the fade case keeps the
    // identity and does not use it.
    const auto target = morphs ? shape.closingTransform(view->bounds()) : ui::CGAffineTransform::identity();
    const bool clipped = view->clipsToBounds();
    ui::UIView::performWithoutAnimation([&] {
        // Starts from the screen's own corner radius, so the corners can run smoothly to the
        // card's radius.
        view->layer()->setCornerRadius(screenCornerRadius());
        view->setClipsToBounds(true);
    });
    auto hooks = hooksOf(controller);
    if (hooks) hooks->prepareCardDismissal(shape.aspectRatio, shape.smallCornerRadius, duration);
    layOut(*view);
    // The scroll is animated and is not waited for, so the content returns to its top while the
    // screen shrinks.
    scrollToTop(controller);
    auto self = shared_from_this();
    springAnimate(
        [view, hooks, target, morphs, radius = shape.smallCornerRadius] {
            if (hooks) hooks->animateCardDismissal();
            view->layoutIfNeeded();
            if (morphs) {
                view->setTransform(target);
                view->layer()->setCornerRadius(radius);
            } else {
                view->setAlpha(0);
            }
        },
        [self, context, view, hooks, clipped](bool) {
            const bool cancelled = context->transitionWasCancelled();
            // An undone close keeps the screen open, full size, over the still hidden card.
            view->setHidden(!cancelled);
            if (hooks) hooks->finishCardDismissal();
            restoreAtRest(*view, clipped);
            if (!cancelled) self->setCardAlpha(1);
            context->completeTransition(!cancelled);
        });
}

}  // namespace zova
