#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"

#include <algorithm>

#include "Presentation/SharedElements/PressEffects/HighlightingGestureRecognizer.hpp"
#include "Presentation/SharedElements/PressEffects/HighlightingNonScrollableGestureRecognizer.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CATransaction.hpp"
#include "ui/UIDevice.hpp"

namespace zova {

namespace {

using State = ui::UIGestureRecognizerState;
constexpr const char* scaleAnimationKey = "scale";

void run(const PressStateAnimatable::Callback& callback, ui::UIGestureRecognizer& recognizer) {
    if (callback) callback(recognizer);
}

}  // namespace

ui::CGFloat PressStateAnimatable::defaultPressScale() {
    return ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::pad ? padPressScale
                                                                                         : phonePressScale;
}

std::shared_ptr<ui::UIGestureRecognizer> PressStateAnimatable::addHighlightingGesture(
    const std::shared_ptr<ui::UIView>& view, GestureRecognizerType mode, Callback action) {
    return addHighlighting(view, mode,
                           {.onBegan = nullptr, .onEnded = std::move(action), .onCancelled = nullptr},
                           defaultPressScale(), highlightDuration);
}

std::shared_ptr<ui::UIGestureRecognizer> PressStateAnimatable::addHighlightingGesture(
    const std::shared_ptr<ui::UIView>& view, std::function<void(const std::shared_ptr<ui::UIView>&)> action) {
    Callback onEnded = nullptr;
    if (action)
        onEnded = [action = std::move(action)](ui::UIGestureRecognizer& recognizer) {
            action(recognizer.view());
        };
    return addHighlightingGesture(view, GestureRecognizerType::default_, std::move(onEnded));
}

std::shared_ptr<ui::UIGestureRecognizer> PressStateAnimatable::addHighlightGesture(
    const std::shared_ptr<ui::UIView>& view, Callback action, ui::CGFloat scale, double duration) {
    return addHighlighting(view, GestureRecognizerType::default_,
                           {.onBegan = nullptr, .onEnded = std::move(action), .onCancelled = nullptr}, scale,
                           duration);
}

std::shared_ptr<ui::UIGestureRecognizer> PressStateAnimatable::addHighlighting(
    const std::shared_ptr<ui::UIView>& view, GestureRecognizerType mode, Callbacks callbacks,
    ui::CGFloat scale, double duration) {
    auto recognizer = makeHighlightingRecognizer(view, mode, std::move(callbacks), scale, duration);
    removeHighlighting(view);
    recognizer->cancelsTouchesInView = false;
    ui::addGestureRecognizer(view, recognizer);
    return recognizer;
}

void PressStateAnimatable::removeHighlighting(const std::shared_ptr<ui::UIView>& view) {
    removeGestureRecognizers<HighlightingGestureRecognizer>(*view);
    removeGestureRecognizers<HighlightingNonScrollableGestureRecognizer>(*view);
}

std::shared_ptr<ui::UIGestureRecognizer> PressStateAnimatable::makeHighlightingRecognizer(
    const std::weak_ptr<ui::UIView>& view, GestureRecognizerType mode, Callbacks callbacks, ui::CGFloat scale,
    double duration) {
    auto handler = [view, callbacks = std::move(callbacks), scale,
                    duration](ui::UIGestureRecognizer& recognizer) {
        const auto target = view.lock();
        if (!target) return;
        switch (recognizer.state()) {
            case State::began:
                run(callbacks.onBegan, recognizer);
                animatePressState(target, true, scale, duration);
                break;
            case State::ended:
                run(callbacks.onEnded, recognizer);
                animatePressState(target, false, scale, duration);
                break;
            case State::cancelled:
            case State::failed:
                run(callbacks.onCancelled, recognizer);
                animatePressState(target, false, scale, duration);
                break;
            default:
                break;
        }
    };
    if (mode == GestureRecognizerType::nonScrollable)
        return HighlightingNonScrollableGestureRecognizer::make(std::move(handler));
    return HighlightingGestureRecognizer::make(std::move(handler));
}

void PressStateAnimatable::animatePressState(const std::shared_ptr<ui::UIView>& view, bool isPressed,
                                             ui::CGFloat scale, double duration) {
    if (!view || scale >= 1) return;
    scale = std::max<ui::CGFloat>(scale, 0);
    const auto& layer = view->layer();
    const auto target = isPressed ? ui::CATransform3DMakeScale(scale, scale, 1) : ui::CATransform3DIdentity;
    const auto shown = layer->presentation();
    const auto from = shown->transform();
    // The part of the way still at rest: 1 when unpressed, 0 when fully shrunk.
    const ui::CGFloat rest = std::clamp<ui::CGFloat>((from.m11 - scale) / (1 - scale), 0, 1);
    const double remaining = duration * (isPressed ? rest : 1 - rest);

    layer->removeAnimation(scaleAnimationKey);
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    layer->setTransform(target);
    ui::CATransaction::commit();
    // An animation of length 0 would run the default quarter second: the view is already there.
    if (remaining <= 0) return;
    auto animation = ui::CABasicAnimation::make("transform");
    animation->fromValue = from;
    animation->toValue = target;
    animation->duration = remaining;
    layer->add(animation, scaleAnimationKey);
}

}  // namespace zova
