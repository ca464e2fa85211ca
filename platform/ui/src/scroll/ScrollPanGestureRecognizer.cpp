/*
 * Extends the pan recogniser so that its scroll view hears once when touching starts and once when
 * it stops. The touching_ flag pairs the two calls, and lifted() is the shared end for ended,
 * cancelled and reset sequences. The scroll view also decides whether a drag may begin.
 */
#include "ScrollPanGestureRecognizer.hpp"

#include "ui/UIScrollView.hpp"

namespace ui::scroll {

ScrollPanGestureRecognizer::ScrollPanGestureRecognizer(std::weak_ptr<UIScrollView> scrollView)
    : scrollView_(std::move(scrollView)) {}

void ScrollPanGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    UIPanGestureRecognizer::touchesBegan(touches, event);
    lastMove_ = event.timestamp();
    if (touching_) return;
    touching_ = true;
    if (auto scrollView = scrollView_.lock()) scrollView->panTouchesBegan();
}

void ScrollPanGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
    // Recorded before the base class handles the move, so code it calls already sees this event's
    // time.
    lastMove_ = event.timestamp();
    UIPanGestureRecognizer::touchesMoved(touches, event);
}

void ScrollPanGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    UIPanGestureRecognizer::touchesEnded(touches, event);
    if (numberOfTouches() == 0) lifted();
}

void ScrollPanGestureRecognizer::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    UIPanGestureRecognizer::touchesCancelled(touches, event);
    lifted();
}

void ScrollPanGestureRecognizer::reset() {
    // Covers sequences that end without a final lift; after an earlier one, the flag makes this do
    // nothing.
    lifted();
    UIPanGestureRecognizer::reset();
}

void ScrollPanGestureRecognizer::lifted() {
    if (!touching_) return;
    touching_ = false;
    if (auto scrollView = scrollView_.lock()) scrollView->panTouchesEnded();
}

bool ScrollPanGestureRecognizer::mayBegin(CGPoint translation) const {
    auto scrollView = scrollView_.lock();
    // With the scroll view gone, no drag may begin.
    return scrollView && scrollView->panShouldBegin(translation);
}

}  // namespace ui::scroll
