#pragma once

#include <memory>
#include <optional>

#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIScrollEvent.hpp"
#include "ui/UIScrollViewContentInsetAdjustmentBehavior.hpp"
#include "ui/UIScrollViewDecelerationRate.hpp"
#include "ui/UIScrollViewDelegate.hpp"
#include "ui/UIScrollViewKeyboardDismissMode.hpp"
#include "ui/UIView.hpp"

namespace ui {

class CADisplayLink;
class CALayer;
class UIPanGestureRecognizer;

namespace scroll {
class ScrollPanGestureRecognizer;
class ScrollDelayGestureRecognizer;
class ScrollMotion;
class ScrollIndicators;
}  // namespace scroll

// A view whose bounds origin (the content offset) moves over content larger than itself: by
// dragging, with deceleration, rubber-band bounce past the edges and paging; by the mouse
// wheel or trackpad; or from code, animated or not. Every motion runs on the one frame tick
// of the shared clock. Main thread only; always held by `std::shared_ptr`.
//
// The offset's range is from `−adjustedContentInset.top/left` to
// `contentSize + adjustedContentInset.bottom/right − bounds.size` (never below the start).
class UIScrollView : public UIView, public UIScrollEventHandling {
public:
    // How long `setContentOffset(animated)` and `scrollRectToVisible(animated)` take.
    static constexpr double scrollAnimationDuration = 0.3;
    // Scroll indicators: thickness, distance from the edge, shortest length, and how long they
    // stay after scrolling stops before fading out over `indicatorFadeDuration`.
    static constexpr CGFloat indicatorThickness = 2.5;
    static constexpr CGFloat indicatorEdgeInset = 3;
    static constexpr CGFloat indicatorMinimumLength = 7;
    static constexpr CGFloat indicatorPreferredMinimumLength = 36;
    static constexpr double indicatorHoldDuration = 0.5;
    static constexpr double indicatorFadeDuration = 0.3;
    // A released drag slower than this (points per millisecond) does not decelerate.
    static constexpr CGFloat minimumDecelerationVelocity = 0.02;
    // A paging release at least this fast (points per millisecond) turns the page.
    static constexpr CGFloat pagingFlickVelocity = 0.3;

    explicit UIScrollView(const CGRect& frame = {});
    ~UIScrollView() override;
    static std::shared_ptr<UIScrollView> make(const CGRect& frame = {}) {
        return std::make_shared<UIScrollView>(frame);
    }

    // Content geometry.
    CGSize contentSize() const { return contentSize_; }
    virtual void setContentSize(CGSize size);
    CGPoint contentOffset() const { return bounds().origin; }
    // Moves the content at once, stopping any animation or deceleration in progress.
    void setContentOffset(CGPoint offset);
    // Animated: eases to `offset` and ends with scrollViewDidEndScrollingAnimation.
    void setContentOffset(CGPoint offset, bool animated);
    UIEdgeInsets contentInset() const { return contentInset_; }
    virtual void setContentInset(UIEdgeInsets inset);
    UIScrollViewContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const {
        return adjustmentBehavior_;
    }
    void setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior behavior);
    // The content inset plus the safe-area insets the adjustment behaviour adds.
    UIEdgeInsets adjustedContentInset() const;
    virtual void adjustedContentInsetDidChange();
    // The smallest and largest offsets the content rests at.
    CGPoint minimumContentOffset() const;
    CGPoint maximumContentOffset() const;
    // Scrolls the least distance that shows `rect` (in content coordinates), if it can.
    void scrollRectToVisible(const CGRect& rect, bool animated);

    // Indicators.
    bool showsVerticalScrollIndicator = true;
    bool showsHorizontalScrollIndicator = true;
    bool automaticallyAdjustsScrollIndicatorInsets = true;
    UIEdgeInsets verticalScrollIndicatorInsets;
    UIEdgeInsets horizontalScrollIndicatorInsets;
    // Both indicators' insets (reads the vertical one's).
    UIEdgeInsets scrollIndicatorInsets() const { return verticalScrollIndicatorInsets; }
    void setScrollIndicatorInsets(UIEdgeInsets insets);
    // Shows the indicators for a moment.
    void flashScrollIndicators();
    // The indicators' frames in content coordinates while they show (for drawing and tests).
    std::optional<CGRect> verticalIndicatorFrame() const;
    std::optional<CGRect> horizontalIndicatorFrame() const;
    float indicatorOpacity() const;

    // Behaviour.
    bool bounces = true;
    bool bouncesVertically = true;
    bool bouncesHorizontally = true;
    bool alwaysBounceVertical = false;
    bool alwaysBounceHorizontal = false;
    bool isPagingEnabled = false;
    bool isDirectionalLockEnabled = false;
    bool scrollsToTop = true;
    // Whether a new touch waits a moment before the content hears it (a drag that starts at
    // once then never reaches the content).
    bool delaysContentTouches = true;
    // What the scroll view's touch handling reads: `delaysContentTouches` unless a subclass
    // decides otherwise.
    virtual bool delaysContentTouchesInEffect() const { return delaysContentTouches; }
    // Whether a drag may still scroll once the content has heard the touch begin (it then
    // hears it cancelled).
    bool canCancelContentTouches = true;
    CGFloat decelerationRate = UIScrollViewDecelerationRate::normal;
    UIScrollViewKeyboardDismissMode keyboardDismissMode = UIScrollViewKeyboardDismissMode::none;
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    // Whether a drag that began on `view`, which has heard its touch, may be taken over by
    // scrolling: yes, except for controls (so a held slider or button keeps its touch).
    virtual bool touchesShouldCancel(UIView& view) const;

    // State.
    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }
    bool isAnimatingScroll() const { return animatingScroll_; }

    std::weak_ptr<UIScrollViewDelegate> delegate;
    // The drag recogniser (others may require it to fail).
    std::shared_ptr<UIPanGestureRecognizer> panGestureRecognizer();

    // A tap on the status bar: asks the delegate, scrolls to the top animated, and reports
    // scrollViewDidScrollToTop. False when it does not scroll.
    bool scrollToTop();

    // UIView
    void layoutSubviews() override;
    std::shared_ptr<UIView> hitTest(CGPoint point) override;
    void didMoveToSuperview() override;
    void safeAreaInsetsDidChange() override;

    // UIScrollEventHandling
    bool handleScrollEvent(const UIScrollEvent& event) override;

protected:
    // Where released scrolling (a drag or a wheel gesture) will come to rest, before the
    // delegate hears it in scrollViewWillEndDragging: subclasses that snap move it. `velocity`
    // in points per millisecond.
    virtual CGPoint targetContentOffsetForRelease(CGPoint proposed, CGPoint /*velocity*/) const {
        return proposed;
    }

private:
    friend class scroll::ScrollPanGestureRecognizer;

    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    UIScrollViewContentInsetAdjustmentBehavior adjustmentBehavior_ =
        UIScrollViewContentInsetAdjustmentBehavior::automatic;
    std::optional<UIEdgeInsets> lastAdjustedInset_;
    bool scrollEnabled_ = true;
    bool tracking_ = false;
    bool dragging_ = false;
    bool decelerating_ = false;
    bool animatingScroll_ = false;
    bool wheelScrolling_ = false;
    bool scrollingToTop_ = false;
    // Set when a drag locks to one axis (directional lock): 1 horizontal, 2 vertical.
    int lockedAxis_ = 0;
    CGPoint dragStartOffset_;
    CGPoint lastTranslation_;
    // Set when the content or the view changed size: the next layout brings a resting offset
    // back into range.
    bool offsetNeedsAdjusting_ = false;
    CGSize lastLayoutSize_;
    std::shared_ptr<scroll::ScrollPanGestureRecognizer> pan_;
    std::shared_ptr<scroll::ScrollDelayGestureRecognizer> delay_;
    std::unique_ptr<scroll::ScrollMotion> motion_;
    std::unique_ptr<scroll::ScrollIndicators> indicators_;
    std::shared_ptr<CADisplayLink> link_;

    void attachPanIfNeeded();
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    bool bouncesHorizontallyNow() const;
    bool bouncesVerticallyNow() const;
    std::shared_ptr<UIScrollViewDelegate> delegateNow() const { return delegate.lock(); }
    // Moves the bounds origin and reports didScroll when it changed.
    void applyOffset(CGPoint offset);
    CGPoint clampedOffset(CGPoint offset) const;
    void stopMotion();
    void startFrames();
    void onFrame(double now);
    void finishMotion();
    void updateIndicators(double now);
    void stopFramesIfIdle(double now);
    scroll::ScrollMotion decelerationTo(CGPoint target, CGPoint velocity, CGFloat rate) const;
    void refreshAdjustedInset();

    // The drag, from the pan recogniser.
    bool panShouldBegin(CGPoint translation);
    void panTouchesBegan();
    void panTouchesEnded();
    void panChanged(UIPanGestureRecognizer& pan);
    void beginDrag();
    void endDrag(CGPoint velocityPerSecond);
    CGPoint pagingTarget(CGPoint velocity) const;
};

}  // namespace ui
