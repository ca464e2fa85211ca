/*
 * Shows an on/off switch as a rounded track with a thumb subview at one end. on_ decides both the
 * colours in updateAppearance and the position in thumbFrame; setOn changes it and refreshes the
 * two, either animated or through a layout pass. A tracked touch released on or near the control
 * flips it and sends the actions, which setOn by itself does not.
 */
#include "ui/UISwitch.hpp"

#include "ui/UILayoutPriority.hpp"

namespace ui {
namespace {

const UIColor& offTrack() {
    static const UIColor color = UIColor::dynamic(UIColor(120 / 255.0, 120 / 255.0, 128 / 255.0, 0.16),
                                                  UIColor(120 / 255.0, 120 / 255.0, 128 / 255.0, 0.32));
    return color;
}
constexpr CGFloat kDisabledAlpha = 0.5;
constexpr float kThumbShadowOpacity = 0.2f;
constexpr CGFloat kThumbShadowRadius = 2;
constexpr CGSize kThumbShadowOffset{0, 2};

}  // namespace

UISwitch::UISwitch(const CGRect& frame) : UIControl({frame.origin, size}) {
    // Lets touches on the thumb go to the switch itself.
    thumb_->isUserInteractionEnabled = false;
    thumb_->layer()->setShadowColor(CGColor{0, 0, 0, 1});
    thumb_->layer()->setShadowOpacity(kThumbShadowOpacity);
    thumb_->layer()->setShadowRadius(kThumbShadowRadius);
    thumb_->layer()->setShadowOffset(kThumbShadowOffset);
    layer()->setCornerRadius(size.height / 2);
    // A fixed-size control keeps its size against neighbours that would stretch it.
    for (auto axis : {NSLayoutConstraintAxis::horizontal, NSLayoutConstraintAxis::vertical})
        setContentHuggingPriority(layoutPriority::defaultHigh, axis);
    updateAppearance();
}

std::shared_ptr<UISwitch> UISwitch::make(const CGRect& frame) {
    auto control = std::make_shared<UISwitch>(frame);
    // The constructor does not add the thumb, so a switch must be created through make to show
    // one.
    control->addSubview(control->thumb_);
    control->thumb_->setFrame(control->thumbFrame());
    return control;
}

CGRect UISwitch::thumbFrame() const {
    const CGFloat diameter = bounds().height() - 2 * thumbInset;
    // In bounds of 51 by 31 with an inset of 2 the diameter is 27, and the thumb starts at 22 when
    // on and at 2 when off.
    const CGFloat x = on_ ? bounds().width() - thumbInset - diameter : thumbInset;
    return {x, thumbInset, diameter, diameter};
}

void UISwitch::setNeedsAppearanceUpdate() { updateAppearance(); }

void UISwitch::updateAppearance() {
    setBackgroundColor(on_ ? onTintColor.value_or(UIColor::systemGreen()) : offTrack());
    thumb_->setBackgroundColor(thumbTintColor.value_or(UIColor::white()));
    thumb_->layer()->setCornerRadius((bounds().height() - 2 * thumbInset) / 2);
    setAlpha(isEnabled() ? 1 : kDisabledAlpha);
}

void UISwitch::setOn(bool on, bool animated) {
    if (on == on_) return;
    // The state changes at once, even when animated; the block below only brings the visuals in
    // line with it.
    on_ = on;
    if (animated) {
        // A weak reference keeps the animation block from extending the switch's life; if the
        // switch is gone, the block does nothing.
        std::weak_ptr<UIView> weak = weak_from_this();
        UIView::animate(
            animationDuration, 0,
            UIViewAnimationOptions::allowUserInteraction | UIViewAnimationOptions::beginFromCurrentState,
            [weak] {
                if (auto self = std::static_pointer_cast<UISwitch>(weak.lock())) {
                    self->updateAppearance();
                    self->thumb_->setFrame(self->thumbFrame());
                }
            });
    } else {
        updateAppearance();
        // The layout pass moves the thumb, as layoutSubviews places it from on_.
        setNeedsLayout();
    }
}

void UISwitch::layoutSubviews() {
    UIControl::layoutSubviews();
    layer()->setCornerRadius(bounds().height() / 2);
    thumb_->setFrame(thumbFrame());
}

void UISwitch::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    // Decided before the base class ends the touch, which may clear the tracking state. The
    // negative inset accepts a release up to touchTrackingMargin outside the bounds.
    const bool flips = isTracking() && !touches.empty() &&
                       bounds()
                           .insetBy(-touchTrackingMargin, -touchTrackingMargin)
                           .contains(touches.front()->location(this));
    // Holds the switch while action handlers run, since one of them may drop its last other
    // reference.
    auto keepAlive = shared_from_this();
    UIControl::touchesEnded(touches, event);
    if (!flips) return;
    setOn(!on_, true);
    sendActions(UIControlEvents::valueChanged | UIControlEvents::primaryActionTriggered);
}

}  // namespace ui
