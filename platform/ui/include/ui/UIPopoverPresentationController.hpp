#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/PopoverPlacement.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIPresentationController.hpp"

namespace ui {

class CAShapeLayer;
class UIBarButtonItem;
class UIView;
class UIWindow;

// A popover: the presented view in a rounded bubble whose arrow points at a source view (or a
// rectangle of it, or a bar item's view), placed by `placePopover` inside the window's safe area
// less `popoverLayoutMargins`, on another permitted side when the first has no room. It follows
// its source on each layout pass. A tap outside it (not on a passthrough view) dismisses it as a
// user's dismissal, so the delegate may refuse; Escape does the same. The presenter stays on
// screen. In a compact width the presentation becomes full screen unless the delegate's
// `adaptivePresentationStyle` answers `none`.
class UIPopoverPresentationController : public UIPresentationController {
public:
    static constexpr CGFloat arrowLength = 12, arrowBase = 24, cornerRadius = 14;
    static constexpr UIEdgeInsets defaultLayoutMargins{10, 10, 10, 10};
    // The content's size when the presented controller asks for none and its view fits none.
    static constexpr CGSize fallbackContentSize{320, 240};

    UIPopoverPresentationController(const std::shared_ptr<UIViewController>& presented,
                                    const std::shared_ptr<UIViewController>& presenting);
    ~UIPopoverPresentationController() override;

    std::weak_ptr<UIView> sourceView;
    // In the source view's coordinates; null: its bounds.
    CGRect sourceRect = CGRect::null();
    // Points at the item's view when it has one (else at the source view).
    std::weak_ptr<UIBarButtonItem> barButtonItem;
    UIPopoverArrowDirection permittedArrowDirections = UIPopoverArrowDirection::any;
    // Tried before the others when permitted (a desktop addition: a tip's arrow edge).
    UIPopoverArrowDirection preferredArrowDirection = UIPopoverArrowDirection::unknown;
    // Views that take touches while the popover shows, without dismissing it.
    std::vector<std::weak_ptr<UIView>> passthroughViews;
    UIEdgeInsets popoverLayoutMargins = defaultLayoutMargins;
    // The bubble's colour; none: the system background.
    std::optional<UIColor> backgroundColor;
    // True: a dismissing tap on the source view reaches it once the popover has gone.
    bool forwardsDismissingTapToSource = false;

    // The side chosen on the last layout pass (`unknown` before one, or without an arrow).
    UIPopoverArrowDirection arrowDirection() const { return placement_.arrowDirection; }
    // The last placement, in the container's coordinates.
    const PopoverPlacement& placement() const { return placement_; }

    std::shared_ptr<UIView> presentedView() const override;
    CGRect frameOfPresentedViewInContainerView() const override;
    void presentationTransitionWillBegin() override;
    void dismissalTransitionDidEnd(bool completed) override;
    void containerViewWillLayoutSubviews() override;

    // For the view outside the bubble.
    bool passesTouchThrough(CGPoint pointInContainer) const;
    void tappedOutside(CGPoint pointInContainer);

private:
    PopoverPlacement place() const;
    CGRect sourceInContainer() const;
    CGSize contentSize(const CGRect& area) const;
    void applyPlacement();

    std::shared_ptr<UIView> bubble_;
    std::shared_ptr<CAShapeLayer> shape_;
    std::shared_ptr<UIView> outside_;
    PopoverPlacement placement_;
    // The dismissing tap to hand on to the source once the popover has gone.
    struct PendingTap {
        std::weak_ptr<UIWindow> window;
        CGPoint point;
    };
    std::optional<PendingTap> pendingTap_;
};

// A controller's popover presentation: for the popover style, the one made ahead (so the anchor
// can be set before presenting) or the one in use; none for another style or once adapted away.
std::shared_ptr<UIPopoverPresentationController> popoverPresentationController(
    const UIViewController& controller);

}  // namespace ui
