/*
 * Recognizes a quick, mostly straight movement in one of the allowed directions. touchesBegan
 * records where and when it started; moves and lifts then go through evaluate, which recognizes
 * the swipe, fails it or leaves it open for the next event.
 */
#include "ui/UISwipeGestureRecognizer.hpp"

#include <cmath>

namespace ui {

void UISwipeGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    if (state() != UIGestureRecognizerState::possible) return;
    if (int(numberOfTouches()) > numberOfTouchesRequired) {
        setState(UIGestureRecognizerState::failed);
        return;
    }
    // Recorded again when another permitted finger lands, so distance and time count from the
    // latest one.
    start_ = location(nullptr);
    startTime_ = event.timestamp();
}

void UISwipeGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    evaluate(event.timestamp(), false);
}

void UISwipeGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    // Lifting one of several fingers is not final; the swipe can still succeed until no touch is
    // left.
    evaluate(event.timestamp(), numberOfTouches() == 0);
}

void UISwipeGestureRecognizer::touchesCancelled(const UITouchSet& touches, const UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
    if (state() == UIGestureRecognizerState::possible) setState(UIGestureRecognizerState::failed);
}

void UISwipeGestureRecognizer::reset() { UIGestureRecognizer::reset(); }

void UISwipeGestureRecognizer::evaluate(double time, bool lifted) {
    if (state() != UIGestureRecognizerState::possible) return;
    const CGPoint here = location(nullptr);
    const CGFloat dx = here.x - start_.x;
    const CGFloat dy = here.y - start_.y;
    struct Way {
        UISwipeGestureRecognizerDirection direction;
        CGFloat along;
        CGFloat across;
    };
    const Way ways[] = {{UISwipeGestureRecognizerDirection::right, dx, dy},
                        {UISwipeGestureRecognizerDirection::left, -dx, dy},
                        {UISwipeGestureRecognizerDirection::down, dy, dx},
                        {UISwipeGestureRecognizerDirection::up, -dy, dx}};
    for (const Way& way : ways) {
        if (!contains(direction, way.direction)) continue;
        // With a minimumDistance of 50 and a maximumDeviation of 0.5, dx = 60 and dy = 20 pass as
        // a swipe to the right, since 20 is within 30. A movement the other way has a negative
        // `along`.
        if (way.along >= minimumDistance && std::abs(way.across) <= way.along * maximumDeviation &&
            time - startTime_ <= maximumDuration) {
            setState(UIGestureRecognizerState::recognized);
            return;
        }
    }
    if (lifted || time - startTime_ > maximumDuration) setState(UIGestureRecognizerState::failed);
}

}  // namespace ui
