/*
 * Holds touches back with a one-shot timer and ends the wait by failing the recogniser. The timer,
 * a lifted finger, a cancelled touch and a scroll view that wants no delay all lead to release(),
 * while reset() prepares for the next touch sequence.
 */
#include "ScrollDelayGestureRecognizer.hpp"

#include "foundation/Timer.hpp"
#include "ui/UIScrollView.hpp"

namespace ui::scroll {

ScrollDelayGestureRecognizer::ScrollDelayGestureRecognizer(std::weak_ptr<UIScrollView> scrollView)
    : scrollView_(std::move(scrollView)) {
    delaysTouchesBegan = true;
    delaysTouchesEnded = false;
    cancelsTouchesInView = false;
}

ScrollDelayGestureRecognizer::~ScrollDelayGestureRecognizer() {
    if (timer_) timer_->invalidate();
}

void ScrollDelayGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    // A second finger landing during the wait does not restart the delay.
    if (state() != UIGestureRecognizerState::possible || timer_) return;
    auto scrollView = scrollView_.lock();
    if (!scrollView || !scrollView->delaysContentTouchesInEffect()) {
        release();
        return;
    }
    // The timer's block holds only a weak reference, so a pending timer does not keep the
    // recogniser alive.
    std::weak_ptr<UIGestureRecognizer> weak = weak_from_this();
    timer_ = foundation::Timer::scheduledTimer(delay, false, [weak](foundation::Timer&) {
        if (auto strong = weak.lock()) static_cast<ScrollDelayGestureRecognizer&>(*strong).release();
    });
}

void ScrollDelayGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    release();
}

void ScrollDelayGestureRecognizer::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
    release();
}

void ScrollDelayGestureRecognizer::release() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    if (state() != UIGestureRecognizerState::possible) return;
    // Set before the state changes, so code that reacts to the failure already gets true from
    // contentHasTouches().
    released_ = true;
    setState(UIGestureRecognizerState::failed);
}

void ScrollDelayGestureRecognizer::reset() {
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    released_ = false;
    UIGestureRecognizer::reset();
}

}  // namespace ui::scroll
