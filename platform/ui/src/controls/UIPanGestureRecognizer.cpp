/*
 * Turns finger movement into a translation and a velocity. Both are kept in window space and
 * converted to a view's coordinates only when asked for. The translation is the way from origin_
 * to the present centroid, so moving origin_ is how setTranslation and a partial lift control its
 * value. samples_ holds the recent positions behind the velocity. A touch sets up tracking, moves
 * add samples and decide whether the pan begins, and reset makes the next touch a fresh start.
 */
#include "ui/UIPanGestureRecognizer.hpp"

#include <cmath>

#include "foundation/Clock.hpp"
#include "ui/UIView.hpp"

namespace ui {
namespace {

// For setTranslation, which has no event to take a time from. Its sample is later compared with
// event timestamps, so both have to run on the same time base.
double now() { return foundation::toSeconds(foundation::Clock::shared()->now()); }

// A window-space vector in `view`'s coordinates (its scale and rotation, not its position).
CGPoint vectorIn(CGPoint vector, const UIView* view) {
    if (!view) return vector;
    // Converting the zero point too and subtracting it removes the view's position. For an
    // unscaled view at (100, 50), the vector (30, 0) converts to (-70, -50) and zero to (-100,
    // -50), which leaves (30, 0).
    const CGPoint zero = view->convertFrom(CGPoint{0, 0}, nullptr);
    const CGPoint end = view->convertFrom(vector, nullptr);
    return {end.x - zero.x, end.y - zero.y};
}

// The opposite of vectorIn: from the view's coordinates to the window's.
CGPoint vectorFrom(CGPoint vector, const UIView* view) {
    if (!view) return vector;
    const CGPoint zero = view->convert(CGPoint{0, 0}, nullptr);
    const CGPoint end = view->convert(vector, nullptr);
    return {end.x - zero.x, end.y - zero.y};
}

bool inProgress(UIGestureRecognizerState state) {
    return state == UIGestureRecognizerState::began || state == UIGestureRecognizerState::changed;
}

}  // namespace

CGPoint UIPanGestureRecognizer::translation(const UIView* view) const {
    const CGPoint here = centroid();
    return vectorIn({here.x - origin_.x, here.y - origin_.y}, view);
}

void UIPanGestureRecognizer::setTranslation(CGPoint translation, const UIView* view) {
    const CGPoint inWindow = vectorFrom(translation, view);
    const CGPoint here = centroid();
    // Solved backwards so that translation() returns the given value: with the centroid at (200,
    // 100), a translation of (50, 0) puts the origin at (150, 100).
    origin_ = {here.x - inWindow.x, here.y - inWindow.y};
    // Measuring starts over, so velocity is zero until another sample arrives.
    samples_.clear();
    samples_.push_back({now(), here});
}

CGPoint UIPanGestureRecognizer::velocity(const UIView* view) const {
    if (samples_.size() < 2) return {0, 0};
    const Sample& first = samples_.front();
    const Sample& last = samples_.back();
    // The speed is the average between the oldest and newest kept samples: 100 points in 0.1
    // seconds is 1000 per second. Samples with equal times give zero instead of a division by
    // zero.
    const double elapsed = last.time - first.time;
    if (elapsed <= 0) return {0, 0};
    const CGPoint perSecond{CGFloat((last.location.x - first.location.x) / elapsed),
                            CGFloat((last.location.y - first.location.y) / elapsed)};
    return vectorIn(perSecond, view);
}

// The oldest sample goes only once the one after it is at least velocityWindow old, so the rest
// still reach back over the window. With a window of 0.1, times 0, 0.05 and 0.2 lose the first.
// Two samples stay however old they are, so a slow pan still has a speed.
void UIPanGestureRecognizer::record(double time) {
    samples_.push_back({time, centroid()});
    while (samples_.size() > 2 && time - samples_[1].time >= velocityWindow) samples_.pop_front();
}

void UIPanGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    if (numberOfTouches() > maximumNumberOfTouches) {
        if (state() == UIGestureRecognizerState::possible) setState(UIGestureRecognizerState::failed);
        // The base call has already added these touches; ignoring them takes them out again. A pan
        // under way then carries on with its earlier fingers.
        for (const auto& touch : touches) ignore(touch);
        return;
    }
    if (!tracking_) {
        tracking_ = true;
        start_ = centroid();
        origin_ = start_;
    } else {
        // Another finger moves the centroid: keep the translation where it was.
        const CGPoint kept = translation(nullptr);
        const CGPoint here = centroid();
        origin_ = {here.x - kept.x, here.y - kept.y};
    }
    // A finger that joins shifts the centroid without any movement, and old samples would turn
    // that jump into speed.
    samples_.clear();
    record(event.timestamp());
}

void UIPanGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    // Sampled before the pan begins too, so a velocity is ready for the first action.
    record(event.timestamp());
    if (state() == UIGestureRecognizerState::possible) {
        if (numberOfTouches() < minimumNumberOfTouches) return;
        const CGPoint moved = translation(nullptr);
        // Short of the threshold the gesture stays undecided. origin_ is not moved when it is
        // passed, so the first translation already includes that distance.
        if (std::hypot(moved.x, moved.y) < hysteresis) return;
        setState(mayBegin(moved) ? UIGestureRecognizerState::began : UIGestureRecognizerState::failed);
    } else if (inProgress(state())) {
        setState(UIGestureRecognizerState::changed);
    }
}

void UIPanGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    // The lift is a sample too: a finger that rests before lifting ends with no speed.
    if (tracking_) record(event.timestamp());
    // Taken while the lifting finger still counts. If the centroid is at 100 with the origin at
    // 80, 20 is kept; should the lift move the centroid to 130, the origin becomes 110 and the
    // translation does not jump.
    const CGPoint kept = translation(nullptr);
    UIGestureRecognizer::touchesEnded(touches, event);
    if (numberOfTouches() > 0) {
        const CGPoint here = centroid();
        origin_ = {here.x - kept.x, here.y - kept.y};
        return;
    }
    if (state() == UIGestureRecognizerState::possible)
        setState(UIGestureRecognizerState::failed);
    else if (inProgress(state()))
        setState(UIGestureRecognizerState::ended);
}

void UIPanGestureRecognizer::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
    if (state() == UIGestureRecognizerState::possible)
        setState(UIGestureRecognizerState::failed);
    else if (inProgress(state()))
        setState(UIGestureRecognizerState::cancelled);
}

void UIPanGestureRecognizer::reset() {
    samples_.clear();
    // This flag alone makes the next touch set start_ and origin_ anew, so their old values can
    // stay.
    tracking_ = false;
    UIGestureRecognizer::reset();
}

}  // namespace ui
