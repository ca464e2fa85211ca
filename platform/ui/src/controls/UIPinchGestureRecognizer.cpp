/*
 * Follows the distance between the first two tracked touches and reports it as a scale and its
 * rate of change. startDistance_ and scaleBase_ form one reference: the scale is the base times
 * the present distance over the start distance. The second finger sets the start distance, moves
 * past the threshold begin the gesture, and falling below two fingers ends it.
 */
#include "ui/UIPinchGestureRecognizer.hpp"

#include <cmath>

namespace ui {
namespace {

bool inProgress(UIGestureRecognizerState state) {
    return state == UIGestureRecognizerState::began || state == UIGestureRecognizerState::changed;
}

}  // namespace

void UIPinchGestureRecognizer::setScale(CGFloat scale) {
    // The next changes are measured from the present distance, at this scale.
    scale_ = scale;
    scaleBase_ = scale;
    // Setting 1 at a distance of 300 makes a later 450 read as 1.5. With fewer than two fingers
    // distance() returns the stored value, so the reference stays as it was.
    startDistance_ = distance();
}

CGFloat UIPinchGestureRecognizer::distance() const {
    if (numberOfTouches() < 2) return startDistance_;
    // Measured in the window, so scaling a view in response to the pinch does not alter the
    // distance it is measured by.
    const CGPoint a = trackedTouches()[0]->locationInWindow();
    const CGPoint b = trackedTouches()[1]->locationInWindow();
    return std::hypot(a.x - b.x, a.y - b.y);
}

void UIPinchGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    if (numberOfTouches() > 2) {
        // The base call has counted the new touches, so they are taken out again.
        for (const auto& touch : touches) ignore(touch);
        return;
    }
    if (numberOfTouches() == 2 && state() == UIGestureRecognizerState::possible) {
        startDistance_ = distance();
        lastTime_ = event.timestamp();
    }
}

void UIPinchGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    // The start distance is a divisor below; it is zero after reset and when both fingers land on
    // one point.
    if (numberOfTouches() < 2 || startDistance_ <= 0) return;
    const CGFloat now = distance();
    if (state() == UIGestureRecognizerState::possible) {
        // Small changes leave the gesture undecided, and the start distance is not moved
        // afterwards: a pinch that begins on going from 100 to 110 starts at scale 1.1.
        if (std::abs(now - startDistance_) < hysteresis) return;
    }
    const CGFloat previous = scale_;
    scale_ = scaleBase_ * now / startDistance_;
    const double elapsed = event.timestamp() - lastTime_;
    // In scale units per second: from 1.0 to 1.2 in 0.1 seconds is 2. Two events with the same
    // time keep the previous velocity.
    if (elapsed > 0) velocity_ = CGFloat((scale_ - previous) / elapsed);
    lastTime_ = event.timestamp();
    setState(state() == UIGestureRecognizerState::possible ? UIGestureRecognizerState::began
                                                           : UIGestureRecognizerState::changed);
}

void UIPinchGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    // One finger left is enough to end a running pinch, but before it begins a single finger may
    // still wait for a partner.
    if (numberOfTouches() >= 2) return;
    if (inProgress(state()))
        setState(UIGestureRecognizerState::ended);
    else if (state() == UIGestureRecognizerState::possible && numberOfTouches() == 0)
        setState(UIGestureRecognizerState::failed);
}

void UIPinchGestureRecognizer::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
    if (inProgress(state()))
        setState(UIGestureRecognizerState::cancelled);
    else if (state() == UIGestureRecognizerState::possible)
        setState(UIGestureRecognizerState::failed);
}

void UIPinchGestureRecognizer::reset() {
    // Zero keeps touchesMoved idle until two fingers have set a new distance.
    startDistance_ = 0;
    scaleBase_ = 1;
    scale_ = 1;
    velocity_ = 0;
    UIGestureRecognizer::reset();
}

}  // namespace ui
