/*
 * Shows a movable window onto content larger than the view by shifting the origin of its own
 * bounds. Finger drags arrive through panChanged(), wheel events through handleScrollEvent() and
 * timed movement through onFrame(). They all end in applyOffset(), which moves the bounds,
 * refreshes the indicators and tells the delegate. At most one motion exists at a time, and a
 * display link runs while a motion, a drag or an indicator fade needs frames. The dragging,
 * tracking, wheel and decelerating flags decide who controls the offset, so they are set or
 * cleared before the delegate hears of the change. Recognisers and frames both need the view to be
 * held by a shared_ptr.
 */
#include "ui/UIScrollView.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ScrollDelayGestureRecognizer.hpp"
#include "ScrollIndicators.hpp"
#include "ScrollMotion.hpp"
#include "ScrollPanGestureRecognizer.hpp"
#include "ScrollPhysics.hpp"
#include "foundation/FatalError.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/UIControl.hpp"
#include "ui/UIKeyboard.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

double now() { return CACurrentMediaTime(); }

bool finite(CGPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Points: offsets closer than this count as the same.
constexpr CGFloat offsetTolerance = 0.1;

// Strictly less than the tolerance: 10 and 10.05 match, 10 and 10.2 do not.
bool near(CGFloat a, CGFloat b) { return std::abs(a - b) < offsetTolerance; }

}  // namespace

UIScrollView::UIScrollView(const CGRect& frame) : UIView(frame) {
    // Scrolling moves the bounds origin and not the subviews, so whatever falls outside the bounds
    // has to be cut off here.
    setClipsToBounds(true);
    indicators_ = std::make_unique<scroll::ScrollIndicators>(*layer());
}

UIScrollView::~UIScrollView() {
    // The link's callback holds the view only weakly, so the view can die while frames still run;
    // the link is stopped here.
    if (link_) link_->invalidate();
}

// MARK: Content geometry

void UIScrollView::setContentSize(CGSize size) {
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) return;
    size = {std::max<CGFloat>(0, size.width), std::max<CGFloat>(0, size.height)};
    if (size == contentSize_) return;
    contentSize_ = size;
    // The present offset may now lie past the new end. The flag defers the correction to
    // layoutSubviews(), so several size changes before one layout cost a single clamp.
    offsetNeedsAdjusting_ = true;
    setNeedsLayout();
}

void UIScrollView::setContentOffset(CGPoint offset) {
    if (!finite(offset)) return;
    // The motion has to go first, or its next frame would overwrite the offset set here. The
    // offset is not clamped, so a caller may place content past an edge.
    stopMotion();
    applyOffset(offset);
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    if (!animated) {
        setContentOffset(offset);
        return;
    }
    if (!finite(offset)) return;
    stopMotion();
    // With nowhere to go no motion starts, and so no end-of-animation call reaches the delegate
    // either.
    if (offset == contentOffset()) return;
    const double start = now();
    motion_ = std::make_unique<scroll::ScrollMotion>(
        scroll::ScrollMotion::animate(contentOffset(), offset, scrollAnimationDuration, start));
    // Set after stopMotion(), which clears this flag when it drops an earlier motion.
    animatingScroll_ = true;
    indicators_->show(start);
    startFrames();
}

void UIScrollView::setContentInset(UIEdgeInsets inset) {
    if (inset == contentInset_) return;
    contentInset_ = inset;
    setNeedsLayout();
}

void UIScrollView::setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior behavior) {
    if (behavior == adjustmentBehavior_) return;
    adjustmentBehavior_ = behavior;
    setNeedsLayout();
}

// Adds to the caller's inset the share of the safe area that the adjustment behaviour asks for.
// Whether an axis scrolls is judged with contentInset_ alone, before any safe area is added, so
// the answer does not depend on its own result. The comparison is strict: content 320 wide with no
// inset in a view 320 wide does not fill the width, and under scrollableAxes it gets no left or
// right safe area unless that axis always bounces.
UIEdgeInsets UIScrollView::adjustedContentInset() const {
    const UIEdgeInsets safe = safeAreaInsets();
    const CGSize size = bounds().size;
    const bool fillsWidth = contentSize_.width + contentInset_.horizontal() > size.width;
    const bool fillsHeight = contentSize_.height + contentInset_.vertical() > size.height;
    const bool horizontal = fillsWidth || (alwaysBounceHorizontal && bounces && bouncesHorizontally);
    const bool vertical = fillsHeight || (alwaysBounceVertical && bounces && bouncesVertically);
    UIEdgeInsets added;
    switch (adjustmentBehavior_) {
        case UIScrollViewContentInsetAdjustmentBehavior::never:
            break;
        case UIScrollViewContentInsetAdjustmentBehavior::always:
            added = safe;
            break;
        case UIScrollViewContentInsetAdjustmentBehavior::scrollableAxes:
            if (horizontal) added.left = safe.left, added.right = safe.right;
            if (vertical) added.top = safe.top, added.bottom = safe.bottom;
            break;
        // The top and bottom safe area count even when the content is too short to scroll; the
        // sides count only when the content scrolls sideways.
        case UIScrollViewContentInsetAdjustmentBehavior::automatic:
            added.top = safe.top;
            added.bottom = safe.bottom;
            if (horizontal) added.left = safe.left, added.right = safe.right;
            break;
    }
    return contentInset_ + added;
}

void UIScrollView::adjustedContentInsetDidChange() {
    if (auto d = delegateNow()) d->scrollViewDidChangeAdjustedContentInset(*this);
}

CGPoint UIScrollView::minimumContentOffset() const {
    const UIEdgeInsets inset = adjustedContentInset();
    return {-inset.left, -inset.top};
}

CGPoint UIScrollView::maximumContentOffset() const {
    const UIEdgeInsets inset = adjustedContentInset();
    const CGSize size = bounds().size;
    const CGPoint minimum = minimumContentOffset();
    // Content shorter than the view would give an end before the start, so the end is raised to
    // the start. In a view 800 high with content 300 high and a top inset of 50, the end works out
    // as 300 - 800 = -500 and becomes -50, the same as the minimum. This also keeps low at or
    // below high, which std::clamp requires.
    return {std::max(minimum.x, contentSize_.width + inset.right - size.width),
            std::max(minimum.y, contentSize_.height + inset.bottom - size.height)};
}

CGPoint UIScrollView::clampedOffset(CGPoint offset) const {
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    // An offset that is not finite cannot be clamped, so the answer is the current offset as it
    // stands, even if that lies past an edge.
    if (!finite(offset)) return contentOffset();
    return {std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)};
}

void UIScrollView::scrollRectToVisible(const CGRect& rect, bool animated) {
    if (!finite(rect.origin) || !std::isfinite(rect.size.width) || !std::isfinite(rect.size.height)) return;
    const CGRect target = rect.standardized();
    const UIEdgeInsets inset = adjustedContentInset();
    const CGRect b = bounds();
    // The part of the bounds not covered by insets; a rectangle beneath an inset counts as hidden.
    const CGRect visible = b.inset(inset);
    CGPoint offset = b.origin;
    // Works out one axis as a signed change to the offset. With 100 to 300 visible, a rectangle
    // from 350 to 400 gives 400 - 300 = 100, one from 60 to 110 gives 60 - 100 = -40, and one from
    // 150 to 200 gives 0.
    auto axis = [](CGFloat start, CGFloat length, CGFloat visibleStart, CGFloat visibleLength) {
        // The least move that shows the rectangle; its start when it cannot fit.
        if (length >= visibleLength || start < visibleStart) return start - visibleStart;
        if (start + length > visibleStart + visibleLength)
            return start + length - (visibleStart + visibleLength);
        return CGFloat(0);
    };
    offset.x += axis(target.origin.x, target.size.width, visible.origin.x, visible.size.width);
    offset.y += axis(target.origin.y, target.size.height, visible.origin.y, visible.size.height);
    offset = clampedOffset(offset);
    // Already visible, or as close as the limits permit: returning here leaves a running motion
    // undisturbed.
    if (offset == b.origin) return;
    setContentOffset(offset, animated);
}

// MARK: Indicators

void UIScrollView::setScrollIndicatorInsets(UIEdgeInsets insets) {
    verticalScrollIndicatorInsets = insets;
    horizontalScrollIndicatorInsets = insets;
}

void UIScrollView::flashScrollIndicators() {
    const double at = now();
    indicators_->show(at);
    // Showing holds the indicators on screen, and releasing lets them go. A drag, motion or wheel
    // scroll under way releases them itself when it ends, so the flash must not do it early.
    if (!dragging_ && !motion_ && !wheelScrolling_) indicators_->release(at);
    updateIndicators(at);
    // Without frames nothing would advance the fade; stopFramesIfIdle() ends them once it is over.
    startFrames();
}

std::optional<CGRect> UIScrollView::verticalIndicatorFrame() const { return indicators_->verticalFrame(); }
std::optional<CGRect> UIScrollView::horizontalIndicatorFrame() const {
    return indicators_->horizontalFrame();
}
float UIScrollView::indicatorOpacity() const { return indicators_->lastOpacity(); }

void UIScrollView::updateIndicators(double at) {
    scroll::ScrollIndicators::Geometry geometry;
    geometry.bounds = bounds();
    geometry.contentSize = contentSize_;
    geometry.adjustedInset = adjustedContentInset();
    UIEdgeInsets automatic;
    if (automaticallyAdjustsScrollIndicatorInsets) {
        const UIEdgeInsets added = geometry.adjustedInset;
        // Takes the caller's inset back out of the adjusted one and leaves only the safe area
        // share. With a content inset of 10 and an adjusted top of 30, the indicator moves in by
        // 20. The caller's own indicator insets are added on top.
        automatic = {added.top - contentInset_.top, added.left - contentInset_.left,
                     added.bottom - contentInset_.bottom, added.right - contentInset_.right};
    }
    geometry.verticalInsets = verticalScrollIndicatorInsets + automatic;
    geometry.horizontalInsets = horizontalScrollIndicatorInsets + automatic;
    geometry.showsVertical = showsVerticalScrollIndicator;
    geometry.showsHorizontal = showsHorizontalScrollIndicator;
    geometry.scrollsVertically = canScrollVertically();
    geometry.scrollsHorizontally = canScrollHorizontally();
    indicators_->update(geometry, at);
}

// MARK: Behaviour

void UIScrollView::setScrollEnabled(bool enabled) {
    if (enabled == scrollEnabled_) return;
    scrollEnabled_ = enabled;
    // Before the recogniser exists only the flag is kept; attachPanIfNeeded() applies it on
    // creation.
    if (pan_) pan_->setEnabled(enabled);
}

// By default a control keeps a touch it has already heard, so panShouldBegin() refuses to turn
// that touch into a scroll. Other views give theirs up.
bool UIScrollView::touchesShouldCancel(UIView& view) const {
    return dynamic_cast<UIControl*>(&view) == nullptr;
}

std::shared_ptr<UIPanGestureRecognizer> UIScrollView::panGestureRecognizer() {
    attachPanIfNeeded();
    return pan_;
}

// Creates both recognisers once, on first need. This cannot happen in the constructor, because no
// shared_ptr owns the view yet at that point, so the calls come from entry points used later.
void UIScrollView::attachPanIfNeeded() {
    if (pan_) return;
    foundation::precondition(
        !weak_from_this().expired(),
        "a scroll view's recognisers need it held by a shared_ptr (not from its constructor)");
    auto self = std::static_pointer_cast<UIScrollView>(shared_from_this());
    // The view owns the recognisers, so they get only a weak reference back; a strong one would
    // form a cycle and keep both alive.
    std::weak_ptr<UIScrollView> weak = self;
    pan_ = std::make_shared<scroll::ScrollPanGestureRecognizer>(weak);
    pan_->addTarget([weak](UIGestureRecognizer& recognizer) {
        if (auto strong = weak.lock()) strong->panChanged(static_cast<UIPanGestureRecognizer&>(recognizer));
    });
    pan_->setEnabled(scrollEnabled_);
    addGestureRecognizer(self, pan_);
    delay_ = std::make_shared<scroll::ScrollDelayGestureRecognizer>(weak);
    addGestureRecognizer(self, delay_);
}

bool UIScrollView::canScrollHorizontally() const {
    const UIEdgeInsets inset = adjustedContentInset();
    // Content has to exceed the view by more than the tolerance, so a rounding difference does not
    // make an axis scrollable. An axis that always bounces scrolls even when its content fits.
    return contentSize_.width + inset.horizontal() > bounds().size.width + offsetTolerance ||
           (alwaysBounceHorizontal && bouncesHorizontallyNow());
}

bool UIScrollView::canScrollVertically() const {
    const UIEdgeInsets inset = adjustedContentInset();
    return contentSize_.height + inset.vertical() > bounds().size.height + offsetTolerance ||
           (alwaysBounceVertical && bouncesVerticallyNow());
}

bool UIScrollView::bouncesHorizontallyNow() const { return bounces && bouncesHorizontally; }
bool UIScrollView::bouncesVerticallyNow() const { return bounces && bouncesVertically; }

// MARK: Motion

void UIScrollView::applyOffset(CGPoint offset) {
    // An unchanged offset ends here, so the delegate hears of real movement only. This also stops
    // a delegate that sets the same offset again from recursing.
    if (!finite(offset) || offset == contentOffset()) return;
    CGRect b = bounds();
    b.origin = offset;
    setBounds(b);
    updateIndicators(now());
    // Told last, so the delegate sees the new offset and may itself scroll or start a motion.
    // Callers must not assume that motion_ or the offset is unchanged after this call.
    if (auto d = delegateNow()) d->scrollViewDidScroll(*this);
}

// Drops the motion where it stands and tells the delegate nothing; the calls that report an ending
// come from finishMotion(). With no motion the flags are left alone. The indicators stay held if a
// drag or wheel scroll still needs them.
void UIScrollView::stopMotion() {
    if (!motion_) return;
    motion_.reset();
    decelerating_ = false;
    animatingScroll_ = false;
    scrollingToTop_ = false;
    if (!dragging_ && !wheelScrolling_) indicators_->release(now());
}

// Only builds the motion, starting from the current offset and time. The caller has to store it in
// motion_, set decelerating_ and make sure that frames are running.
scroll::ScrollMotion UIScrollView::decelerationTo(CGPoint target, CGPoint velocity, CGFloat rate) const {
    scroll::ScrollMotion::Limits limits{minimumContentOffset(), maximumContentOffset(),
                                        bouncesHorizontallyNow(), bouncesVerticallyNow()};
    return scroll::ScrollMotion::decelerate(contentOffset(), velocity, target, rate, limits, now());
}

void UIScrollView::startFrames() {
    if (link_) return;
    // Weak, so that a running link does not keep a discarded view alive.
    std::weak_ptr<UIScrollView> weak = std::static_pointer_cast<UIScrollView>(shared_from_this());
    link_ = CADisplayLink::make([weak](CADisplayLink& link) {
        if (auto strong = weak.lock()) strong->onFrame(link.timestamp());
    });
    link_->addToMainRunLoop();
}

void UIScrollView::onFrame(double at) {
    if (motion_) {
        // Remembered to tell afterwards whether the same motion is still in place, since
        // applyOffset() runs delegate code that may replace or destroy it. The comparison comes
        // before isFinished(), so a destroyed motion is not read.
        scroll::ScrollMotion* running = motion_.get();
        applyOffset(running->sample(at));
        // The delegate may have started or stopped a motion from didScroll.
        if (motion_.get() == running && running->isFinished()) finishMotion();
    }
    updateIndicators(at);
    // Comes last, after the motion may have finished and the indicators have moved on, so the link
    // stops on the first frame with nothing left to do.
    stopFramesIfIdle(at);
}

void UIScrollView::stopFramesIfIdle(double at) {
    if (motion_ || dragging_ || wheelScrolling_ || indicators_->isFading(at) || !link_) return;
    link_->invalidate();
    link_.reset();
}

// Needs a motion in place. The kind is read before the reset destroys it, and motion and flags are
// cleared before the delegate is called, so a new scroll begun inside the callback is not wiped
// out afterwards.
void UIScrollView::finishMotion() {
    const auto kind = motion_->kind();
    motion_.reset();
    indicators_->release(now());
    auto d = delegateNow();
    if (kind == scroll::ScrollMotion::Kind::deceleration) {
        decelerating_ = false;
        if (d) d->scrollViewDidEndDecelerating(*this);
        return;
    }
    animatingScroll_ = false;
    // Read and cleared in one step, so the next plain animation is not reported as a scroll to the
    // top.
    const bool toTop = std::exchange(scrollingToTop_, false);
    if (!d) return;
    if (toTop)
        d->scrollViewDidScrollToTop(*this);
    else
        d->scrollViewDidEndScrollingAnimation(*this);
}

bool UIScrollView::scrollToTop() {
    if (!scrollsToTop || !scrollEnabled_) return false;
    if (auto d = delegateNow(); d && !d->scrollViewShouldScrollToTop(*this)) return false;
    // Only the vertical position changes. The top is the minimum offset and not zero: with a top
    // inset of 50 it is -50.
    const CGPoint target{contentOffset().x, minimumContentOffset().y};
    if (near(target.y, contentOffset().y)) return false;
    setContentOffset(target, true);
    // Set after the call, because the stopMotion() inside it clears the flag when it replaces a
    // running motion.
    scrollingToTop_ = true;
    return true;
}

// MARK: Dragging

bool UIScrollView::panShouldBegin(CGPoint translation) {
    if (!scrollEnabled_) return false;
    const bool horizontal = canScrollHorizontally();
    const bool vertical = canScrollVertically();
    if (!horizontal && !vertical) return false;
    // Content that has heard the touch keeps it unless it may be cancelled.
    if (delay_ && pan_ && delay_->contentHasTouches()) {
        for (const auto& touch : pan_->trackedTouches()) {
            auto view = touch->view();
            // A touch whose view is gone, or that landed on the scroll view itself, has no content
            // to ask.
            if (!view || view.get() == this) continue;
            if (!canCancelContentTouches || !touchesShouldCancel(*view)) return false;
        }
    }
    if (horizontal && vertical) return true;
    // Scrolling along one axis only: leave drags along the other to an enclosing scroll view.
    return horizontal ? std::abs(translation.x) > std::abs(translation.y)
                      : std::abs(translation.y) >= std::abs(translation.x);
}

void UIScrollView::panTouchesBegan() {
    // While set, layout leaves the offset alone and wheel events are swallowed without moving
    // anything.
    tracking_ = true;
    // A finger on moving content catches it where it is.
    stopMotion();
}

void UIScrollView::panTouchesEnded() {
    tracking_ = false;
    // A drag still in progress settles the content through endDrag(), and a motion already running
    // needs no second one.
    if (dragging_ || motion_) return;
    // Content caught past an edge and let go without a drag springs back.
    const CGPoint offset = contentOffset();
    if (clampedOffset(offset) == offset) return;
    // No finger speed is handed on, so the spring back starts from rest and heads for the nearest
    // offset within the limits.
    motion_ =
        std::make_unique<scroll::ScrollMotion>(decelerationTo(clampedOffset(offset), {}, decelerationRate));
    decelerating_ = true;
    indicators_->show(now());
    startFrames();
    if (auto d = delegateNow()) d->scrollViewWillBeginDecelerating(*this);
}

void UIScrollView::panChanged(UIPanGestureRecognizer& pan) {
    switch (pan.state()) {
        case UIGestureRecognizerState::began:
            // Discards the distance the finger covered before recognition, so the content does not
            // jump on the first change. It matches the zero that beginDrag() stores in
            // lastTranslation_.
            pan.setTranslation({0, 0}, this);
            beginDrag();
            break;
        case UIGestureRecognizerState::changed: {
            if (!dragging_) break;
            CGPoint translation = pan.translation(this);
            // 1 keeps the drag horizontal, 2 keeps it vertical and 0 leaves both axes free.
            if (lockedAxis_ == 1) translation.y = 0;
            if (lockedAxis_ == 2) translation.x = 0;
            // Incremental, from wherever the content is now (the delegate may have moved it).
            const CGPoint moved = translation - lastTranslation_;
            lastTranslation_ = translation;
            const CGPoint minimum = minimumContentOffset();
            const CGPoint maximum = maximumContentOffset();
            const CGSize size = bounds().size;
            CGPoint offset = contentOffset();
            auto follow = [](CGFloat shown, CGFloat move, CGFloat low, CGFloat high, CGFloat length,
                             bool bounce) {
                // The offset runs against the finger: a move of 10 downwards lowers it by 10.
                // Without bounce it stops at the limits.
                if (!bounce) return std::clamp(shown - move, low, std::max(low, high));
                // The shown offset already includes the resistance past an edge. It is turned back
                // into the raw pull, moved by the full finger distance and resisted again;
                // otherwise the resistance would be applied on top of itself with each event.
                const CGFloat pulled = scroll::rubberBandUnclamp(shown, low, high, length) - move;
                return scroll::rubberBandClamp(pulled, low, high, length);
            };
            if (canScrollHorizontally())
                offset.x =
                    follow(offset.x, moved.x, minimum.x, maximum.x, size.width, bouncesHorizontallyNow());
            if (canScrollVertically())
                offset.y =
                    follow(offset.y, moved.y, minimum.y, maximum.y, size.height, bouncesVerticallyNow());
            applyOffset(offset);
            // The keyboard stays until the finger reaches its frame; then the first responder is
            // asked to give up.
            if (keyboardDismissMode == UIScrollViewKeyboardDismissMode::interactive &&
                UIKeyboard::isVisible()) {
                if (auto w = window(); w && UIKeyboard::frameIn(*w).contains(pan.location(nullptr))) {
                    if (auto first = UIResponder::currentFirstResponder()) first->resignFirstResponder();
                }
            }
            break;
        }
        case UIGestureRecognizerState::ended: {
            if (!dragging_) break;
            const double sinceMove =
                now() - static_cast<scroll::ScrollPanGestureRecognizer&>(pan).lastMoveTime();
            // A finger that rested before lifting throws nothing.
            const CGPoint velocity =
                sinceMove > UIPanGestureRecognizer::velocityWindow ? CGPoint{} : pan.velocity(this);
            endDrag(velocity);
            break;
        }
        case UIGestureRecognizerState::cancelled:
            // A cancelled drag still ends through endDrag(), with no speed, so overshot content
            // springs back, paging settles and the delegate gets its closing calls.
            if (dragging_) endDrag({});
            break;
        default:
            break;
    }
}

void UIScrollView::beginDrag() {
    stopMotion();
    dragging_ = true;
    // pagingTarget() measures its limit of one page from here.
    dragStartOffset_ = contentOffset();
    lastTranslation_ = {};
    lockedAxis_ = 0;
    if (isDirectionalLockEnabled && canScrollHorizontally() && canScrollVertically()) {
        // The velocity gives the direction, since panChanged() has just set the translation to
        // zero. Equal speeds lock to the vertical axis.
        const CGPoint moved = pan_ ? pan_->velocity(this) : CGPoint{};
        lockedAxis_ = std::abs(moved.x) > std::abs(moved.y) ? 1 : 2;
    }
    if (keyboardDismissMode == UIScrollViewKeyboardDismissMode::onDrag) {
        if (auto first = UIResponder::currentFirstResponder()) first->resignFirstResponder();
    }
    indicators_->show(now());
    startFrames();
    if (auto d = delegateNow()) d->scrollViewWillBeginDragging(*this);
}

// Picks the page to settle on for each axis. With pages of 320, a drag from 320 that stands at 400
// is at 1.25 pages. A flick forwards gives floor(1.25) + 1 = 2, so 640; a flick backwards gives
// ceil(1.25) - 1 = 1, so 320; a slow release rounds to 1, so 320.
CGPoint UIScrollView::pagingTarget(CGPoint velocity) const {
    const CGPoint offset = contentOffset();
    const CGSize page = bounds().size;
    auto axis = [](CGFloat position, CGFloat start, CGFloat pageLength, CGFloat speed) {
        // A view without size has no pages; staying put avoids a division by zero.
        if (!(pageLength > 0)) return position;
        const CGFloat here = position / pageLength;
        const CGFloat from = std::round(start / pageLength);
        CGFloat index = speed > pagingFlickVelocity    ? std::floor(here) + 1
                        : speed < -pagingFlickVelocity ? std::ceil(here) - 1
                                                       : std::round(here);
        // One page at a time.
        index = std::clamp(index, from - 1, from + 1);
        return index * pageLength;
    };
    return clampedOffset({axis(offset.x, dragStartOffset_.x, page.width, velocity.x),
                          axis(offset.y, dragStartOffset_.y, page.height, velocity.y)});
}

void UIScrollView::endDrag(CGPoint fingerVelocity) {
    // Content moves against the finger; points per millisecond, as the delegate hears it.
    CGPoint velocity{-fingerVelocity.x / 1000, -fingerVelocity.y / 1000};
    // An axis that cannot scroll, or is locked out, carries no speed, and neither does a value
    // that is not finite. The comparison with the minimum below then counts only usable speed.
    if (!canScrollHorizontally() || lockedAxis_ == 2 || !std::isfinite(velocity.x)) velocity.x = 0;
    if (!canScrollVertically() || lockedAxis_ == 1 || !std::isfinite(velocity.y)) velocity.y = 0;
    if (std::hypot(velocity.x, velocity.y) < minimumDecelerationVelocity) velocity = {};

    const CGPoint offset = contentOffset();
    const CGFloat rate = isPagingEnabled ? UIScrollViewDecelerationRate::fast : decelerationRate;
    CGPoint target;
    if (isPagingEnabled) {
        target = pagingTarget(velocity);
    } else {
        const scroll::Decay x{offset.x, velocity.x, rate};
        const scroll::Decay y{offset.y, velocity.y, rate};
        target = clampedOffset({x.target(), y.target()});
    }
    // A subclass may pick another resting place first, then the delegate. The result is clamped
    // after each, so neither can make the content settle past an edge.
    target = clampedOffset(targetContentOffsetForRelease(target, velocity));
    auto d = delegateNow();
    if (d) d->scrollViewWillEndDragging(*this, velocity, target);
    target = clampedOffset(target);

    // Content past an edge has to spring back even if the distance is below the tolerance that
    // would otherwise count as no movement.
    const bool outside = clampedOffset(offset) != offset;
    const bool willDecelerate = outside || !near(target.x, offset.x) || !near(target.y, offset.y);
    // Cleared before the closing calls, so the delegate no longer finds a drag in progress.
    dragging_ = false;
    lockedAxis_ = 0;
    if (willDecelerate) {
        motion_ = std::make_unique<scroll::ScrollMotion>(decelerationTo(target, velocity, rate));
        decelerating_ = true;
    } else {
        // What remains is less than the tolerance, so the content goes straight to the target
        // without a motion.
        applyOffset(target);
        indicators_->release(now());
    }
    if (d) d->scrollViewDidEndDragging(*this, willDecelerate);
    // The delegate may have set an offset in the call above. That stops the motion and clears
    // decelerating_, and then no deceleration is announced. The delegate is fetched again because
    // it may have been replaced.
    if (willDecelerate && decelerating_) {
        if (auto again = delegateNow()) again->scrollViewWillBeginDecelerating(*this);
        startFrames();
    }
}

// MARK: Wheel and trackpad

bool UIScrollView::handleScrollEvent(const UIScrollEvent& event) {
    // Handled before the checks for enabled and hidden, so a wheel scroll already begun is closed
    // properly even if the view was disabled meanwhile.
    if (event.phase == UIScrollEventPhase::ended) {
        if (!wheelScrolling_) return false;
        wheelScrolling_ = false;
        dragging_ = false;
        const CGPoint offset = contentOffset();
        // A wheel carries no speed into the release: paging goes to the nearest page, and
        // otherwise the content stays unless a subclass or the delegate moves the target.
        CGPoint target = isPagingEnabled ? pagingTarget({}) : offset;
        target = clampedOffset(targetContentOffsetForRelease(target, {}));
        auto d = delegateNow();
        if (d) d->scrollViewWillEndDragging(*this, {}, target);
        target = clampedOffset(target);
        const bool willDecelerate = !near(target.x, offset.x) || !near(target.y, offset.y);
        if (willDecelerate) {
            motion_ = std::make_unique<scroll::ScrollMotion>(
                decelerationTo(target, {}, UIScrollViewDecelerationRate::fast));
            decelerating_ = true;
        } else {
            indicators_->release(now());
        }
        if (d) d->scrollViewDidEndDragging(*this, willDecelerate);
        if (willDecelerate && decelerating_) {
            if (auto again = delegateNow()) again->scrollViewWillBeginDecelerating(*this);
            startFrames();
        }
        return true;
    }
    if (!scrollEnabled_ || isHidden() || !isUserInteractionEnabled) return false;
    if (tracking_ || (dragging_ && !wheelScrolling_)) return true;  // a finger has the content
    const CGVector delta = event.delta;
    if (!std::isfinite(delta.dx) || !std::isfinite(delta.dy)) return false;
    const bool horizontal = canScrollHorizontally();
    const bool vertical = canScrollVertically();
    const bool mostlyVertical = std::abs(delta.dy) >= std::abs(delta.dx);
    // The main direction counts only for the event that starts the scroll; equal deltas count as
    // vertical. Later events belong to this view until the ended phase, whichever way they point.
    if (!wheelScrolling_ && (mostlyVertical ? !vertical : !horizontal)) return false;
    if (!wheelScrolling_) {
        stopMotion();
        wheelScrolling_ = true;
        // A wheel scroll also counts as a drag, so layout and frames treat it like one;
        // wheelScrolling_ tells it apart from a finger.
        dragging_ = true;
        dragStartOffset_ = contentOffset();
        indicators_->show(now());
        startFrames();
        if (auto d = delegateNow()) d->scrollViewWillBeginDragging(*this);
    }
    CGPoint offset = contentOffset();
    // Deltas are added as they come, unlike finger movement, which is subtracted.
    if (horizontal) offset.x += CGFloat(delta.dx);
    if (vertical) offset.y += CGFloat(delta.dy);
    // The wheel stops at the edges: no overshoot without a finger to pull.
    applyOffset(clampedOffset(offset));
    return true;
}

// MARK: UIView

void UIScrollView::layoutSubviews() {
    UIView::layoutSubviews();
    // Runs before the clamp below, so content resting at its start has already followed the inset
    // when its offset is checked.
    refreshAdjustedInset();
    // Only the size is compared, since the origin of the bounds changes with each scroll.
    if (bounds().size != lastLayoutSize_) {
        lastLayoutSize_ = bounds().size;
        offsetNeedsAdjusting_ = true;
    }
    // Content that shrank, or a view that grew, leaves no resting offset past the end.
    if (std::exchange(offsetNeedsAdjusting_, false) && !tracking_ && !dragging_ && !motion_ &&
        !wheelScrolling_)
        applyOffset(clampedOffset(contentOffset()));
    updateIndicators(now());
}

std::shared_ptr<UIView> UIScrollView::hitTest(CGPoint point) {
    // The recognisers have to be in place before the touch found here is delivered.
    attachPanIfNeeded();
    // A touch on moving content stops it, and is not a touch on what lies under the finger.
    if (decelerating_ && !isHidden() && isUserInteractionEnabled && alpha() > 0.01 && pointInside(point))
        return shared_from_this();
    return UIView::hitTest(point);
}

void UIScrollView::didMoveToSuperview() {
    UIView::didMoveToSuperview();
    attachPanIfNeeded();
}

void UIScrollView::safeAreaInsetsDidChange() {
    UIView::safeAreaInsetsDidChange();
    setNeedsLayout();
}

void UIScrollView::refreshAdjustedInset() {
    const UIEdgeInsets adjusted = adjustedContentInset();
    if (lastAdjustedInset_ && *lastAdjustedInset_ == adjusted) return;
    // Stored before the offset moves and the callbacks run, so a layout they trigger finds the
    // inset up to date and does not repeat the work.
    const std::optional<UIEdgeInsets> previous = std::exchange(lastAdjustedInset_, adjusted);
    // On the first layout the caller's own inset stands in for the previous one. With no content
    // inset and a safe area of 20 at the top, an offset of 0 counts as resting at the start and
    // becomes -20. With no safe area nothing has changed, and nothing is reported.
    const UIEdgeInsets before = previous.value_or(contentInset_);
    if (before == adjusted) return;
    // Content resting at its start stays at its start as the inset changes.
    if (!tracking_ && !dragging_ && !motion_) {
        CGPoint offset = contentOffset();
        if (near(offset.y, -before.top)) offset.y = -adjusted.top;
        if (near(offset.x, -before.left)) offset.x = -adjusted.left;
        applyOffset(offset);
    }
    adjustedContentInsetDidChange();
}

}  // namespace ui
