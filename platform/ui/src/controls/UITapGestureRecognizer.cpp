/*
 * Turns touch events into a tap, or a run of taps, by counting fingers per tap and taps per
 * gesture. Moving too far, using the wrong number of fingers or a cancel fails the gesture while
 * its state is still possible. Between taps a timer sets the deadline for the next one, and
 * reset() clears the counts for a new attempt.
 */
#include "ui/UITapGestureRecognizer.hpp"

#include <cmath>

namespace ui {

UITapGestureRecognizer::~UITapGestureRecognizer() { stopTimer(); }

void UITapGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    if (state() != UIGestureRecognizerState::possible) return;
    stopTimer();
    // Set by the first finger of a tap; fingers that land later do not move it.
    if (touchesThisTap_ == 0) start_ = location(nullptr);
    touchesThisTap_ += int(touches.size());
    if (int(numberOfTouches()) > numberOfTouchesRequired) setState(UIGestureRecognizerState::failed);
}

void UITapGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    if (state() != UIGestureRecognizerState::possible) return;
    for (const auto& touch : touches) {
        const CGPoint point = touch->locationInWindow();
        if (std::hypot(point.x - start_.x, point.y - start_.y) > allowableMovement) {
            setState(UIGestureRecognizerState::failed);
            return;
        }
    }
}

void UITapGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    // Nothing is decided until the last finger lifts.
    if (state() != UIGestureRecognizerState::possible || numberOfTouches() > 0) return;
    if (touchesThisTap_ != numberOfTouchesRequired) {
        setState(UIGestureRecognizerState::failed);
        return;
    }
    // Restart the finger count, so a one-finger double tap counts 1 and 1, not 2.
    touchesThisTap_ = 0;
    ++taps_;
    if (taps_ >= numberOfTapsRequired) {
        setState(UIGestureRecognizerState::recognized);
    } else {
        startIntervalTimer();
    }
}

void UITapGestureRecognizer::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
    if (state() == UIGestureRecognizerState::possible) setState(UIGestureRecognizerState::failed);
}

void UITapGestureRecognizer::reset() {
    stopTimer();
    taps_ = 0;
    touchesThisTap_ = 0;
    UIGestureRecognizer::reset();
}

void UITapGestureRecognizer::startIntervalTimer() {
    // The weak reference lets the recognizer be destroyed while the timer is pending.
    std::weak_ptr<UIGestureRecognizer> weak = weak_from_this();
    timer_ = foundation::Timer::scheduledTimer(maximumTapInterval, false, [weak](foundation::Timer&) {
        auto self = weak.lock();
        if (self && self->state() == UIGestureRecognizerState::possible)
            self->setState(UIGestureRecognizerState::failed);
    });
}

void UITapGestureRecognizer::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

}  // namespace ui
