#include "Presentation/SharedElements/Tips/TipUIPopoverViewController.hpp"

#include <algorithm>
#include <limits>

#include "foundation/Timer.hpp"
#include "tips/Tips.hpp"
#include "ui/TouchDispatcher.hpp"
#include "ui/UIColor.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindow.hpp"

namespace zova {
namespace {

// The identifier of the tap handed on to the view under a closed tip; no finger uses it.
constexpr std::uint64_t handedOnTouch = std::numeric_limits<std::uint64_t>::max();

// Delivers a tap at a window point once the current touch has been dispatched.
void handOnTap(const std::weak_ptr<ui::UIWindow>& weakWindow, ui::CGPoint point) {
    foundation::Timer::scheduledTimer(0.0, false, [weakWindow, point](foundation::Timer&) {
        auto window = weakWindow.lock();
        if (!window) return;
        auto& dispatcher = ui::TouchDispatcher::shared();
        dispatcher.send(window, {{handedOnTouch, ui::UITouchPhase::began, point}});
        dispatcher.send(window, {{handedOnTouch, ui::UITouchPhase::ended, point}});
    });
}

}  // namespace

TipUIPopoverViewController::TipUIPopoverViewController(TipConfiguration tip,
                                                       std::weak_ptr<ui::UIView> sourceItem,
                                                       ActionHandler handler, Placement placement)
    : tip_(std::move(tip)),
      sourceItem_(std::move(sourceItem)),
      handler_(std::move(handler)),
      placement_(placement) {}

std::shared_ptr<TipUIPopoverViewController> TipUIPopoverViewController::make(
    const PopupTip& tip, std::weak_ptr<ui::UIView> sourceItem, ActionHandler handler) {
    auto controller = std::make_shared<TipUIPopoverViewController>(tip.configuration(), std::move(sourceItem),
                                                                   std::move(handler));
    controller->modalPresentationStyle = ui::UIModalPresentationStyle::overFullScreen;
    controller->tipID = tip.id();
    return controller;
}

std::shared_ptr<TipUIPopoverViewController> TipUIPopoverViewController::make(
    const ListPopupTip& tip, std::weak_ptr<ui::UIView> sourceItem, ActionHandler handler,
    Placement placement) {
    auto controller = std::make_shared<TipUIPopoverViewController>(tip.configuration(), std::move(sourceItem),
                                                                   std::move(handler), placement);
    controller->modalPresentationStyle = ui::UIModalPresentationStyle::overFullScreen;
    controller->tipID = tip.id();
    return controller;
}

void TipUIPopoverViewController::viewDidAppear(bool animated) {
    ui::UIViewController::viewDidAppear(animated);
    if (!tipID.empty()) tips::Tips::recordDisplay(tipID);
}

void TipUIPopoverViewController::viewDidLoad() {
    ui::UIViewController::viewDidLoad();
    view()->setBackgroundColor(ui::UIColor::clear());
    // The buttons report their action to the handler as well as running it.
    auto shown = tip_;
    for (auto& action : shown.actions) {
        action.handler = [action, handler = handler_] {
            if (action.handler) action.handler();
            if (handler) handler(action);
        };
    }
    host_ = declarative::UIHostingController::make(NoCloseButtonTipStyle{}.makeBody(shown));
    host_->view()->setBackgroundColor(ui::UIColor::clear());
    bubble_->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    bubble_->setBackgroundColor(ui::UIColor::secondarySystemBackground());
    bubble_->layer()->setCornerRadius(20);
    bubble_->setClipsToBounds(true);
    addChild(host_);
    bubble_->addSubview(host_->view());
    view()->addSubview(bubble_);
    host_->didMoveToParentViewController(this);
    std::weak_ptr<ui::UIViewController> weak = shared_from_this();
    auto tap = std::make_shared<ui::UITapGestureRecognizer>([weak](ui::UIGestureRecognizer& recognizer) {
        auto self = std::static_pointer_cast<TipUIPopoverViewController>(weak.lock());
        if (self) self->closeAfterTap(recognizer.location(self->view().get()));
    });
    ui::addGestureRecognizer(view(), tap);
}

// The tip closes first, so the pointed-at view can present what its action shows; a tap on
// that view then reaches it as if the tip had not been there.
void TipUIPopoverViewController::closeAfterTap(ui::CGPoint location) {
    auto item = sourceItem_.lock();
    const bool onSource = item && item->window() && !bubble_->frame().contains(location) &&
                          item->convert(item->bounds(), view().get()).contains(location);
    std::weak_ptr<ui::UIWindow> window = view()->window();
    const auto inWindow = view()->convert(location, view()->window().get());
    auto onClose = this->onClose;
    dismiss(false);
    if (onClose) onClose();
    if (onSource) handOnTap(window, inWindow);
}

bool TipUIPopoverViewController::coversKeptClearView(const ui::CGRect& bubble) const {
    auto clear = keepClear.lock();
    return clear && clear->window() &&
           clear->convert(clear->bounds(), viewIfLoaded().get()).intersects(bubble);
}

// On the preferred side of the source when the bubble fits there, else on the other; centred
// on it within the margins.
void TipUIPopoverViewController::viewDidLayoutSubviews() {
    ui::UIViewController::viewDidLayoutSubviews();
    const auto area = view()->bounds();
    const auto width = std::min(maximumWidth, area.width() - 2 * margin);
    const auto size = host_->sizeThatFits({width, area.height()});
    const ui::CGSize bubbleSize{std::min(width, size.width), size.height};
    ui::CGRect source{{area.midX(), area.midY()}, {0, 0}};
    if (auto item = sourceItem_.lock(); item && item->window())
        source = item->convert(item->bounds(), view().get());
    auto x = std::clamp(source.midX() - bubbleSize.width / 2, area.minX() + margin,
                        std::max(area.minX() + margin, area.maxX() - margin - bubbleSize.width));
    const auto below = source.maxY() + gap;
    const auto above = source.minY() - gap - bubbleSize.height;
    const bool fitsBelow = below + bubbleSize.height <= area.maxY() - margin;
    const bool fitsAbove = above >= area.minY() + margin;
    auto y = std::max(area.minY() + margin, above);
    bool useBelow = placement_ == Placement::below ? fitsBelow : !fitsAbove && fitsBelow;
    // The other side when the chosen one covers the kept-clear view and the other does not.
    const ui::CGRect belowRect{{x, below}, bubbleSize}, aboveRect{{x, above}, bubbleSize};
    if (useBelow && fitsAbove && coversKeptClearView(belowRect) && !coversKeptClearView(aboveRect))
        useBelow = false;
    else if (!useBelow && fitsBelow && coversKeptClearView(aboveRect) && !coversKeptClearView(belowRect))
        useBelow = true;
    if (useBelow) y = below;
    bubble_->setFrame({{x, y}, bubbleSize});
    host_->view()->setFrame(bubble_->bounds());
}

}  // namespace zova
