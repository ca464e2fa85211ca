/*
 * Draws a slider and turns touches into values between minimum_ and maximum_. The end images
 * narrow the track, the track limits the thumb's travel and the value places the thumb; valueAt
 * runs the same mapping backwards while tracking. setValue stores and redraws without sending an
 * action, so valueChanged comes from the tracking methods alone.
 */
#include "ui/UISlider.hpp"

#include <algorithm>

#include "ui/CGContext.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIGraphics.hpp"

namespace ui {
namespace {

const UIColor& maximumTrack() {
    static const UIColor color = UIColor::dynamic(UIColor(120 / 255.0, 120 / 255.0, 128 / 255.0, 0.2),
                                                  UIColor(120 / 255.0, 120 / 255.0, 128 / 255.0, 0.36));
    return color;
}
constexpr CGFloat kValueImageSpacing = 8;
constexpr CGFloat kThumbShadowBlur = 4;
constexpr CGSize kThumbShadowOffset{0, 2};
constexpr CGFloat kDisabledAlpha = 0.5;

}  // namespace

UISlider::UISlider(const CGRect& frame) : UIControl(frame) { isOpaque = false; }

std::shared_ptr<UISlider> UISlider::make(const CGRect& frame) { return std::make_shared<UISlider>(frame); }

void UISlider::setValue(float value, bool) {
    // std::clamp needs a lower bound that is not above the upper one, hence the inner max.
    value = std::clamp(value, minimum_, std::max(minimum_, maximum_));
    if (value == value_) return;
    value_ = value;
    setNeedsDisplay();
}

void UISlider::setMinimumValue(float value) {
    if (value == minimum_) return;
    minimum_ = value;
    // The limit being set wins over the other: with a range of 0 to 1, a new minimum of 5 pulls
    // the maximum up to 5, and the clamp then moves the value to 5 as well.
    if (maximum_ < minimum_) maximum_ = minimum_;
    value_ = std::clamp(value_, minimum_, maximum_);
    setNeedsDisplay();
}

void UISlider::setMaximumValue(float value) {
    if (value == maximum_) return;
    maximum_ = value;
    if (minimum_ > maximum_) minimum_ = maximum_;
    value_ = std::clamp(value_, minimum_, maximum_);
    setNeedsDisplay();
}

void UISlider::setThumbImage(std::optional<UIImage> image, UIControlState state) {
    // Any state other than highlighted replaces the normal image.
    if (state == UIControlState::highlighted)
        thumbHighlighted_ = std::move(image);
    else
        thumbNormal_ = std::move(image);
    setNeedsDisplay();
}

std::optional<UIImage> UISlider::thumbImage(UIControlState state) const {
    // Without a highlighted image the normal one serves for both states. An empty result makes
    // draw paint the round thumb itself.
    if (state == UIControlState::highlighted && thumbHighlighted_) return thumbHighlighted_;
    return thumbNormal_;
}

CGRect UISlider::minimumValueImageRect(const CGRect& bounds) const {
    if (!minimumValueImage) return {bounds.minX(), bounds.midY(), 0, 0};
    const CGSize size = minimumValueImage->size();
    return {bounds.minX(), bounds.midY() - size.height / 2, size.width, size.height};
}

CGRect UISlider::maximumValueImageRect(const CGRect& bounds) const {
    if (!maximumValueImage) return {bounds.maxX(), bounds.midY(), 0, 0};
    const CGSize size = maximumValueImage->size();
    return {bounds.maxX() - size.width, bounds.midY() - size.height / 2, size.width, size.height};
}

// An end image costs the track its width plus kValueImageSpacing: in bounds 200 wide starting at
// 0, a minimum image 20 wide starts the track at 28 and leaves it 172 long. The max keeps the
// width from going negative when the images leave no room.
CGRect UISlider::trackRect(const CGRect& bounds) const {
    CGFloat left = bounds.minX();
    CGFloat right = bounds.maxX();
    if (minimumValueImage) left = minimumValueImageRect(bounds).maxX() + kValueImageSpacing;
    if (maximumValueImage) right = maximumValueImageRect(bounds).minX() - kValueImageSpacing;
    return {left, bounds.midY() - trackHeight / 2, std::max<CGFloat>(0, right - left), trackHeight};
}

CGRect UISlider::thumbRect(const CGRect&, const CGRect& track, float value) const {
    // The normal image sets the size even while highlighted, so pressing the thumb does not change
    // its geometry in the middle of a drag.
    const auto image = thumbImage(UIControlState::normal);
    const CGSize size = image ? image->size() : CGSize{thumbDiameter, thumbDiameter};
    const float span = maximum_ - minimum_;
    // An empty range would divide by zero; the thumb then rests at the start of the track.
    const CGFloat fraction = span > 0 ? CGFloat((value - minimum_) / span) : 0;
    // The thumb's centre travels from half a thumb inside the track's start to its end.
    const CGFloat travel = std::max<CGFloat>(0, track.width() - size.width);
    const CGFloat x = track.minX() + travel * fraction;
    return {x, track.midY() - size.height / 2, size.width, size.height};
}

// Inverse of thumbRect, taking the thumb's centre. With a track from 0 to 200, a thumb 28 wide and
// a range of 0 to 1, x = 100 gives (100 - 14) / 172 = 0.5. Positions beyond the ends clamp to the
// limits, and a track no longer than the thumb yields the minimum.
float UISlider::valueAt(CGFloat x) const {
    const CGRect track = trackRect(bounds());
    const CGRect thumb = thumbRect(bounds(), track, minimum_);
    const CGFloat travel = track.width() - thumb.width();
    if (travel <= 0) return minimum_;
    const CGFloat fraction = std::clamp<CGFloat>((x - track.minX() - thumb.width() / 2) / travel, 0, 1);
    return minimum_ + float(fraction) * (maximum_ - minimum_);
}

bool UISlider::beginTracking(const UITouch& touch, const UIEvent&) {
    const CGPoint point = touch.location(this);
    const CGRect thumb = thumbRect(bounds(), trackRect(bounds()), value_);
    // Grabbing the thumb keeps its offset; touching the track moves the thumb there.
    grabOffset_ =
        thumb.insetBy(-thumb.width() / 2, -bounds().height()).contains(point) ? point.x - thumb.midX() : 0;
    changedWhileTracking_ = false;
    if (grabOffset_ == 0) {
        const float target = valueAt(point.x);
        if (target != value_) {
            setValue(target);
            changedWhileTracking_ = true;
            if (isContinuous) sendActions(UIControlEvents::valueChanged);
        }
    }
    return true;
}

bool UISlider::continueTracking(const UITouch& touch, const UIEvent&) {
    // Taking the grab offset off keeps the thumb from jumping so that its centre sits under the
    // finger.
    const float target = valueAt(touch.location(this).x - grabOffset_);
    if (target != value_) {
        setValue(target);
        changedWhileTracking_ = true;
        if (isContinuous) sendActions(UIControlEvents::valueChanged);
    }
    return true;
}

void UISlider::endTracking(const UITouch*, const UIEvent*) {
    // A slider that is not continuous reports once, at the end, and only if the value moved during
    // tracking.
    if (changedWhileTracking_ && !isContinuous) sendActions(UIControlEvents::valueChanged);
    changedWhileTracking_ = false;
}

void UISlider::draw(const CGRect&) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const CGRect area = bounds();
    auto saved = context->savedGState();
    if (!isEnabled()) context->setAlpha(kDisabledAlpha);
    if (minimumValueImage) minimumValueImage->draw(*context, minimumValueImageRect(area), tintColor());
    if (maximumValueImage) maximumValueImage->draw(*context, maximumValueImageRect(area), tintColor());
    const CGRect track = trackRect(area);
    const CGRect thumb = thumbRect(area, track, value_);
    context->setFillColor(maximumTrackTintColor.value_or(maximumTrack()));
    context->addPath(UIBezierPath::roundedRect(track, trackHeight / 2).cgPath());
    context->fillPath();
    // The filled part is painted over the full track and ends at the thumb's centre, so the thumb,
    // drawn last, sits over its end.
    const CGRect filled{track.minX(), track.minY(), std::max<CGFloat>(0, thumb.midX() - track.minX()),
                        track.height()};
    context->setFillColor(minimumTrackTintColor.value_or(tintColor()));
    context->addPath(UIBezierPath::roundedRect(filled, trackHeight / 2).cgPath());
    context->fillPath();
    if (auto image = thumbImage(isHighlighted() ? UIControlState::highlighted : UIControlState::normal)) {
        image->draw(*context, thumb, thumbTintColor);
        return;
    }
    context->setShadow(kThumbShadowOffset, kThumbShadowBlur, CGColor{0, 0, 0, 0.25});
    context->setFillColor(thumbTintColor.value_or(UIColor::white()));
    context->fillEllipse(thumb);
}

}  // namespace ui
