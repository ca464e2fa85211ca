#include "Presentation/SharedElements/PressEffects/NonScrollableGestureRecognizer.hpp"

#include <cmath>

#include "ui/UIView.hpp"

namespace zova {

using State = ui::UIGestureRecognizerState;

void NonScrollableGestureRecognizer::touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    UIGestureRecognizer::touchesBegan(touches, event);
    setState(State::began);
    initialTouchPoint_.reset();
    if (!touches.empty()) initialTouchPoint_ = touches.front()->location(view().get());
}

void NonScrollableGestureRecognizer::touchesMoved(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    UIGestureRecognizer::touchesMoved(touches, event);
    if (touches.empty() || !initialTouchPoint_) {
        setState(State::cancelled);
        return;
    }
    const auto y = touches.front()->location(view().get()).y;
    setState(std::abs(y - initialTouchPoint_->y) > verticalSlop ? State::cancelled : State::changed);
}

void NonScrollableGestureRecognizer::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    UIGestureRecognizer::touchesEnded(touches, event);
    setState(State::ended);
}

void NonScrollableGestureRecognizer::touchesCancelled(const ui::UITouchSet& touches,
                                                      const ui::UIEvent& event) {
    UIGestureRecognizer::touchesCancelled(touches, event);
    setState(State::cancelled);
}

void NonScrollableGestureRecognizer::reset() {
    UIGestureRecognizer::reset();
    initialTouchPoint_.reset();
}

}  // namespace zova
