/*
 * Recognizes a press held in place by a set number of fingers. When enough are down, touchesBegan
 * notes where and starts a one-shot timer, whose callback, pressed, asks for began if the attempt
 * is still open. Until then an extra finger, too much movement or the last lift makes it fail;
 * afterwards moves report changed and the last lift ends it.
 */
#include "ui/UILongPressGestureRecognizer.hpp"

#include <cmath>

namespace ui {

UILongPressGestureRecognizer::~UILongPressGestureRecognizer() {
    if (timer_) timer_->invalidate();
}

void UILongPressGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    // The base call comes first so that the count and location below include the new fingers.
    UIGestureRecognizer::touchesBegan(touches, event);
    if (state() != UIGestureRecognizerState::possible) return;
    if (int(numberOfTouches()) > numberOfTouchesRequired) {
        setState(UIGestureRecognizerState::failed);
        return;
    }
    if (int(numberOfTouches()) < numberOfTouchesRequired) return;
    // Taken when the last required finger lands, as the mean of them all, so the fingers arriving
    // one by one do not count as movement.
    start_ = location(nullptr);
    if (timer_) timer_->invalidate();
    // No minimum: the press begins with the touch.
    if (minimumPressDuration <= 0) {
        setState(UIGestureRecognizerState::began);
        return;
    }
    // The pending timer must not keep the recognizer alive; if that is gone, the callback does
    // nothing.
    std::weak_ptr<UIGestureRecognizer> weak = weak_from_this();
    timer_ = foundation::Timer::scheduledTimer(minimumPressDuration, false, [weak](foundation::Timer&) {
        if (auto self = std::static_pointer_cast<UILongPressGestureRecognizer>(weak.lock())) self->pressed();
    });
}

void UILongPressGestureRecognizer::pressed() {
    timer_.reset();
    // The timer is not stopped at the moment an attempt fails, only by reset, so it can fire
    // afterwards. These checks keep a failed or lifted press from beginning.
    if (state() == UIGestureRecognizerState::possible && numberOfTouches() > 0)
        setState(UIGestureRecognizerState::began);
}

void UILongPressGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    if (state() == UIGestureRecognizerState::possible) {
        const CGPoint now = location(nullptr);
        // Straight-line distance from the start: 6 across and 8 down make 10, which still passes
        // if 10 is allowed. The limit holds only until the press has begun.
        if (std::hypot(now.x - start_.x, now.y - start_.y) > allowableMovement)
            setState(UIGestureRecognizerState::failed);
    } else if (state() == UIGestureRecognizerState::began || state() == UIGestureRecognizerState::changed) {
        setState(UIGestureRecognizerState::changed);
    }
}

void UILongPressGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    // A press goes on until the last finger is up, while a cancellation acts at once, even if
    // other touches remain.
    if (numberOfTouches() > 0) return;
    if (state() == UIGestureRecognizerState::possible)
        setState(UIGestureRecognizerState::failed);
    else if (state() == UIGestureRecognizerState::began || state() == UIGestureRecognizerState::changed)
        setState(UIGestureRecognizerState::ended);
}

void UILongPressGestureRecognizer::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
    if (state() == UIGestureRecognizerState::possible)
        setState(UIGestureRecognizerState::failed);
    else if (state() == UIGestureRecognizerState::began || state() == UIGestureRecognizerState::changed)
        setState(UIGestureRecognizerState::cancelled);
}

void UILongPressGestureRecognizer::reset() {
    // A timer left from this attempt could otherwise fire during the next one and begin it too
    // early.
    if (timer_) timer_->invalidate();
    timer_.reset();
    UIGestureRecognizer::reset();
}

}  // namespace ui
