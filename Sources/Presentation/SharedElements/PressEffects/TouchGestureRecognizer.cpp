/*
 * Maps each touch callback to a recogniser state, after passing it on to the base class. A touch
 * begins the gesture at once, with no movement threshold.
 */
#include "Presentation/SharedElements/PressEffects/TouchGestureRecognizer.hpp"

#include "ui/UIView.hpp"

namespace zova {

using State = ui::UIGestureRecognizerState;

void TouchGestureRecognizer::touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    setState(State::began);
}

// The newest touch is measured in the view's own coordinates, so it compares directly with
// bounds(). With cancelWhenOutside off, a move outside leaves the state as it was.
void TouchGestureRecognizer::touchesMoved(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    const auto owner = view();
    if (!owner || touches.empty()) return;
    const auto point = touches.back()->location(owner.get());
    if (owner->bounds().contains(point))
        setState(State::changed);
    else if (cancelWhenOutside)
        setState(State::cancelled);
}

void TouchGestureRecognizer::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    setState(State::ended);
}

void TouchGestureRecognizer::touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
    setState(State::cancelled);
}

}  // namespace zova
