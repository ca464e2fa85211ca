/*
 * Shows a tip in a dark popover pointing at a source view. The make() functions construct the
 * controller, and anchored() then sets up the popover, which must happen before it is presented.
 * Loading the view hosts the styled tip, appearing sizes it and picks a side, and having appeared
 * records the display. Both ways of closing, a tap on the tip and a dismissal reported by the
 * popover delegate, end in onClose.
 */
#include "Presentation/SharedElements/Tips/TipUIPopoverViewController.hpp"

#include <algorithm>

#include "tips/Tips.hpp"
#include "ui/PopoverPlacement.hpp"
#include "ui/UIAdaptivePresentationControllerDelegate.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIPopoverPresentationController.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

// Keeps the tip a popover in a compact width and tells the tip when the user closed it.
class TipPopoverDelegate final : public ui::UIAdaptivePresentationControllerDelegate {
public:
    // Set by anchored(); left empty, a dismissal is simply not passed on.
    std::function<void()> closed;
    ui::UIModalPresentationStyle adaptivePresentationStyle(ui::UIPresentationController&,
                                                           const ui::UITraitCollection&) override {
        return ui::UIModalPresentationStyle::none;
    }
    void presentationControllerDidDismiss(ui::UIPresentationController&) override {
        if (closed) closed();
    }
};

namespace {

using Direction = ui::UIPopoverArrowDirection;

// Used to resolve a dynamic colour to its dark variant, so the bubble is dark whatever the system
// appearance is.
ui::UITraitCollection darkTraits() {
    ui::UITraitCollection traits;
    traits.userInterfaceStyle = ui::UIUserInterfaceStyle::dark;
    return traits;
}

}  // namespace

TipUIPopoverViewController::TipUIPopoverViewController(TipConfiguration tip,
                                                       std::weak_ptr<ui::UIView> sourceItem,
                                                       ActionHandler handler, Placement placement)
    : tip_(std::move(tip)),
      sourceItem_(std::move(sourceItem)),
      handler_(std::move(handler)),
      placement_(placement),
      popoverDelegate_(std::make_shared<TipPopoverDelegate>()) {}

TipUIPopoverViewController::~TipUIPopoverViewController() = default;

// Anchors the tip on its source as a popover with the tip's dark bubble.
std::shared_ptr<TipUIPopoverViewController> TipUIPopoverViewController::anchored(
    std::shared_ptr<TipUIPopoverViewController> tip) {
    tip->modalPresentationStyle = ui::UIModalPresentationStyle::popover;
    auto popover = ui::popoverPresentationController(*tip);
    popover->sourceView = tip->sourceItem_;
    popover->permittedArrowDirections = Direction::up | Direction::down;
    // The arrow points from the bubble to the source, so a bubble below needs an arrow pointing
    // up. This is a first choice that viewWillAppear() may replace.
    popover->preferredArrowDirection = tip->placement_ == Placement::below ? Direction::up : Direction::down;
    popover->backgroundColor = ui::UIColor::secondarySystemBackground().resolvedColor(darkTraits());
    popover->forwardsDismissingTapToSource = true;
    popover->delegate = tip->popoverDelegate_;
    // The controller owns the delegate and the delegate owns this closure, so a strong capture
    // would keep all of them alive for good.
    std::weak_ptr<ui::UIViewController> weak = tip;
    tip->popoverDelegate_->closed = [weak] {
        auto self = std::static_pointer_cast<TipUIPopoverViewController>(weak.lock());
        if (self && self->onClose) self->onClose();
    };
    return tip;
}

std::shared_ptr<TipUIPopoverViewController> TipUIPopoverViewController::make(
    const PopupTip& tip, std::weak_ptr<ui::UIView> sourceItem, ActionHandler handler) {
    auto controller = anchored(std::make_shared<TipUIPopoverViewController>(
        tip.configuration(), std::move(sourceItem), std::move(handler)));
    // Set after construction and needed by viewDidAppear(), which records nothing for an empty id.
    controller->tipID = tip.id();
    return controller;
}

std::shared_ptr<TipUIPopoverViewController> TipUIPopoverViewController::make(
    const ListPopupTip& tip, std::weak_ptr<ui::UIView> sourceItem, ActionHandler handler,
    Placement placement) {
    auto controller = anchored(std::make_shared<TipUIPopoverViewController>(
        tip.configuration(), std::move(sourceItem), std::move(handler), placement));
    controller->tipID = tip.id();
    return controller;
}

void TipUIPopoverViewController::viewDidLoad() {
    ui::UIViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    view()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    // The buttons report their action to the handler as well as running it.
    auto shown = tip_;
    for (auto& action : shown.actions) {
        // The capture copies the action before its handler is replaced, so the inner call runs the
        // original handler and does not call itself. The action's own handler goes first, then the
        // shared one, and either may be empty.
        action.handler = [action, handler = handler_] {
            if (action.handler) action.handler();
            if (handler) handler(action);
        };
    }
    host_ = declarative::UIHostingController::make(NoCloseButtonTipStyle{}.makeBody(shown));
    host_->view()->setBackgroundColor(ui::UIColor::clear());
    addChild(host_);
    view()->addSubview(host_->view());
    host_->didMoveToParentViewController(this);
    // The view holds the recognizer and the controller holds the view, so the closure keeps only a
    // weak reference.
    std::weak_ptr<ui::UIViewController> weak = shared_from_this();
    auto tap = std::make_shared<ui::UITapGestureRecognizer>([weak](ui::UIGestureRecognizer&) {
        if (auto self = std::static_pointer_cast<TipUIPopoverViewController>(weak.lock())) self->closeByTap();
    });
    ui::addGestureRecognizer(view(), tap);
}

// The size the tip asks for, fitted to the window it shows in; and the side it takes, chosen
// once the source's place is known.
void TipUIPopoverViewController::viewWillAppear(bool animated) {
    ui::UIViewController::viewWillAppear(animated);
    auto presenter = presentingViewController();
    auto window = presenter ? presenter->view()->window() : nullptr;
    if (!window) return;
    const auto area = window->bounds().inset(window->safeAreaInsets());
    // The width is capped by maximumWidth and by the area less a margin on both sides, and never
    // drops below zero. If the maximum were 300 and the margin 10, an area 280 wide would give 260
    // and one 500 wide would give 300.
    const auto width = std::max<ui::CGFloat>(0, std::min(maximumWidth, area.width() - 2 * margin));
    const auto size = host_->sizeThatFits({width, area.height()});
    // A short tip shrinks to its own width. The size has to be set before preferredSide() is
    // called, since that uses it to work out both placements.
    preferredContentSize = {std::min(width, size.width), size.height};
    auto popover = ui::popoverPresentationController(*this);
    // The side is recomputed only when the source is alive and in the presenter's window;
    // otherwise its converted rectangle would not be comparable with the area.
    if (auto item = sourceItem_.lock(); popover && item && item->window() == window)
        popover->preferredArrowDirection = preferredSide(item->convert(item->bounds(), window.get()), area);
}

void TipUIPopoverViewController::viewDidAppear(bool animated) {
    ui::UIViewController::viewDidAppear(animated);
    if (!tipID.empty()) tips::Tips::recordDisplay(tipID);
}

void TipUIPopoverViewController::viewDidLayoutSubviews() {
    ui::UIViewController::viewDidLayoutSubviews();
    // The hosted view has no constraints here, so its frame follows the bounds on each layout
    // pass.
    host_->view()->setFrame(view()->bounds());
}

void TipUIPopoverViewController::closeByTap() {
    // onClose may release the last owner of this controller, as a callback that resets its pointer
    // does. The local copy keeps the function valid while it runs and avoids reading the member
    // afterwards.
    auto onClose = this->onClose;
    dismiss(false);
    if (onClose) onClose();
}

// The preferred side, or the other when the preferred one covers the kept-clear view and the
// other does not (and has room).
ui::UIPopoverArrowDirection TipUIPopoverViewController::preferredSide(const ui::CGRect& source,
                                                                      const ui::CGRect& area) const {
    const auto preferred = placement_ == Placement::below ? Direction::up : Direction::down;
    auto clear = keepClear.lock();
    // With no view to keep clear, or one outside a window, the requested placement stands.
    if (!clear || !clear->window()) return preferred;
    const auto clearRect = clear->convert(clear->bounds(), clear->window().get());
    using Popover = ui::UIPopoverPresentationController;
    // Computes where the bubble would land if only this side were permitted, without presenting
    // anything.
    const auto on = [&](Direction side) {
        return ui::placePopover({.contentSize = preferredContentSize,
                                 .source = source,
                                 .area = area.inset(Popover::defaultLayoutMargins),
                                 .permitted = side,
                                 .arrowLength = Popover::arrowLength,
                                 .arrowBase = Popover::arrowBase,
                                 .cornerRadius = Popover::cornerRadius});
    };
    const auto other = preferred == Direction::up ? Direction::down : Direction::up;
    const auto first = on(preferred), second = on(other);
    // The other side counts only if the placement really used it and did not shrink the content.
    const bool secondFitsWhole =
        second.arrowDirection == other && second.contentFrame.size == preferredContentSize;
    // Say the preferred bubble above spans y 190 to 290 and the kept-clear view 200 to 250 in the
    // same columns. If the bubble below spans 350 to 450 at full size, the side changes. If it
    // would be cut to 60 points, or would cover the view too, the preferred side stays.
    if (first.frame.intersects(clearRect) && secondFitsWhole && !second.frame.intersects(clearRect))
        return other;
    return preferred;
}

}  // namespace zova
