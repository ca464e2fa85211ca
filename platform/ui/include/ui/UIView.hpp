#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/CALayer.hpp"
#include "ui/CATransform3D.hpp"
#include "ui/CGAffineTransform.hpp"
#include "ui/CGRect.hpp"
#include "ui/LayoutItem.hpp"
#include "ui/NSDirectionalEdgeInsets.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIAccessibilityTraits.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIImage.hpp"
#include "ui/UILayoutGuide.hpp"
#include "ui/UILayoutPriority.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UITraitCollection.hpp"
#include "ui/UIUserInterfaceStyle.hpp"
#include "ui/UIViewAnimationOptions.hpp"
#include "ui/UIViewContentMode.hpp"

namespace ui {

class UIGestureRecognizer;
class UIWindow;
class ViewLayerAdapter;

// A rectangle on screen backed by a layer: the view tree, geometry (stored in the layer),
// look, layout (once per run-loop turn, never inside a setter), Auto Layout, drawing, hit
// testing, traits and view animations. Always held by `std::shared_ptr`; main thread only.
//
// A view is a responder: its `next()` is the view controller whose root view it is, else its
// superview, so touches it leaves unhandled travel up the tree.
//
// Subclasses with their own layer class pass the layer to the constructor.
class UIView : public UIResponder, public LayoutItem {
public:
    static constexpr CGFloat noIntrinsicMetric = -1;
    static constexpr CGSize layoutFittingCompressedSize{0, 0};
    static constexpr CGSize layoutFittingExpandedSize{1e7, 1e7};

    explicit UIView(const CGRect& frame = {}, std::shared_ptr<CALayer> layer = nullptr);
    ~UIView() override;
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;
    static std::shared_ptr<UIView> make(const CGRect& frame = {}) { return std::make_shared<UIView>(frame); }

    // Shared pointers to this view (it is held by one).
    std::shared_ptr<UIView> shared_from_this() {
        return std::static_pointer_cast<UIView>(UIResponder::shared_from_this());
    }
    std::shared_ptr<const UIView> shared_from_this() const {
        return std::static_pointer_cast<const UIView>(UIResponder::shared_from_this());
    }
    std::weak_ptr<UIView> weak_from_this() {
        return std::static_pointer_cast<UIView>(UIResponder::weak_from_this().lock());
    }
    std::weak_ptr<const UIView> weak_from_this() const {
        return std::static_pointer_cast<const UIView>(UIResponder::weak_from_this().lock());
    }

    // UIResponder: the managing view controller, else the superview.
    std::shared_ptr<UIResponder> next() const override;
    // Asks the first responder to resign when it is this view or one inside it; with `force`
    // it resigns even when it would refuse. True when no responder inside stays first.
    bool endEditing(bool force);
    // The view's say over a recogniser attached to it (or to a view above) that is about to
    // begin.
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& /*recognizer*/) { return true; }

    const std::shared_ptr<CALayer>& layer() const { return layer_; }
    // The view whose backing layer `layer` is (the platform's "layer.delegate as a view").
    static UIView* viewForLayer(const CALayer& layer);

    // Geometry.
    CGRect frame() const { return layer_->frame(); }
    void setFrame(const CGRect& frame);
    CGRect bounds() const { return layer_->bounds(); }
    void setBounds(const CGRect& bounds);
    CGPoint center() const { return layer_->position(); }
    void setCenter(CGPoint center);
    CGAffineTransform transform() const { return layer_->affineTransform(); }
    void setTransform(const CGAffineTransform& transform);
    CATransform3D transform3D() const { return layer_->transform(); }
    void setTransform3D(const CATransform3D& transform);

    // Look.
    CGFloat alpha() const { return layer_->opacity(); }
    void setAlpha(CGFloat alpha);
    bool isHidden() const { return layer_->isHidden(); }
    virtual void setHidden(bool hidden);
    // A view whose alpha masks this one (its layer becomes the layer's mask).
    const std::shared_ptr<UIView>& mask() const { return mask_; }
    void setMask(std::shared_ptr<UIView> mask);
    bool clipsToBounds() const { return layer_->masksToBounds(); }
    void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
    const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(std::optional<UIColor> color);
    // The effective tint: this view's own, else the nearest ancestor's, else system blue;
    // dimmed when the adjustment mode says so.
    UIColor tintColor() const;
    void setTintColor(std::optional<UIColor> color);
    UIViewTintAdjustmentMode tintAdjustmentMode() const;
    void setTintAdjustmentMode(UIViewTintAdjustmentMode mode);
    virtual void tintColorDidChange() {}
    UIViewContentMode contentMode = UIViewContentMode::scaleToFill;
    int tag = 0;
    bool isUserInteractionEnabled = true;
    bool isOpaque = true;
    bool isMultipleTouchEnabled = false;
    std::string accessibilityLabel;
    // Accessibility: whether the view is one element, what it is, and the value read after its
    // label. An adjustable element changes its value on `accessibilityIncrement/Decrement`.
    bool isAccessibilityElement = false;
    UIAccessibilityTraits accessibilityTraits = UIAccessibilityTraits::none;
    std::string accessibilityValue;
    virtual void accessibilityIncrement() {}
    virtual void accessibilityDecrement() {}
    UISemanticContentAttribute semanticContentAttribute = UISemanticContentAttribute::unspecified;
    UIUserInterfaceLayoutDirection effectiveUserInterfaceLayoutDirection() const;

    // The tree.
    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void insertSubviewBelow(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling);
    void insertSubviewAbove(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& sibling);
    void bringSubviewToFront(const std::shared_ptr<UIView>& view);
    void sendSubviewToBack(const std::shared_ptr<UIView>& view);
    void exchangeSubview(std::size_t index1, std::size_t index2);
    void removeFromSuperview();
    bool isDescendant(const UIView& view) const;
    std::shared_ptr<UIView> viewWithTag(int tag);
    // The window at the root of the tree, if the root is one.
    std::shared_ptr<UIWindow> window() const;
    virtual void willMoveToSuperview(UIView* /*newSuperview*/) {}
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(UIWindow* /*newWindow*/) {}
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(UIView& /*subview*/) {}
    // A subview was hidden or shown (what depends on its visibility, a stack view, re-arranges).
    virtual void subviewHiddenDidChange(UIView& /*subview*/) {}
    virtual void willRemoveSubview(UIView& /*subview*/) {}

    // Layout. `setNeedsLayout` marks; the main run loop lays out once per turn.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    virtual void layoutSubviews();
    virtual CGSize sizeThatFits(CGSize size) const;
    void sizeToFit();
    virtual CGSize intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
    void invalidateIntrinsicContentSize();
    UILayoutPriority contentHuggingPriority(NSLayoutConstraintAxis axis) const;
    void setContentHuggingPriority(UILayoutPriority priority, NSLayoutConstraintAxis axis);
    UILayoutPriority contentCompressionResistancePriority(NSLayoutConstraintAxis axis) const;
    void setContentCompressionResistancePriority(UILayoutPriority priority, NSLayoutConstraintAxis axis);
    bool translatesAutoresizingMaskIntoConstraints() const { return translates_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    UIViewAutoresizing autoresizingMask = UIViewAutoresizing::none;
    bool autoresizesSubviews = true;

    // Auto Layout on the view. Constraints added here are activated; `constraints()` are the
    // active ones whose items are this view or its descendants (as installed on it).
    void addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
    void addConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    void removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
    void removeConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints() const;
    void setNeedsUpdateConstraints() {
        needsUpdateConstraints_ = true;
        setNeedsLayout();
    }
    void updateConstraintsIfNeeded();
    virtual void updateConstraints() {}
    CGSize systemLayoutSizeFitting(CGSize targetSize) const;
    CGSize systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority horizontalFittingPriority,
                                   UILayoutPriority verticalFittingPriority) const;
    void addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide);
    void removeLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide);
    const std::vector<std::shared_ptr<UILayoutGuide>>& layoutGuides() const { return guides_; }

    // Margins and the safe area.
    UIEdgeInsets layoutMargins() const;
    void setLayoutMargins(UIEdgeInsets margins);
    NSDirectionalEdgeInsets directionalLayoutMargins() const { return margins_; }
    void setDirectionalLayoutMargins(NSDirectionalEdgeInsets margins);
    bool insetsLayoutMarginsFromSafeArea = true;
    virtual void layoutMarginsDidChange() {}
    UILayoutGuide& layoutMarginsGuide();
    // The part of the window's safe area insets that overlaps this view.
    UIEdgeInsets safeAreaInsets() const;
    virtual void safeAreaInsetsDidChange() {}
    UILayoutGuide& safeAreaLayoutGuide();

    // Drawing. A view that overrides `draw` gets a backing image redrawn after
    // `setNeedsDisplay`; others draw only their layer.
    virtual void draw(const CGRect& rect);
    void setNeedsDisplay();
    void setNeedsDisplay(const CGRect& rect);

    // Hit testing in the view's own coordinates.
    virtual std::shared_ptr<UIView> hitTest(CGPoint point);
    virtual bool pointInside(CGPoint point) const;

    // Coordinates (nullptr: the window's, or the root's without one).
    CGPoint convert(CGPoint point, const UIView* to) const;
    CGPoint convertFrom(CGPoint point, const UIView* from) const;
    CGRect convert(const CGRect& rect, const UIView* to) const;
    CGRect convertFrom(const CGRect& rect, const UIView* from) const;

    // Traits: the window's, with the nearest overridden interface style.
    UITraitCollection traitCollection() const;
    virtual void traitCollectionDidChange(const UITraitCollection& /*previous*/) {}
    UIUserInterfaceStyle overrideUserInterfaceStyle() const { return overrideStyle_; }
    void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style);

    // Snapshots: the view as it looks now, as an image view of the same size, or drawn into
    // the current context.
    std::shared_ptr<UIView> snapshotView(bool afterScreenUpdates);
    bool drawHierarchy(const CGRect& rect, bool afterScreenUpdates);
    // The view rendered to an image at `scale` (0: the trait collection's display scale).
    UIImage renderedImage(CGFloat scale = 0);

    // View animations. Changes to animatable properties inside `animations` animate from
    // what is on screen to the new values; `completion` hears whether they all finished.
    using Animations = std::function<void()>;
    using Completion = std::function<void(bool finished)>;
    static void animate(double duration, double delay, UIViewAnimationOptions options,
                        const Animations& animations, Completion completion = nullptr);
    static void animate(double duration, const Animations& animations, Completion completion = nullptr);
    static void animate(double duration, double delay, double usingSpringWithDamping,
                        double initialSpringVelocity, UIViewAnimationOptions options,
                        const Animations& animations, Completion completion = nullptr);
    static void transition(const std::shared_ptr<UIView>& view, double duration,
                           UIViewAnimationOptions options, const Animations& animations,
                           Completion completion = nullptr);
    static void performWithoutAnimation(const Animations& actions);
    static bool areAnimationsEnabled();
    static void setAnimationsEnabled(bool enabled);

    // LayoutItem
    UIView* layoutContainer() const override { return superview_.lock().get(); }
    UIView* owningLayoutView() const override { return const_cast<UIView*>(this); }

    // Internal: the layout pass, the layer's delegate and interaction during animations.
    void layoutSubtreeIfNeeded();
    std::shared_ptr<CAAnimation> actionForLayer(std::string_view key);
    void drawLayer(CGContext& context);
    // Whether this class draws in `draw` (found out once, with a one-pixel trial).
    bool hasOwnDrawing();
    // Pixels already holding what `draw` would paint into the `width × height` backing bitmap,
    // which the layer then shows as they are; or, while that picture is drawn off the main
    // thread, a smaller one of the same proportions standing in for it, which the layer scales
    // onto its bounds (the view draws again once the picture is kept); nothing (the default) to
    // draw as usual.
    virtual std::optional<CGImage> pixelsAsDrawn(std::size_t /*width*/, std::size_t /*height*/) const {
        return std::nullopt;
    }
    // `pixelsAsDrawn` asked with this view as the one waiting for pictures drawn off the main
    // thread, as `drawLayer` draws.
    std::optional<CGImage> layerPixelsAsDrawn(std::size_t width, std::size_t height);
    int interactionBlockingAnimations = 0;
    // Internal, for view controllers: insets added to this view's own safe area (a controller's
    // additional insets and what its container's bars cover), and a hook told before and after
    // the view moves into or out of a window (so a child controller appears with its view).
    UIEdgeInsets controllerSafeAreaInsets() const { return controllerSafeArea_; }
    void setControllerSafeAreaInsets(UIEdgeInsets insets);
    std::function<void(UIWindow* newWindow, bool didMove)> windowMoveHook;
    // Internal, for view controllers: the controller whose root view this is (the view's
    // next responder while it lives).
    void setViewController(std::weak_ptr<UIResponder> controller) { viewController_ = std::move(controller); }
    // Internal, for containers that place views by frame although constraints place them (the
    // stack view's arranged views): Auto Layout solves what lies inside the view at that frame;
    // none ends it.
    void setArrangedFrame(std::optional<CGRect> frame);
    // Internal: the intrinsic size Auto Layout holds this view to now; none when it holds none
    // or is about to measure the view again.
    std::optional<CGSize> engineIntrinsicContentSize() const;
    // Internal, for containers that line views up along an axis (the stack view): the room they
    // offer a view across that axis, and how the view takes it.
    struct ArrangedOffer {
        enum class Across {
            own,     // its own size, whatever the room
            fill,    // all of the room
            atMost,  // its own size, but no more than the room
        };
        NSLayoutConstraintAxis axis = NSLayoutConstraintAxis::horizontal;
        CGFloat thickness = 0;  // the room across the axis; 0: not known yet
        Across across = Across::own;
    };
    // Internal, for such containers: the view's size when offered `offer`, with the container
    // (its superview) held at its current size across the axis so constraints to it hold, and
    // text in a vertical line wrapping at the room offered. Across the axis the view takes what
    // `offer.across` says; along it, whatever its constraints make of that (a width-to-height
    // relation included). With `own`, or room not known yet, the size is the larger of the
    // view's intrinsic size and its compressed fitting size. Leaves every frame as it was.
    CGSize arrangedFittingSize(const ArrangedOffer& offer) const;

protected:
    // Resolves colours (and anything else trait-dependent) again; subclasses extend it.
    virtual void traitsDidChangeInternally() {}
    // Recomputes the traits of this view and those below, telling each whose traits changed.
    void updateTraitsRecursively();
    // UIResponder: the keyboard rises in this view's window.
    std::shared_ptr<UIWindow> keyboardWindow() const override { return window(); }
    // For a class whose `draw` always paints (a label, an image view): known from the start,
    // without the trial drawing, which would lay its text out or draw its picture for nothing.
    void drawsOwnContent() { drawsContent_ = true; }

private:
    friend class ViewTree;

    std::shared_ptr<CALayer> layer_;
    std::shared_ptr<ViewLayerAdapter> adapter_;
    std::weak_ptr<UIView> superview_;
    std::weak_ptr<UIResponder> viewController_;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::vector<std::shared_ptr<UILayoutGuide>> guides_;
    std::shared_ptr<UILayoutGuide> safeAreaGuide_;
    std::shared_ptr<UILayoutGuide> marginsGuide_;
    std::shared_ptr<UIView> mask_;
    std::optional<UIColor> backgroundColor_;
    std::optional<UIColor> tintColor_;
    UIViewTintAdjustmentMode tintAdjustmentMode_ = UIViewTintAdjustmentMode::automatic;
    UIUserInterfaceStyle overrideStyle_ = UIUserInterfaceStyle::unspecified;
    NSDirectionalEdgeInsets margins_{8, 8, 8, 8};
    UILayoutPriority hugging_[2] = {layoutPriority::defaultLow, layoutPriority::defaultLow};
    UILayoutPriority compression_[2] = {layoutPriority::defaultHigh, layoutPriority::defaultHigh};
    bool translates_ = true;
    bool needsLayout_ = false;
    bool needsUpdateConstraints_ = true;
    // Whether `draw` is this class's own (learned on the first display).
    std::optional<bool> drawsContent_;
    bool inBaseDraw_ = false;
    UITraitCollection lastTraits_;
    UIColor lastTint_;
    UIEdgeInsets appliedSafeArea_;
    UIEdgeInsets controllerSafeArea_;

    void moveToSuperview(UIView* newSuperview, std::size_t index);
    void applyAutoresizing(CGSize oldSize);
    void boundsSizeDidChange(CGSize oldSize);
    void notifyTintChangeRecursively();
    void resolveLayerColors();
    void deactivateConstraintsLeaving();
    void refreshSafeArea();
};

}  // namespace ui
