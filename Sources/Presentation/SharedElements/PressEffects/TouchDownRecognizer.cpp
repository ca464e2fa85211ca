#include "Presentation/SharedElements/PressEffects/TouchDownRecognizer.hpp"

#include <cmath>

namespace zova {

using State = ui::UIGestureRecognizerState;

// The base class only tracks the touches here (the dispatcher needs that); the phases are
// decided below.
void TouchDownRecognizer::touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    if (state() != State::possible) {
        for (const auto& touch : touches) ignore(touch);
        return;
    }
    UIGestureRecognizer::touchesBegan(touches, event);
    beginPoint_ = touches.empty() ? ui::CGPoint{} : touches.front()->locationInWindow();
    setState(State::began);
}

void TouchDownRecognizer::touchesMoved(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    if (touches.empty()) return;
    if (std::abs(beginPoint_.y - touches.front()->locationInWindow().y) > verticalSlop)
        setState(State::cancelled);
}

void TouchDownRecognizer::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    setState(State::ended);
}

void TouchDownRecognizer::touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
    setState(State::cancelled);
}

}  // namespace zova
