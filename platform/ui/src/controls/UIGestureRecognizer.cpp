/*
 * Common ground for gesture recognizers: it tracks the touches in play, remembers the last window
 * position and holds the callbacks to run. A state change asked for with setState goes to the
 * shared TouchDispatcher as a request, while applyState and reset are what write state_. The touch
 * handlers here only do bookkeeping and decide nothing, so a subclass calls them to bring the
 * touch list up to date before it judges count and location.
 */
#include "ui/UIGestureRecognizer.hpp"

#include <algorithm>

#include "foundation/FatalError.hpp"
#include "ui/TouchDispatcher.hpp"
#include "ui/UIView.hpp"

namespace ui {

UIGestureRecognizer::UIGestureRecognizer(Action action) { addTarget(std::move(action)); }

UIGestureRecognizer::~UIGestureRecognizer() = default;

void UIGestureRecognizer::setState(UIGestureRecognizerState state) {
    TouchDispatcher::shared().requestState(*this, state);
}

std::size_t UIGestureRecognizer::addTarget(Action action) {
    // Ids come from a counter rather than from the position in the list, so removing one target
    // leaves the other ids valid.
    const std::size_t id = nextTargetId_++;
    targets_.push_back({id, std::move(action)});
    return id;
}

void UIGestureRecognizer::removeTarget(std::size_t id) {
    std::erase_if(targets_, [id](const Target& target) { return target.id == id; });
}

void UIGestureRecognizer::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only switching off needs more work: a gesture under way has to be given up.
    if (enabled) return;
    switch (state_) {
        case UIGestureRecognizerState::began:
        case UIGestureRecognizerState::changed:
            setState(UIGestureRecognizerState::cancelled);
            break;
        case UIGestureRecognizerState::possible:
            // With no touches and nothing pending there is no attempt to abandon, so an idle
            // recognizer stays in possible.
            if (!touches_.empty() || pendingState) setState(UIGestureRecognizerState::failed);
            break;
        default:
            break;
    }
}

void UIGestureRecognizer::require(const std::shared_ptr<UIGestureRecognizer>& other) {
    if (!other || other.get() == this) return;
    requirements_.push_back(other);
}

CGPoint UIGestureRecognizer::location(const UIView* view) const {
    CGPoint inWindow = lastLocationInWindow_;
    // The mean of the tracked touches: (10, 20) and (30, 40) give (20, 30). With none left, the
    // last recorded point stands in, so an action sent after the final lift still gets a location.
    if (!touches_.empty()) {
        CGPoint sum;
        for (const auto& touch : touches_) {
            const CGPoint point = touch->locationInWindow();
            sum.x += point.x;
            sum.y += point.y;
        }
        inWindow = {sum.x / CGFloat(touches_.size()), sum.y / CGFloat(touches_.size())};
    }
    return view ? view->convertFrom(inWindow, nullptr) : inWindow;
}

CGPoint UIGestureRecognizer::location(const UIView* view, std::size_t touchIndex) const {
    if (touchIndex >= touches_.size()) foundation::fatalError("touch index beyond the number of touches");
    return touches_[touchIndex]->location(view);
}

void UIGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent&) {
    for (const auto& touch : touches) {
        // A touch reported twice is stored once; a duplicate would weigh double in the mean and
        // raise the touch count.
        if (std::find(touches_.begin(), touches_.end(), touch) == touches_.end()) touches_.push_back(touch);
        lastLocationInWindow_ = touch->locationInWindow();
    }
}

void UIGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent&) {
    for (const auto& touch : touches) lastLocationInWindow_ = touch->locationInWindow();
}

void UIGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent&) { forget(touches); }

void UIGestureRecognizer::touchesCancelled(const UITouchSet& touches, const UIEvent&) { forget(touches); }

void UIGestureRecognizer::forget(const UITouchSet& touches) {
    for (const auto& touch : touches) {
        // Saved before the touch is dropped, because location() falls back on it once the list is
        // empty.
        lastLocationInWindow_ = touch->locationInWindow();
        std::erase(touches_, touch);
    }
}

void UIGestureRecognizer::reset() {
    touches_.clear();
    ignored_.clear();
    pendingState.reset();
    state_ = UIGestureRecognizerState::possible;
}

void UIGestureRecognizer::ignore(const std::shared_ptr<UITouch>& touch) {
    if (!touch) return;
    // The bare address serves only for the identity test in isIgnoring. Taking the touch out of
    // touches_ as well keeps it from counting towards the location.
    ignored_.push_back(touch.get());
    std::erase(touches_, touch);
}

bool UIGestureRecognizer::isIgnoring(const UITouch& touch) const {
    return std::find(ignored_.begin(), ignored_.end(), &touch) != ignored_.end();
}

void UIGestureRecognizer::sendActions() {
    // A target may remove itself (or others) while it runs.
    auto targets = targets_;
    for (auto& target : targets) {
        // addTarget accepts an empty action, so it is skipped here.
        if (target.action) target.action(*this);
    }
}

void UIGestureRecognizer::applyState(UIGestureRecognizerState state) { state_ = state; }

void UIGestureRecognizer::resetIfNeeded() {
    if (state_ != UIGestureRecognizerState::possible || pendingState || !touches_.empty()) reset();
}

}  // namespace ui
