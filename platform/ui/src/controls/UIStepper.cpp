/*
 * Draws a control with a minus and a plus half and changes its value by stepValue when a tracked
 * touch is released inside it. The limit setters insist on a minimum below the maximum and pull
 * the value back between them. step is the one place that sends valueChanged; setting the value
 * from code just redraws.
 */
#include "ui/UIStepper.hpp"

#include <algorithm>

#include "foundation/FatalError.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIGraphics.hpp"
#include "ui/UILayoutPriority.hpp"

namespace ui {
namespace {

const UIColor& segmentFill() {
    static const UIColor color = UIColor::dynamic(UIColor(118 / 255.0, 118 / 255.0, 128 / 255.0, 0.12),
                                                  UIColor(118 / 255.0, 118 / 255.0, 128 / 255.0, 0.24));
    return color;
}
constexpr CGFloat kGlyphHalfLength = 7;
constexpr CGFloat kGlyphWidth = 2;
constexpr CGFloat kDividerInset = 8;
constexpr CGFloat kDimmedAlpha = 0.3;

}  // namespace

// Only the origin of the given frame is used; the control has a fixed size.
UIStepper::UIStepper(const CGRect& frame) : UIControl({frame.origin, size}) {
    isOpaque = false;
    // A fixed-size control keeps its size against neighbours that would stretch it.
    for (auto axis : {NSLayoutConstraintAxis::horizontal, NSLayoutConstraintAxis::vertical})
        setContentHuggingPriority(layoutPriority::defaultHigh, axis);
}

void UIStepper::setValue(double value) {
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    setNeedsDisplay();
}

void UIStepper::setMinimumValue(double value) {
    // The check is against the current maximum, so the order matters when moving the whole range:
    // going from 0..100 to 200..300, the maximum must be set first.
    if (value >= maximum_) foundation::fatalError("UIStepper: the minimum must be below the maximum");
    minimum_ = value;
    value_ = std::clamp(value_, minimum_, maximum_);
    setNeedsDisplay();
}

void UIStepper::setMaximumValue(double value) {
    if (value <= minimum_) foundation::fatalError("UIStepper: the maximum must be above the minimum");
    maximum_ = value;
    value_ = std::clamp(value_, minimum_, maximum_);
    setNeedsDisplay();
}

void UIStepper::step(bool up) {
    double next = value_ + (up ? stepValue : -stepValue);
    // At 90 in a range of 0 to 100 with a step of 30, next is 120, which becomes 0 when wrapping
    // and 100 otherwise. Wrapping lands on the opposite limit; the excess is not carried over.
    if (next > maximum_) next = wraps ? minimum_ : maximum_;
    if (next < minimum_) next = wraps ? maximum_ : minimum_;
    // Pressing plus at the maximum without wrapping changes nothing, so no action is sent.
    if (next == value_) return;
    value_ = next;
    setNeedsDisplay();
    sendActions(UIControlEvents::valueChanged);
}

void UIStepper::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    // Read before the base class handles the end of the touch, which may clear it.
    const bool tracked = isTracking();
    // Action handlers may release the last outside reference to the stepper; this one keeps it
    // alive until the method returns.
    auto keepAlive = shared_from_this();
    UIControl::touchesEnded(touches, event);
    if (!tracked || touches.empty()) return;
    const CGPoint point = touches.front()->location(this);
    if (!bounds().contains(point)) return;
    step(point.x >= bounds().midX());
}

void UIStepper::draw(const CGRect&) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const CGRect area = bounds();
    context->setFillColor(segmentFill());
    context->addPath(UIBezierPath::roundedRect(area, cornerRadius).cgPath());
    context->fillPath();
    context->setFillColor(UIColor::separator());
    context->fill({area.midX() - 0.5, area.minY() + kDividerInset, 1, area.height() - 2 * kDividerInset});
    const UIColor glyph = UIColor::label();
    // With wrapping a step is possible at either limit, so neither glyph is dimmed there.
    const bool canGoDown = wraps || value_ > minimum_;
    const bool canGoUp = wraps || value_ < maximum_;
    const CGPoint minus{area.minX() + area.width() / 4, area.midY()};
    const CGPoint plus{area.minX() + area.width() * 3 / 4, area.midY()};
    context->setFillColor(canGoDown && isEnabled() ? glyph : glyph.withAlphaComponent(kDimmedAlpha));
    context->fill({minus.x - kGlyphHalfLength, minus.y - kGlyphWidth / 2, 2 * kGlyphHalfLength, kGlyphWidth});
    context->setFillColor(canGoUp && isEnabled() ? glyph : glyph.withAlphaComponent(kDimmedAlpha));
    context->fill({plus.x - kGlyphHalfLength, plus.y - kGlyphWidth / 2, 2 * kGlyphHalfLength, kGlyphWidth});
    context->fill({plus.x - kGlyphWidth / 2, plus.y - kGlyphHalfLength, kGlyphWidth, 2 * kGlyphHalfLength});
}

}  // namespace ui
