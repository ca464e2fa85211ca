#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/UIPresentationController.hpp"
#include "ui/UISheetPresentationControllerDetent.hpp"

namespace ui {

class UIGestureRecognizerDelegate;
class UIVisualEffect;
class UIVisualEffectView;
class UIPanGestureRecognizer;
class UITapGestureRecognizer;

// A page or form sheet: the presented view as a card rising from the bottom with rounded top
// corners, resting at one of its detents, over a dimming view. The user drags it between
// detents and down to dismiss (the drag follows the finger and dismisses when it went far or
// fast enough, springing back otherwise); a tap on the dimmed area dismisses too. Both are
// refused while the presented controller `isModalInPresentation` (the delegate hears of the
// attempt) or while the delegate answers `presentationControllerShouldDismiss` false. A scroll
// view in the sheet scrolls first: the sheet moves only when its content is at the top (or,
// dragged up, when the sheet is below its largest detent). In a regular-width environment (a
// wide window) the sheet floats as a centred card with all corners rounded and no detents:
// a form sheet of at most 540 × 620 points, a page sheet of at most 704 points wide. At its
// largest height over a full-window presenter, the presenter steps back: it shrinks a little
// behind the sheet with rounded corners, and comes forward again as the sheet goes or lowers.
class UISheetPresentationController : public UIPresentationController {
public:
    using Detent = UISheetPresentationControllerDetent;
    // Space above a sheet at its largest, below the top safe-area inset.
    static constexpr CGFloat topGap = 10;
    static constexpr CGFloat defaultCornerRadius = 10;
    static constexpr CGFloat dimmingAlpha = 0.4;
    static constexpr CGFloat grabberWidth = 36;
    static constexpr CGFloat grabberHeight = 5;
    // A release that dismisses: past this share of the sheet's height, or faster than this
    // (points per second) downwards.
    static constexpr CGFloat dismissFraction = 0.5;
    static constexpr CGFloat dismissVelocity = 1000;
    static constexpr CGSize formSheetSize{540, 620};
    static constexpr CGFloat pageSheetWidth = 704;
    static constexpr CGFloat floatingMargin = 20;
    // The presenter behind a large sheet: this much narrower on each side, its top this far
    // above the sheet's, with this corner radius.
    static constexpr CGFloat pushBackInset = 16;
    static constexpr CGFloat pushBackPeek = 20;
    static constexpr CGFloat pushBackCornerRadius = 10;

    UISheetPresentationController(const std::shared_ptr<UIViewController>& presented,
                                  const std::shared_ptr<UIViewController>& presenting);
    ~UISheetPresentationController() override;

    // Never empty: setting none keeps large.
    const std::vector<Detent>& detents() const { return detents_; }
    void setDetents(std::vector<Detent> detents);
    // The detent the sheet rests at (none: the smallest).
    const std::optional<Detent::Identifier>& selectedDetentIdentifier() const { return selected_; }
    void setSelectedDetentIdentifier(std::optional<Detent::Identifier> identifier);
    // Detents up to this one leave the presenter undimmed (none: always dimmed).
    std::optional<Detent::Identifier> largestUndimmedDetentIdentifier;
    bool prefersGrabberVisible = false;
    // None: the platform's radius.
    std::optional<CGFloat> preferredCornerRadius;
    // Drawn behind the presented view (seen where that view is clear); none: nothing behind it.
    const std::shared_ptr<UIVisualEffect>& backgroundEffect() const { return backgroundEffect_; }
    void setBackgroundEffect(std::shared_ptr<UIVisualEffect> effect);
    // Changes made inside `changes` (detents, the selection) animate.
    void animateChanges(const std::function<void()>& changes);
    // The custom resolvers are asked again.
    void invalidateDetents();

    // The height of the sheet's largest detent in the current container, and the identifier
    // the sheet rests at now.
    CGFloat maximumDetentValue() const;
    Detent::Identifier currentDetentIdentifier() const;

    std::shared_ptr<UIView> presentedView() const override;
    CGRect frameOfPresentedViewInContainerView() const override;
    void presentationTransitionWillBegin() override;
    void presentationTransitionDidEnd(bool completed) override;
    void dismissalTransitionWillBegin() override;
    void dismissalTransitionDidEnd(bool completed) override;
    void containerViewWillLayoutSubviews() override;
    void containerViewDidLayoutSubviews() override;

    // The sheet's views (for tests and the look): the card, the dimming view, the grabber.
    std::shared_ptr<UIView> cardView() const { return card_; }
    std::shared_ptr<UIView> dimmingView() const { return dimming_; }
    std::shared_ptr<UIView> grabberView() const { return grabber_; }
    std::shared_ptr<UIView> backgroundEffectView() const;

private:
    class Drag;
    friend class SheetPanArbiter;

    std::vector<Detent> detents_;
    std::optional<Detent::Identifier> selected_;
    std::shared_ptr<UIView> card_;
    std::shared_ptr<UIView> dimming_;
    std::shared_ptr<UIView> grabber_;
    std::shared_ptr<UIVisualEffect> backgroundEffect_;
    std::shared_ptr<UIVisualEffectView> backgroundView_;
    std::shared_ptr<UIPanGestureRecognizer> pan_;
    std::shared_ptr<UITapGestureRecognizer> tap_;
    std::shared_ptr<UIGestureRecognizerDelegate> panArbiter_;
    std::unique_ptr<Drag> drag_;
    bool animatingChanges_ = false;

    struct Resolved {
        Detent::Identifier identifier;
        CGFloat value;
    };
    // Detents that apply now, lowest first (a floating sheet has one, its own size).
    std::vector<Resolved> resolvedDetents() const;
    std::vector<Resolved> attachedDetents() const;
    bool isFloating() const;
    CGRect floatingFrame() const;
    // Where the sheet rests at a detent, and where it is while a finger holds its top at `top`.
    CGRect restFrame(CGFloat detentValue) const;
    CGRect dragFrame(CGFloat top, const CGRect& rest) const;
    CGFloat heightFor(CGFloat detentValue) const;
    CGFloat currentDetentValue() const;
    CGFloat dimmingAlphaFor(CGFloat detentValue) const;
    void buildViews();
    void handlePan(UIPanGestureRecognizer& pan);
    bool panShouldBegin(UIPanGestureRecognizer& pan) const;
    void handleTap();
    bool userMayDismiss();
    void settle(CGFloat detentValue, CGFloat velocity);
    void setDimmed(bool dimmed);
    // Steps the presenter back (or forward) for the sheet resting at `detentValue`; call inside
    // an animation block to animate it.
    void updatePresenter(CGFloat detentValue, bool dismissing = false);
    std::shared_ptr<UIView> pushedBackView_;
    CGFloat presenterCornerRadius_ = 0;
    bool presenterClipped_ = false;
};

}  // namespace ui
