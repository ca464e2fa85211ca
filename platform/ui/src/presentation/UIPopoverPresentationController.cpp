/*
 * Presents content in a bubble whose arrow points at a source view, and dismisses it on a tap
 * outside. place works out the geometry from the content size, the source and the free area;
 * applyPlacement draws the outline and positions the content inside the bubble. The bubble is the
 * view handed to the transition, while a clear view behind it catches outside taps. Such a tap can
 * be kept in pendingTap_ and replayed to the source once the dismissal has ended and the clear
 * view is gone.
 */
#include "ui/UIPopoverPresentationController.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "PresentationContainerView.hpp"
#include "foundation/Timer.hpp"
#include "ui/CAShapeLayer.hpp"
#include "ui/TouchDispatcher.hpp"
#include "ui/UIAdaptivePresentationControllerDelegate.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

using Direction = UIPopoverArrowDirection;

// The identifier of a tap handed on to the source under a closed popover; no finger uses it.
constexpr std::uint64_t handedOnTouch = std::numeric_limits<std::uint64_t>::max() - 1;

// The clear view over the rest of the window: a tap on it dismisses the popover, and a touch
// on a passthrough view goes through it.
class PopoverOutsideView final : public UIView {
public:
    explicit PopoverOutsideView(std::weak_ptr<UIPopoverPresentationController> popover)
        : popover_(std::move(popover)) {
        autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
        isOpaque = false;
    }

    std::shared_ptr<UIView> hitTest(CGPoint point) override {
        auto popover = popover_.lock();
        // passesTouchThrough works in container coordinates, and the container is this view's
        // superview. Returning null takes this view out of hit testing for the touch.
        if (popover && popover->passesTouchThrough(convert(point, superview().get()))) return nullptr;
        return UIView::hitTest(point);
    }

private:
    // Weak because the controller owns this view through outside_.
    std::weak_ptr<UIPopoverPresentationController> popover_;
};

// The bubble's outline: a rounded rectangle over the content with the arrow on its side.
UIBezierPath outline(const PopoverPlacement& placed) {
    // The placement is in container coordinates but the path is drawn inside the bubble, so the
    // bubble's origin is taken off. Content starting at y 63 in a bubble at y 50 gets a local y of
    // 13.
    const CGRect content = placed.contentFrame.offsetBy(-placed.frame.minX(), -placed.frame.minY());
    auto path = UIBezierPath::roundedRect(content, UIPopoverPresentationController::cornerRadius);
    if (placed.arrowDirection == Direction::unknown) return path;
    const CGPoint tip{placed.arrowTip.x - placed.frame.minX(), placed.arrowTip.y - placed.frame.minY()};
    const auto half = UIPopoverPresentationController::arrowBase / 2;
    const auto length = UIPopoverPresentationController::arrowLength;
    UIBezierPath arrow;
    arrow.move(tip);
    switch (placed.arrowDirection) {
        case Direction::up:
            // The base lies one point further from the tip than arrowLength, so it overlaps a
            // rectangle that starts arrowLength away instead of just touching it. The other
            // directions do the same.
            arrow.addLine({tip.x - half, tip.y + length + 1});
            arrow.addLine({tip.x + half, tip.y + length + 1});
            break;
        case Direction::down:
            arrow.addLine({tip.x - half, tip.y - length - 1});
            arrow.addLine({tip.x + half, tip.y - length - 1});
            break;
        case Direction::left:
            arrow.addLine({tip.x + length + 1, tip.y - half});
            arrow.addLine({tip.x + length + 1, tip.y + half});
            break;
        default:
            arrow.addLine({tip.x - length - 1, tip.y - half});
            arrow.addLine({tip.x - length - 1, tip.y + half});
            break;
    }
    arrow.close();
    path.append(arrow);
    return path;
}

// Delivers a tap at a window point once the current touch has been dispatched.
void handOnTap(const std::weak_ptr<UIWindow>& weakWindow, CGPoint point) {
    foundation::Timer::scheduledTimer(0.0, false, [weakWindow, point](foundation::Timer&) {
        auto window = weakWindow.lock();
        if (!window) return;
        auto& dispatcher = TouchDispatcher::shared();
        // Both phases carry the same identifier, so they read as one finger going down and up at
        // one spot.
        dispatcher.send(window, {{handedOnTouch, UITouchPhase::began, point}});
        dispatcher.send(window, {{handedOnTouch, UITouchPhase::ended, point}});
    });
}

}  // namespace

std::shared_ptr<UIPopoverPresentationController> popoverPresentationController(
    const UIViewController& controller) {
    // A controller with another style gets null without its presentation controller being asked
    // for.
    if (controller.modalPresentationStyle != UIModalPresentationStyle::popover) return nullptr;
    return std::dynamic_pointer_cast<UIPopoverPresentationController>(controller.presentationController());
}

UIPopoverPresentationController::UIPopoverPresentationController(
    const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting)
    : UIPresentationController(presented, presenting), bubble_(UIView::make()), shape_(CAShapeLayer::make()) {
    bubble_->isOpaque = false;
    // The shape's layer goes in before the content view is added, so the content draws above it.
    bubble_->layer()->addSublayer(shape_);
    shape_->setShadowColor(CGColor::black());
    shape_->setShadowOpacity(0.18F);
    shape_->setShadowRadius(12);
    shape_->setShadowOffset({0, 4});
}

UIPopoverPresentationController::~UIPopoverPresentationController() = default;

std::shared_ptr<UIView> UIPopoverPresentationController::presentedView() const {
    auto presented = presentedViewController();
    if (!presented) return bubble_;
    auto& view = presented->view();
    // The content moves into the bubble on the first request, and again if another view has taken
    // it since. Only the content is clipped to the rounded corners; clipping the bubble would cut
    // off the shadow.
    if (view->superview() != bubble_) {
        view->layer()->setCornerRadius(cornerRadius);
        view->setClipsToBounds(true);
        bubble_->addSubview(view);
    }
    return bubble_;
}

// Computed afresh instead of read from placement_, which is first filled in when the presentation
// begins.
CGRect UIPopoverPresentationController::frameOfPresentedViewInContainerView() const { return place().frame; }

void UIPopoverPresentationController::presentationTransitionWillBegin() {
    auto container = containerView();
    if (!container) return;
    // Touches on the container itself (a passthrough view's spot) reach the views behind it.
    static_cast<PresentationContainerView&>(*container).passesTouchesThrough = true;
    std::weak_ptr<UIPopoverPresentationController> weak =
        std::static_pointer_cast<UIPopoverPresentationController>(shared_from_this());
    outside_ = std::make_shared<PopoverOutsideView>(weak);
    outside_->setFrame(container->bounds());
    // Index 0 puts the clear view behind the container's other subviews, so a touch on the bubble
    // does not count as a tap outside.
    container->insertSubview(outside_, 0);
    auto tap = std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer& recognizer) {
        auto self = weak.lock();
        if (self && self->containerView())
            self->tappedOutside(recognizer.location(self->containerView().get()));
    });
    // The handler reports the location in container coordinates, the same space in which
    // tappedOutside compares it with the source.
    addGestureRecognizer(outside_, tap);
    placement_ = place();
    applyPlacement();
}

void UIPopoverPresentationController::dismissalTransitionDidEnd(bool completed) {
    // Taken out before the check, so a dismissal that is called off leaves no tap behind for a
    // later one to replay.
    auto handOn = std::exchange(pendingTap_, std::nullopt);
    if (!completed) return;
    // The clear view has to go before the tap is replayed, or it would catch that tap itself.
    if (outside_) outside_->removeFromSuperview();
    outside_.reset();
    if (handOn) handOnTap(handOn->window, handOn->point);
}

void UIPopoverPresentationController::containerViewWillLayoutSubviews() {
    // Worked out again at each layout, so changes in the container's size, its safe area or the
    // source's position move the bubble and its arrow.
    placement_ = place();
    // While a transition runs, the animator owns the bubble's frame.
    if (!isTransitioning()) bubble_->setFrame(placement_.frame);
    applyPlacement();
}

bool UIPopoverPresentationController::passesTouchThrough(CGPoint point) const {
    auto container = containerView();
    if (!container) return false;
    // A view that is gone or in no window does not match. The others are compared by their bounds,
    // converted to the container.
    return std::ranges::any_of(passthroughViews, [&](const std::weak_ptr<UIView>& weak) {
        auto view = weak.lock();
        return view && view->window() && view->convert(view->bounds(), container.get()).contains(point);
    });
}

// Dismisses as the user does (the delegate may refuse); the source then gets the tap when asked.
void UIPopoverPresentationController::tappedOutside(CGPoint point) {
    auto presented = presentedViewController();
    auto container = containerView();
    // A tap while the popover is still appearing or already leaving is ignored, so it cannot start
    // another dismissal.
    if (!presented || !container || isTransitioning()) return;
    auto delegate = lockedDelegate();
    if (presented->isModalInPresentation ||
        (delegate && !delegate->presentationControllerShouldDismiss(*this))) {
        if (delegate) delegate->presentationControllerDidAttemptToDismiss(*this);
        return;
    }
    const auto source = sourceInContainer();
    // The point is converted to window coordinates while the container is still in its window. It
    // is stored before dismissByUser, so that dismissalTransitionDidEnd finds it however soon it
    // runs.
    if (forwardsDismissingTapToSource && !source.isNull() && source.contains(point))
        pendingTap_ = PendingTap{container->window(), container->convert(point, container->window().get())};
    dismissByUser(nullptr);
}

CGRect UIPopoverPresentationController::sourceInContainer() const {
    auto container = containerView();
    std::shared_ptr<UIView> view;
    // A bar button's custom view takes precedence; an item without one falls back to sourceView.
    if (auto item = barButtonItem.lock()) view = item->customView();
    if (!view) view = sourceView.lock();
    if (!container || !view || !view->window() || view->window() != container->window())
        return CGRect::null();
    // sourceRect belongs to sourceView, so it applies only when that is the view chosen.
    // Otherwise, or when the rectangle is null, the view's whole bounds are the source.
    const auto rect = view == sourceView.lock() && !sourceRect.isNull() ? sourceRect : view->bounds();
    return view->convert(rect, container.get());
}

CGSize UIPopoverPresentationController::contentSize(const CGRect& area) const {
    auto presented = presentedViewController();
    if (!presented) return fallbackContentSize;
    // Both sides must be positive: a preferred size of 300 by 0 is ignored and the view is
    // measured against the area instead. The fallback steps in when that measurement has an empty
    // side too.
    if (presented->preferredContentSize.width > 0 && presented->preferredContentSize.height > 0)
        return presented->preferredContentSize;
    const auto fitted = presented->view()->sizeThatFits(area.size);
    return fitted.width > 0 && fitted.height > 0 ? fitted : fallbackContentSize;
}

PopoverPlacement UIPopoverPresentationController::place() const {
    auto container = containerView();
    if (!container) return {};
    // The safe area comes off first and the margins after it: with a top inset of 20 and a margin
    // of 10, the area starts 30 points below the container's top.
    const auto area = container->bounds().inset(container->safeAreaInsets()).inset(popoverLayoutMargins);
    return placePopover({.contentSize = contentSize(area),
                         .source = sourceInContainer(),
                         .area = area,
                         .permitted = permittedArrowDirections,
                         .preferred = preferredArrowDirection,
                         .arrowLength = arrowLength,
                         .arrowBase = arrowBase,
                         .cornerRadius = cornerRadius});
}

void UIPopoverPresentationController::applyPlacement() {
    const CGRect bounds{{0, 0}, placement_.frame.size};
    shape_->setFrame(bounds);
    const auto path = outline(placement_).cgPath();
    // One path serves both fill and shadow, so the shadow follows the arrow as well as the
    // rectangle.
    shape_->setPath(path);
    shape_->setShadowPath(path);
    const auto colour = backgroundColor.value_or(UIColor::systemBackground());
    // A CGColor is fixed and cannot adapt to light or dark appearance, so the colour is resolved
    // against the bubble's traits on each call.
    shape_->setFillColor(colour.resolvedColor(bubble_->traitCollection()).cgColor());
    // The isViewLoaded check keeps a layout pass from loading the content view just to place it.
    if (auto presented = presentedViewController(); presented && presented->isViewLoaded())
        presented->view()->setFrame(
            placement_.contentFrame.offsetBy(-placement_.frame.minX(), -placement_.frame.minY()));
}

}  // namespace ui
