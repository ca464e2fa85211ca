/*
 * Runs a sheet that is attached to the bottom edge of its container, or floats in the middle when
 * the horizontal size class is regular. Detents are resolved to heights and sorted; restFrame()
 * turns a height into the frame of card_, which holds the presented view, an optional background
 * effect and the grabber. Layout, settling after a drag and animateChanges() all take frame,
 * dimming and the presenter's push-back from the current detent. While a transition runs or drag_
 * is set, layout leaves the geometry alone, because the animator or the finger owns it. A drag
 * either resizes the sheet or, past the smallest detent, turns into an interactive dismissal.
 */
#include "ui/UISheetPresentationController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "PresentationContainerView.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/CALayer.hpp"
#include "ui/UIGestureRecognizerDelegate.hpp"
#include "ui/UIPanGestureRecognizer.hpp"
#include "ui/UIPercentDrivenInteractiveTransition.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UISheetPresentationControllerDelegate.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIViewControllerTransitionCoordinator.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIVisualEffectView.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

// How much of a drag past the sheet's range the sheet follows.
constexpr CGFloat rubberBand = 0.15;
// How far ahead a release is projected to pick the detent it settles at (seconds of travel).
constexpr CGFloat projection = 0.15;
// Shared by animateChanges() and settle(), so a change made in code and a released drag take
// equally long.
constexpr double settleDuration = 0.35;
constexpr CGFloat grabberTop = 5;

}  // namespace

// One drag of the sheet by the user.
class UISheetPresentationController::Drag {
public:
    // Top edge of the card when the drag began. Later positions are this plus the pan's whole
    // translation, so the rubber-banded frame never feeds back into the next step.
    CGFloat startTop = 0;
    // Set once the drag has turned into a dismissal. From then on moves drive its progress and no
    // longer set the card's frame.
    std::shared_ptr<UIPercentDrivenInteractiveTransition> dismissal;
    // The drag went below the smallest detent and dismissal was not allowed. The delegate hears of
    // the attempt on release, not while the finger moves.
    bool refused = false;
    // Makes the dismissal question a one-time matter per drag: userMayDismiss() can call the
    // delegate, and changed events arrive many times.
    bool decided = false;
    // Time of the latest changed event. It stays 0 if none arrived, which makes the release count
    // as rested, with no velocity.
    double lastMove = 0;
};

// Lets scroll views in the sheet have their drags first, and the sheet the rest.
class SheetPanArbiter final : public UIGestureRecognizerDelegate {
public:
    explicit SheetPanArbiter(std::weak_ptr<UISheetPresentationController> sheet) : sheet_(std::move(sheet)) {}

    // Refuses when the sheet is gone or the recognizer is not a pan; otherwise panShouldBegin()
    // decides from the direction and the scroll views under the touches.
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override {
        auto sheet = sheet_.lock();
        auto* pan = dynamic_cast<UIPanGestureRecognizer*>(&recognizer);
        return sheet && pan && sheet->panShouldBegin(*pan);
    }
    // A scroll view inside the sheet waits until the sheet has declined the drag.
    bool shouldBeRequiredToFailBy(UIGestureRecognizer&, UIGestureRecognizer& other) override {
        // All conditions must hold: the other recognizer is a pan, it is attached to a scroll view
        // itself, and that view lies inside the card. Scroll views elsewhere, and taps within the
        // sheet, do not wait.
        auto sheet = sheet_.lock();
        auto view = other.view();
        return sheet && view && dynamic_cast<UIScrollView*>(view.get()) &&
               view->isDescendant(*sheet->card_) && dynamic_cast<UIPanGestureRecognizer*>(&other);
    }

private:
    // Weak because the sheet owns this object through panArbiter_; a strong pointer back would
    // keep both alive forever.
    std::weak_ptr<UISheetPresentationController> sheet_;
};

// Starts with the large detent alone, so there is something to resolve before setDetents() is
// called.
UISheetPresentationController::UISheetPresentationController(
    const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting)
    : UIPresentationController(presented, presenting), detents_{Detent::large()} {
    buildViews();
}

// Drag is a complete type at this point, so the member that owns a drag can be destroyed here.
UISheetPresentationController::~UISheetPresentationController() = default;

// Builds the views without gesture recognizers. Those need shared_from_this(), which does not work
// during construction, so presentationTransitionWillBegin() adds them.
void UISheetPresentationController::buildViews() {
    card_ = UIView::make();
    card_->setClipsToBounds(true);
    card_->isOpaque = false;
    // The two top corners only, as an attached sheet's lower edge sits on the container's edge.
    // Layout switches to all four when the sheet floats.
    card_->layer()->setMaskedCorners(CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner);
    card_->layer()->setCornerCurve(CALayerCornerCurve::continuous);
    grabber_ = UIView::make(CGRect{0, grabberTop, grabberWidth, grabberHeight});
    grabber_->setBackgroundColor(UIColor::dynamic(UIColor::white(0.75, 1), UIColor::white(0.4, 1)));
    grabber_->layer()->setCornerRadius(grabberHeight / 2);
    // Touches on the grabber go through to what lies beneath it; the pan is on the whole card, so
    // dragging there still works.
    grabber_->isUserInteractionEnabled = false;
    grabber_->setHidden(true);
    card_->addSubview(grabber_);
    dimming_ = UIView::make();
    dimming_->setBackgroundColor(UIColor::black());
    dimming_->setAlpha(0);
    dimming_->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
}

// Effects are compared by pointer, so passing the same object again does nothing. Null removes the
// effect view, and a later effect makes a new one; replacing one effect by another keeps the view
// and its place in the card.
void UISheetPresentationController::setBackgroundEffect(std::shared_ptr<UIVisualEffect> effect) {
    if (effect == backgroundEffect_) return;
    backgroundEffect_ = std::move(effect);
    if (!backgroundEffect_) {
        if (backgroundView_) backgroundView_->removeFromSuperview();
        backgroundView_ = nullptr;
        return;
    }
    if (!backgroundView_) {
        backgroundView_ = UIVisualEffectView::make(backgroundEffect_);
        backgroundView_->isUserInteractionEnabled = false;
        backgroundView_->autoresizingMask =
            UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
        backgroundView_->setFrame(card_->bounds());
        // Index 0 puts it behind the presented view and the grabber, whichever of them are already
        // in the card.
        card_->insertSubview(backgroundView_, 0);
    } else {
        backgroundView_->setEffect(backgroundEffect_);
    }
}

std::shared_ptr<UIView> UISheetPresentationController::backgroundEffectView() const {
    return backgroundView_;
}

// An empty list becomes the large detent. The selection is left alone: if its identifier is not in
// the new list, currentDetentValue() falls back to the smallest detent.
void UISheetPresentationController::setDetents(std::vector<Detent> detents) {
    detents_ = detents.empty() ? std::vector<Detent>{Detent::large()} : std::move(detents);
    if (auto container = containerView()) container->setNeedsLayout();
}

// Takes effect at the next layout, without animation of its own, and does not tell the delegate.
// An identifier that matches no detent is kept and simply has no effect until one matches.
void UISheetPresentationController::setSelectedDetentIdentifier(
    std::optional<Detent::Identifier> identifier) {
    if (selected_ == identifier) return;
    selected_ = std::move(identifier);
    if (auto container = containerView()) container->setNeedsLayout();
}

// Runs the changes even when nothing is on screen, then animates to whatever frame, dimming and
// push-back they lead to. The animation is left out without a container and during a transition or
// drag, where it would compete for the card's frame.
void UISheetPresentationController::animateChanges(const std::function<void()>& changes) {
    animatingChanges_ = true;
    if (changes) changes();
    animatingChanges_ = false;
    auto container = containerView();
    if (!container || isTransitioning() || drag_) return;
    UIView::animate(settleDuration, 0, UIViewAnimationOptions::beginFromCurrentState, [&] {
        card_->setFrame(frameOfPresentedViewInContainerView());
        dimming_->setAlpha(dimmingAlphaFor(currentDetentValue()));
        updatePresenter(currentDetentValue());
    });
}

// Resolved values are not cached, so asking for layout is enough to have each resolver run again.
void UISheetPresentationController::invalidateDetents() {
    if (auto container = containerView()) container->setNeedsLayout();
}

// The tallest detent value, without the bottom safe area, which heightFor() adds back. For a
// container 800 high with safe areas of 50 and 34 and a topGap of 10, say, it is 706; the card is
// then 740 high and its top is at 60, the gap below the safe area. Never negative, and 0 without a
// container.
CGFloat UISheetPresentationController::maximumDetentValue() const {
    auto container = containerView();
    const CGRect bounds = container ? container->bounds() : CGRect{};
    const UIEdgeInsets safe = container ? container->safeAreaInsets() : UIEdgeInsets{};
    return std::max(CGFloat(0), bounds.size.height - safe.top - topGap - safe.bottom);
}

// Resolves the detents for an attached sheet, smallest first. Those without a value in this
// context are dropped, and equal values keep the order they were given in. The result is never
// empty, which callers rely on when they take front() and back().
std::vector<UISheetPresentationController::Resolved> UISheetPresentationController::attachedDetents() const {
    Detent::ResolutionContext context{maximumDetentValue(), {}};
    if (auto container = containerView()) context.traitCollection = container->traitCollection();
    std::vector<Resolved> resolved;
    for (const auto& detent : detents_)
        if (auto value = detent.resolvedValue(context)) resolved.push_back({detent.identifier(), *value});
    std::stable_sort(resolved.begin(), resolved.end(),
                     [](const Resolved& a, const Resolved& b) { return a.value < b.value; });
    // No detent applies: the sheet is as large as it can be.
    if (resolved.empty()) resolved.push_back({Detent::Identifier::large(), context.maximumDetentValue});
    return resolved;
}

// The list that selection, dragging and dimming work from. Attached, it is attachedDetents();
// floating, it has a single entry, so the smallest and largest tops in handlePan() coincide and a
// drag can only rubber-band or dismiss.
std::vector<UISheetPresentationController::Resolved> UISheetPresentationController::resolvedDetents() const {
    auto attached = attachedDetents();
    if (!isFloating()) return attached;
    // Floating, the sheet keeps its one size; the selection stays what it was.
    const Resolved* current = &attached.front();
    if (selected_)
        for (const auto& detent : attached)
            if (detent.identifier == *selected_) current = &detent;
    return {{current->identifier, floatingFrame().size.height}};
}

bool UISheetPresentationController::isFloating() const {
    auto container = containerView();
    return container && container->traitCollection().horizontalSizeClass == UIUserInterfaceSizeClass::regular;
}

// Centres the sheet between the safe areas and shrinks it where the container is too small. A 540
// by 620 sheet that fits a 1000 by 800 container with safe areas of 20 above and 40 below has its
// middle at 20 + 740 / 2 = 390, so its origin is (230, 80). Rounding keeps the origin on whole
// points.
CGRect UISheetPresentationController::floatingFrame() const {
    auto container = containerView();
    if (!container) return {};
    const CGRect bounds = container->bounds();
    const UIEdgeInsets safe = container->safeAreaInsets();
    const CGFloat availableWidth = std::max(CGFloat(0), bounds.size.width - 2 * floatingMargin);
    const CGFloat availableHeight =
        std::max(CGFloat(0), bounds.size.height - safe.top - safe.bottom - 2 * floatingMargin);
    const bool form = presentationStyle() == UIModalPresentationStyle::formSheet;
    const CGSize size = form ? CGSize{std::min(formSheetSize.width, availableWidth),
                                      std::min(formSheetSize.height, availableHeight)}
                             : CGSize{std::min(pageSheetWidth, availableWidth), availableHeight};
    const CGFloat middle = safe.top + (bounds.size.height - safe.top - safe.bottom) / 2;
    return {std::round(bounds.midX() - size.width / 2), std::round(middle - size.height / 2), size.width,
            size.height};
}

// Where the card rests for a detent value. Floating, the value is ignored. Attached, the card
// hangs from the container's bottom: in a container 800 high with a bottom safe area of 34, the
// value 400 gives a height of 434 and a top at 366.
CGRect UISheetPresentationController::restFrame(CGFloat detentValue) const {
    if (isFloating()) return floatingFrame();
    auto container = containerView();
    if (!container) return {};
    const CGRect bounds = container->bounds();
    const CGFloat height = heightFor(detentValue);
    return {bounds.origin.x, bounds.maxY() - height, bounds.size.width, height};
}

// The card's frame while a finger holds it. A floating sheet moves as a whole; an attached one
// changes its height so that its lower edge stays on the container's bottom. With the bottom at
// 800, a top of 300 means 500 high.
CGRect UISheetPresentationController::dragFrame(CGFloat top, const CGRect& rest) const {
    if (isFloating()) return {rest.origin.x, top, rest.size.width, rest.size.height};
    auto container = containerView();
    const CGRect bounds = container ? container->bounds() : CGRect{};
    return {bounds.origin.x, top, bounds.size.width, std::max(CGFloat(0), bounds.maxY() - top)};
}

// Falls back to the smallest detent when nothing is selected or the selected identifier did not
// resolve. currentDetentIdentifier() follows the same rule, so the two agree.
CGFloat UISheetPresentationController::currentDetentValue() const {
    const auto resolved = resolvedDetents();
    if (selected_)
        for (const auto& detent : resolved)
            if (detent.identifier == *selected_) return detent.value;
    return resolved.front().value;
}

UISheetPresentationController::Detent::Identifier UISheetPresentationController::currentDetentIdentifier()
    const {
    const auto resolved = resolvedDetents();
    if (selected_)
        for (const auto& detent : resolved)
            if (detent.identifier == *selected_) return detent.identifier;
    return resolved.front().identifier;
}

// Detent values leave out the bottom safe area, but the card reaches through it to the container's
// edge.
CGFloat UISheetPresentationController::heightFor(CGFloat detentValue) const {
    auto container = containerView();
    return detentValue + (container ? container->safeAreaInsets().bottom : 0);
}

// Everything up to and including the named detent is undimmed. If that one resolves to 400, the
// value 400 gives 0 and 700 gives dimmingAlpha. Without a name, with one that did not resolve, or
// while floating, the sheet is dimmed at any height.
CGFloat UISheetPresentationController::dimmingAlphaFor(CGFloat detentValue) const {
    if (!largestUndimmedDetentIdentifier || isFloating()) return dimmingAlpha;
    for (const auto& detent : resolvedDetents())
        if (detent.identifier == *largestUndimmedDetentIdentifier)
            return detentValue <= detent.value ? 0 : dimmingAlpha;
    return dimmingAlpha;
}

// Returns the card rather than the controller's own view, so transitions move the corners, effect
// and grabber along with the content. The first call loads the view and puts it in the card; later
// calls change nothing unless the view has been taken out or replaced.
std::shared_ptr<UIView> UISheetPresentationController::presentedView() const {
    auto presented = presentedViewController();
    if (!presented) return card_;
    auto& view = presented->view();
    if (view->superview() != card_) {
        view->setFrame(card_->bounds());
        view->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
        // Above the background effect, below the grabber.
        if (backgroundView_ && backgroundView_->superview() == card_)
            card_->insertSubviewAbove(view, backgroundView_);
        else
            card_->insertSubview(view, 0);
    }
    return card_;
}

CGRect UISheetPresentationController::frameOfPresentedViewInContainerView() const {
    return restFrame(currentDetentValue());
}

// Prepares the views before the animation and lets dimming and push-back run alongside it. Without
// a coordinator the end state is applied at once.
void UISheetPresentationController::presentationTransitionWillBegin() {
    auto container = containerView();
    if (!container) return;
    dimming_->setFrame(container->bounds());
    dimming_->setAlpha(0);
    // Index 0 keeps the dimming behind the card.
    container->insertSubview(dimming_, 0);
    // Sets corners and grabber visibility now, so the sheet already looks right in its first
    // frame.
    containerViewWillLayoutSubviews();
    if (!pan_) {
        // The recognizers are kept in pan_ and tap_, so a strong capture in their handlers would
        // form a cycle with this object.
        std::weak_ptr<UISheetPresentationController> weak =
            std::static_pointer_cast<UISheetPresentationController>(shared_from_this());
        pan_ = std::make_shared<UIPanGestureRecognizer>([weak](UIGestureRecognizer& recognizer) {
            if (auto self = weak.lock()) self->handlePan(static_cast<UIPanGestureRecognizer&>(recognizer));
        });
        tap_ = std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->handleTap();
        });
    }
    if (!panArbiter_) {
        panArbiter_ = std::make_shared<SheetPanArbiter>(
            std::static_pointer_cast<UISheetPresentationController>(shared_from_this()));
        pan_->delegate = panArbiter_;
    }
    addGestureRecognizer(card_, pan_);
    addGestureRecognizer(dimming_, tap_);
    // Worked out before the animation, so the closure applies fixed values instead of resolving
    // the detents again.
    const CGFloat value = currentDetentValue();
    const CGFloat alpha = dimmingAlphaFor(value);
    auto changes = [this, alpha, value] {
        dimming_->setAlpha(alpha);
        updatePresenter(value);
    };
    if (auto coordinator = transitionCoordinator())
        coordinator->animateAlongsideTransition([changes](const auto&) { changes(); });
    else
        changes();
}

// A presentation that did not complete leaves no sheet behind, so its dimming goes too.
void UISheetPresentationController::presentationTransitionDidEnd(bool completed) {
    if (!completed) dimming_->removeFromSuperview();
}

// Fades the dimming and brings the presenter forward together with the leaving sheet. The current
// alpha is remembered because a cancelled dismissal must put back exactly what was there.
void UISheetPresentationController::dismissalTransitionWillBegin() {
    const CGFloat alpha = dimming_->alpha();
    auto leave = [this] {
        dimming_->setAlpha(0);
        updatePresenter(0, true);
    };
    if (auto coordinator = transitionCoordinator())
        coordinator->animateAlongsideTransition(
            [leave](const auto&) { leave(); },
            [this, alpha](const UIViewControllerTransitionCoordinatorContext& context) {
                // After a cancel the sheet is back at its detent, so dimming and push-back are
                // restored in one step, without another animation. A completed dismissal is tidied
                // up in dismissalTransitionDidEnd().
                if (!context.isCancelled()) return;
                UIView::performWithoutAnimation([&] {
                    dimming_->setAlpha(alpha);
                    updatePresenter(currentDetentValue());
                });
            });
    else
        leave();
}

void UISheetPresentationController::dismissalTransitionDidEnd(bool completed) {
    if (!completed) return;
    dimming_->removeFromSuperview();
    // Second half of the restoration: the dismissing call kept the clipping and pushedBackView_,
    // and this one gives the clipping back and forgets the view.
    UIView::performWithoutAnimation([&] { updatePresenter(0); });
}

// Scales the presenter back behind a sheet at full height, or undoes that. It can be called
// repeatedly with any value, since pushedBackView_ records whether there is something to undo.
void UISheetPresentationController::updatePresenter(CGFloat detentValue, bool dismissing) {
    auto container = containerView();
    auto presenter = presentingViewController();
    // viewIfLoaded() avoids loading a presenter's view merely to transform it.
    auto view = presenter ? presenter->viewIfLoaded() : nullptr;
    auto window = container ? container->window() : nullptr;
    // Only a window's root view steps back, and only behind the largest height while dimmed
    // (an undimmed presenter stays as it is, in reach of the finger).
    const bool fillsWindow =
        view && window && view->superview() == window && view->bounds().size == window->bounds().size;
    // The half point of tolerance lets a value that differs from the maximum by rounding still
    // count as full height.
    const bool back = !dismissing && !isFloating() && fillsWindow &&
                      detentValue >= maximumDetentValue() - 0.5 && dimmingAlphaFor(detentValue) > 0;
    if (!back) {
        if (!pushedBackView_) return;
        pushedBackView_->setTransform(CGAffineTransform::identity());
        pushedBackView_->layer()->setCornerRadius(presenterCornerRadius_);
        // While the sheet leaves, the corners stay clipped until the presenter is back in place.
        if (dismissing) return;
        pushedBackView_->setClipsToBounds(presenterClipped_);
        pushedBackView_ = nullptr;
        return;
    }
    // The original radius and clipping are saved once per push-back. Saving them on each call
    // would record the pushed-back look as the original, and the presenter would keep it after the
    // sheet has gone.
    if (pushedBackView_ != view) {
        pushedBackView_ = view;
        presenterCornerRadius_ = view->layer()->cornerRadius();
        presenterClipped_ = view->clipsToBounds();
    }
    const CGRect bounds = view->bounds();
    // With a width of 400 and a pushBackInset of 16, say, the scale is 368 / 400 = 0.92. A view no
    // wider than both insets keeps its size, which also rules out a zero or negative scale.
    const CGFloat scale = bounds.size.width > 2 * pushBackInset
                              ? (bounds.size.width - 2 * pushBackInset) / bounds.size.width
                              : 1;
    // The presenter's top should show pushBackPeek above the top edge of the card.
    const CGFloat top = container->bounds().maxY() - heightFor(detentValue) - pushBackPeek;
    // Scaled about its centre, the view's top moves down by h·(1 − s)/2; move it on to `top`.
    const CGFloat shift = top - bounds.size.height * (1 - scale) / 2;
    view->setTransform(
        CGAffineTransform::scale(scale, scale).concatenating(CGAffineTransform::translation(0, shift)));
    view->setClipsToBounds(true);
    // The layer is scaled with the view, so dividing by the scale makes the radius come out as
    // pushBackCornerRadius on screen: 10 at a scale of 0.92 is set as about 10.9.
    view->layer()->setCornerRadius(pushBackCornerRadius / scale);
}

// Brings the sheet in line with its settings and the container's size. Setters that ask for layout
// rely on this to apply their change.
void UISheetPresentationController::containerViewWillLayoutSubviews() {
    auto container = containerView();
    if (!container) return;
    dimming_->setFrame(container->bounds());
    card_->layer()->setCornerRadius(preferredCornerRadius.value_or(defaultCornerRadius));
    card_->layer()->setMaskedCorners(isFloating() ? CACornerMask::all
                                                  : CACornerMask::layerMinXMinYCorner |
                                                        CACornerMask::layerMaxXMinYCorner);
    grabber_->setHidden(!prefersGrabberVisible);
    // Past this point the card's frame and the dimming are set, which would pull the sheet away
    // from a running animation or the finger.
    if (isTransitioning() || drag_) return;
    card_->setFrame(frameOfPresentedViewInContainerView());
    const bool dimmed = dimmingAlphaFor(currentDetentValue()) > 0;
    dimming_->setAlpha(dimmed ? dimmingAlpha : 0);
    setDimmed(dimmed);
    updatePresenter(currentDetentValue());
}

// Has to follow the dimming's alpha wherever the detent changes. With interaction off, tap_ on the
// dimming view gets no touches either, so tapping outside an undimmed sheet does not dismiss it.
void UISheetPresentationController::setDimmed(bool dimmed) {
    // Undimmed, the presenter behind the sheet stays in reach of the finger.
    dimming_->isUserInteractionEnabled = dimmed;
    if (auto* container = dynamic_cast<PresentationContainerView*>(containerView().get()))
        container->passesTouchesThrough = !dimmed;
}

// Runs after layout because the grabber is centred on the card's new width. It is moved to the
// front only when another subview has come to lie over it.
void UISheetPresentationController::containerViewDidLayoutSubviews() {
    grabber_->setCenter({card_->bounds().midX(), grabberTop + grabberHeight / 2});
    if (auto& front = card_->subviews().back(); front != grabber_) card_->bringSubviewToFront(grabber_);
}

// isModalInPresentation refuses without asking the delegate. Otherwise the delegate decides, and
// without one the answer is yes.
bool UISheetPresentationController::userMayDismiss() {
    auto presented = presentedViewController();
    if (!presented || presented->isModalInPresentation) return false;
    if (auto delegate = lockedDelegate()) return delegate->presentationControllerShouldDismiss(*this);
    return true;
}

// A tap outside the sheet. The delegate is asked first, then told either of the refused attempt or
// of the coming dismissal, which must be announced before it starts. The null argument means no
// interaction controller drives it.
void UISheetPresentationController::handleTap() {
    if (isTransitioning() || drag_) return;
    if (!userMayDismiss()) {
        if (auto delegate = lockedDelegate()) delegate->presentationControllerDidAttemptToDismiss(*this);
        return;
    }
    if (auto delegate = lockedDelegate()) delegate->presentationControllerWillDismiss(*this);
    dismissByUser(nullptr);
}

// Tracks one drag from start to release. Top edges grow downwards, so smallestTop, the top of the
// lowest sheet, is the larger number. The detents are resolved anew for each event, so a container
// that changes size during the drag is taken into account.
void UISheetPresentationController::handlePan(UIPanGestureRecognizer& pan) {
    auto container = containerView();
    if (!container) return;
    const auto resolved = resolvedDetents();
    const CGRect smallest = restFrame(resolved.front().value);
    const CGFloat smallestTop = smallest.minY();
    const CGFloat largestTop = restFrame(resolved.back().value).minY();
    // At least 1, as the dismissal's progress is divided by it.
    const CGFloat smallestHeight = std::max(CGFloat(1), smallest.size.height);

    switch (pan.state()) {
        case UIGestureRecognizerState::began:
            // Without a Drag the later events of this gesture return early, so a pan that begins
            // during a transition is ignored to its end.
            if (isTransitioning()) return;
            drag_ = std::make_unique<Drag>();
            drag_->startTop = card_->frame().minY();
            return;
        case UIGestureRecognizerState::changed: {
            if (!drag_) return;
            CGFloat top = drag_->startTop + pan.translation(container.get()).y;
            drag_->lastMove = CACurrentMediaTime();
            if (drag_->dismissal) {
                // Progress is the distance below the smallest detent as a share of its height:
                // with smallestTop at 400 and a height of 400, a top at 500 gives 0.25.
                drag_->dismissal->updateInteractiveTransition((top - smallestTop) / smallestHeight);
                return;
            }
            // Above this limit a drag resizes freely; below it the sheet either starts to leave
            // or, when refused, resists.
            if (top > smallestTop) {
                if (!drag_->decided) {
                    drag_->decided = true;
                    drag_->refused = !userMayDismiss();
                    if (!drag_->refused) {
                        // The sheet leaves from its smallest detent, following the finger.
                        if (auto delegate = lockedDelegate())
                            delegate->presentationControllerWillDismiss(*this);
                        UIView::performWithoutAnimation([&] { card_->setFrame(smallest); });
                        drag_->dismissal = UIPercentDrivenInteractiveTransition::make();
                        drag_->dismissal->setCompletionCurve(UIViewAnimationCurve::easeOut);
                        // The local copy keeps the interaction object alive through the call,
                        // during which drag_ may be cleared. That is also why drag_ is tested
                        // again afterwards.
                        auto dismissal = drag_->dismissal;
                        dismissByUser(dismissal);
                        if (drag_ && drag_->dismissal)
                            drag_->dismissal->updateInteractiveTransition((top - smallestTop) /
                                                                          smallestHeight);
                        return;
                    }
                }
                // Only a refused drag gets here. With smallestTop at 400, a finger that asks for
                // 500 moves the card to 415.
                top = smallestTop + (top - smallestTop) * rubberBand;
            } else if (top < largestTop) {
                top = largestTop - (largestTop - top) * rubberBand;
            }
            UIView::performWithoutAnimation([&] { card_->setFrame(dragFrame(top, smallest)); });
            return;
        }
        case UIGestureRecognizerState::ended:
        case UIGestureRecognizerState::cancelled: {
            if (!drag_) return;
            // Taken out of drag_ before anything else is called, so the delegate and any layout
            // that follows see the drag as over.
            auto drag = std::move(drag_);
            // A finger that rested before lifting throws nothing.
            const bool rested =
                CACurrentMediaTime() - drag->lastMove > UIPanGestureRecognizer::velocityWindow;
            const CGFloat velocity = pan.state() == UIGestureRecognizerState::ended && !rested
                                         ? pan.velocity(container.get()).y
                                         : 0;
            // The finger's own position without rubber-banding, which the frame of the card does
            // not show.
            const CGFloat top = drag->startTop + pan.translation(container.get()).y;
            if (drag->dismissal) {
                const double percent = drag->dismissal->percentComplete();
                // A long enough or fast enough downward drag dismisses. A cancelled gesture never
                // does, whatever its progress.
                const bool goes = pan.state() == UIGestureRecognizerState::ended &&
                                  (percent >= dismissFraction || velocity >= dismissVelocity);
                if (goes)
                    drag->dismissal->finishInteractiveTransition();
                else
                    drag->dismissal->cancelInteractiveTransition();
                return;
            }
            // Reported only if the finger is still below the smallest detent; coming back up
            // before release withdraws the attempt.
            if (drag->refused && top > smallestTop)
                if (auto delegate = lockedDelegate())
                    delegate->presentationControllerDidAttemptToDismiss(*this);
            // Settle at the detent nearest to where the release was heading.
            const CGFloat projected = top + velocity * projection;
            const Resolved* best = &resolved.front();
            CGFloat bestDistance = std::numeric_limits<CGFloat>::max();
            for (const auto& detent : resolved) {
                const CGFloat distance = std::abs(restFrame(detent.value).minY() - projected);
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = &detent;
                }
            }
            // Must be read before selected_ is overwritten, or the two would always match. It
            // compares with the detent in effect, so settling at the smallest one with no earlier
            // selection is no change.
            const bool changed = currentDetentIdentifier() != best->identifier;
            // Assigned directly, since the setter would ask for a layout while settle() is about
            // to animate the card.
            selected_ = best->identifier;
            settle(best->value, velocity);
            if (changed)
                if (auto delegate =
                        std::dynamic_pointer_cast<UISheetPresentationControllerDelegate>(lockedDelegate()))
                    delegate->sheetPresentationControllerDidChangeSelectedDetentIdentifier(*this);
            return;
        }
        default:
            return;
    }
}

// Shares drags between the sheet and the scroll views under the fingers. Downwards, a scroll view
// keeps the drag until it is at its top; upwards, the sheet takes it until it is at its largest
// detent.
bool UISheetPresentationController::panShouldBegin(UIPanGestureRecognizer& pan) const {
    auto container = containerView();
    if (!container) return false;
    const CGPoint moved = pan.translation(container.get());
    // Sideways drags belong to what is inside the sheet.
    if (std::abs(moved.x) > std::abs(moved.y)) return false;
    const auto resolved = resolvedDetents();
    const CGFloat largestTop = restFrame(resolved.back().value).minY();
    const bool atLargest = card_->frame().minY() <= largestTop + 0.5;
    for (const auto& touch : pan.trackedTouches()) {
        // Walks from the touched view up to the card, so nested scroll views each have a say and
        // one refusal is enough.
        for (auto view = touch->view(); view && view != card_; view = view->superview()) {
            auto* scroll = dynamic_cast<UIScrollView*>(view.get());
            if (!scroll || !scroll->isScrollEnabled()) continue;
            const UIEdgeInsets inset = scroll->adjustedContentInset();
            // Content that fits leaves nothing to scroll, so such a view does not hold the sheet
            // back unless it bounces vertically anyway.
            const bool scrolls =
                scroll->contentSize().height + inset.top + inset.bottom > scroll->bounds().size.height + 0.5;
            if (!scrolls && !scroll->alwaysBounceVertical) continue;
            // Scrolled to the top, the offset equals minus the top inset: with an inset of 20 that
            // is -20, and anything up to -19.5 counts.
            const bool atTop = scroll->contentOffset().y <= -inset.top + 0.5;
            if (moved.y > 0 && !atTop) return false;
            if (moved.y < 0 && atLargest) return false;
        }
    }
    return true;
}

// Animates the card to a detent, carrying on with the finger's speed. User interaction stays
// allowed, so the sheet can be touched while it settles.
void UISheetPresentationController::settle(CGFloat detentValue, CGFloat velocity) {
    auto container = containerView();
    if (!container) return;
    const CGRect target = restFrame(detentValue);
    const CGFloat distance = target.minY() - card_->frame().minY();
    // Expressed as a share of the remaining distance per second: a card at 500 heading for 300
    // with a velocity of -600 gives 3. It is negative when the finger moved away from the target,
    // and the check avoids dividing by zero when the card is already there.
    const double springVelocity = distance != 0 ? velocity / distance : 0;
    UIView::animate(settleDuration, 0, 1.0, springVelocity, UIViewAnimationOptions::allowUserInteraction,
                    [&] {
                        card_->setFrame(target);
                        dimming_->setAlpha(dimmingAlphaFor(detentValue));
                        updatePresenter(detentValue);
                    });
    setDimmed(dimmingAlphaFor(detentValue) > 0);
}

}  // namespace ui
