/*
 * Builds the debug panel and turns touches on it into calls on a weakly held delegate. make
 * creates the panel, its controls and its gesture recognizers, in that order. Layout derives the
 * panel's position from showControls and showOnTop, so changing showControls and laying out again
 * inside an animation slides it in or out. The pan and pinch update the stored rotation, scale and
 * translation, which are reported together on each change.
 */
#include "Transitions/Debug/HeroDebugView.hpp"

#include <algorithm>

#include "ui/CALayer.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIPanGestureRecognizer.hpp"
#include "ui/UIPinchGestureRecognizer.hpp"
#include "ui/UISlider.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {
namespace {

// The panel's backing: nearly opaque white with a soft shadow.
constexpr ui::CGFloat backingAlpha = 0.95;
constexpr float backingShadowOpacity = 0.3F;
constexpr ui::CGFloat backingShadowRadius = 5;
// The slider stays above the buttons when they overlap on a narrow window.
constexpr ui::CGFloat sliderZPosition = 1000;

std::shared_ptr<ui::UIButton> systemButton(const char* title) {
    auto button = ui::UIButton::make(ui::UIButtonType::system);
    button->setTitle(title, ui::UIControlState::normal);
    return button;
}

}  // namespace

HeroDebugView::HeroDebugView(bool showOnTop_) : ui::UIView(ui::CGRect{}), showOnTop(showOnTop_) {}

std::shared_ptr<HeroDebugView> HeroDebugView::make(float initialProgress, bool showArcCurveButton,
                                                   bool showOnTop) {
    // The panel must already be owned by a shared_ptr here, since attachGestures calls
    // shared_from_this, which can't work inside the constructor.
    auto view = std::make_shared<HeroDebugView>(showOnTop);
    view->makeControls(initialProgress, showArcCurveButton);
    view->attachGestures();
    return view;
}

void HeroDebugView::makeControls(float initialProgress, bool showArcCurveButton) {
    backgroundView = ui::UIView::make();
    backgroundView->setBackgroundColor(ui::UIColor::white(1, backingAlpha));
    auto& backing = *backgroundView->layer();
    backing.setShadowColor(ui::UIColor::darkGray().cgColor());
    backing.setShadowOpacity(backingShadowOpacity);
    backing.setShadowRadius(backingShadowRadius);
    backing.setShadowOffset({0, 0});
    addSubview(backgroundView);

    doneButton = systemButton("Done");
    // The handlers capture a plain this: the panel owns its buttons, and a shared pointer in them
    // would form a cycle that keeps the panel alive.
    doneButton->addTarget([this](ui::UIControl&) { onDone(); }, ui::UIControlEvents::touchUpInside);
    backgroundView->addSubview(doneButton);
    perspectiveButton = systemButton("3D View");
    perspectiveButton->addTarget([this](ui::UIControl&) { onPerspective(); },
                                 ui::UIControlEvents::touchUpInside);
    backgroundView->addSubview(perspectiveButton);
    // arcCurveButton stays null when not asked for, so later code has to check it before use.
    if (showArcCurveButton) {
        arcCurveButton = systemButton("Show Arc");
        arcCurveButton->addTarget([this](ui::UIControl&) { onDisplayArcCurve(); },
                                  ui::UIControlEvents::touchUpInside);
        backgroundView->addSubview(arcCurveButton);
    }
    debugSlider = ui::UISlider::make();
    debugSlider->layer()->setZPosition(sliderZPosition);
    debugSlider->setMinimumValue(0);
    debugSlider->setMaximumValue(1);
    debugSlider->isUserInteractionEnabled = true;
    debugSlider->setValue(initialProgress);
    debugSlider->addTarget([this](ui::UIControl&) { onSlide(); }, ui::UIControlEvents::valueChanged);
    backgroundView->addSubview(debugSlider);
}

void HeroDebugView::attachGestures() {
    // shared_from_this yields the base view's pointer, so it is cast back for the handlers, which
    // are members of this class.
    const auto self = std::static_pointer_cast<HeroDebugView>(shared_from_this());
    panGR = std::make_shared<ui::UIPanGestureRecognizer>();
    // One finger turns the scene; two are left to the pinch.
    panGR->maximumNumberOfTouches = 1;
    panGR->delegate = self;
    panGR->addTarget(self, &HeroDebugView::pan);
    ui::addGestureRecognizer(self, panGR);
    pinchGR = std::make_shared<ui::UIPinchGestureRecognizer>();
    pinchGR->delegate = self;
    pinchGR->addTarget(self, &HeroDebugView::pinch);
    ui::addGestureRecognizer(self, pinchGR);
}

void HeroDebugView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    const auto b = bounds();
    const auto insets = safeAreaInsets();
    const ui::CGFloat inset = showOnTop ? insets.top : insets.bottom;
    // The strip reaches through the safe area to the screen edge. With bounds 800 high and a
    // bottom inset of 34 it is 106 high, at y 694 when shown and at 808 when hidden.
    const ui::CGFloat height = inset + barHeight;
    ui::CGFloat y = 0;
    if (showOnTop)
        y = showControls ? 0 : -(barHeight + hiddenOffset);
    else
        y = showControls ? b.maxY() - height : b.maxY() + hiddenOffset;
    backgroundView->setFrame({b.minX(), y, b.size.width, height});
    // At the top edge the controls start below the inset; at the bottom edge the inset lies
    // beneath them, so they start at 0.
    const ui::CGFloat top = showOnTop ? inset : 0;
    debugSlider->setFrame({b.minX() + margin, top + sliderTop, b.size.width - 2 * margin, sliderHeight});
    perspectiveButton->sizeToFit();
    const auto perspectiveSize = perspectiveButton->frame().size;
    perspectiveButton->setFrame(
        {{b.maxX() - perspectiveSize.width - margin, top + buttonTop}, perspectiveSize});
    doneButton->sizeToFit();
    doneButton->setFrame({{margin, top + buttonTop}, doneButton->frame().size});
    if (arcCurveButton) {
        arcCurveButton->sizeToFit();
        // Aligned with the Done button, which must therefore be placed first.
        arcCurveButton->setCenter({center().x, doneButton->center().y});
    }
}

// Both recognizers use the panel as their delegate, so neither pan nor pinch starts until the 3D
// view is selected.
bool HeroDebugView::gestureRecognizerShouldBegin(ui::UIGestureRecognizer& /*recognizer*/) {
    return perspectiveButton->isSelected();
}

void HeroDebugView::onDone() {
    if (auto listener = delegate.lock()) listener->onDone();
}

void HeroDebugView::onPerspective() {
    // The selection flips first, so the delegate hears the new state and the gestures are allowed
    // or refused to match.
    perspectiveButton->setSelected(!perspectiveButton->isSelected());
    if (auto listener = delegate.lock()) listener->onPerspectiveToggled(perspectiveButton->isSelected());
}

void HeroDebugView::onDisplayArcCurve() {
    if (!arcCurveButton) return;
    arcCurveButton->setSelected(!arcCurveButton->isSelected());
    if (auto listener = delegate.lock()) listener->onArcCurveToggled(arcCurveButton->isSelected());
}

void HeroDebugView::onSlide() {
    // Passes the raw slider position; converting it to the transition's direction is left to the
    // delegate.
    if (auto listener = delegate.lock()) listener->onProcessSliderChanged(debugSlider->value());
}

// Leaving the range on one side re-enters it on the other. From 3 radians, a pan of 150 points
// gives 4, which becomes 4 - 2π, about -2.28. One full turn is added or taken away at most, so the
// overshoot must stay below that.
ui::CGFloat HeroDebugView::rotationAfterPan(ui::CGFloat start, ui::CGFloat panX) {
    ui::CGFloat turned = start + panX / panPointsPerRadian;
    if (turned > std::numbers::pi)
        turned -= 2 * std::numbers::pi;
    else if (turned < -std::numbers::pi)
        turned += 2 * std::numbers::pi;
    return turned;
}

// From 0.6, a pinch of 2 gives 1.2 and is held at 1, while a pinch of 0.25 gives 0.15 and is held
// at 0.2.
ui::CGFloat HeroDebugView::scaleAfterPinch(ui::CGFloat start, ui::CGFloat pinchScale) {
    return std::clamp(start * pinchScale, smallestScale, largestScale);
}

void HeroDebugView::pan(ui::UIPanGestureRecognizer& recognizer) {
    // The recognizer reports the distance since the pan began, so it is added to the rotation
    // saved at that moment. Adding it to the current rotation would count earlier movement again
    // at every step.
    if (recognizer.state() == ui::UIGestureRecognizerState::began) startRotation = rotation;
    rotation = rotationAfterPan(startRotation, recognizer.translation(nullptr).x);
    tellTransform();
}

void HeroDebugView::pinch(ui::UIPinchGestureRecognizer& recognizer) {
    const auto state = recognizer.state();
    // Saves the starting point of all later changes, as the pinch scale is also relative to the
    // gesture's beginning.
    if (state == ui::UIGestureRecognizerState::began) {
        startLocation = recognizer.location(nullptr);
        startTranslation = translation;
        startScale = scale;
    }
    const bool moving =
        state == ui::UIGestureRecognizerState::began || state == ui::UIGestureRecognizerState::changed;
    // With fewer than two fingers the reported location jumps to the one remaining, which would
    // make the scene leap. The last values are kept instead.
    if (!moving || recognizer.numberOfTouches() < 2) return;
    scale = scaleAfterPinch(startScale, recognizer.scale());
    const auto location = recognizer.location(nullptr);
    // The scene moves with the midpoint between the fingers: if that goes 30 points right from
    // where it began, translation.x ends 30 above its starting value.
    translation = {startTranslation.x + location.x - startLocation.x,
                   startTranslation.y + location.y - startLocation.y};
    tellTransform();
}

// Sends all three values each time, because the receiver rebuilds the whole transform from them.
// Nothing is sent once the delegate has been reset or destroyed.
void HeroDebugView::tellTransform() {
    if (auto listener = delegate.lock()) listener->onViewTransformChanged(translation, rotation, scale);
}

}  // namespace zova
