/*
 * Draws a ring of spokes whose bright one advances on a repeating timer. The timer doubles as the
 * animating flag: starting creates it, stopping invalidates and drops it, and each tick moves the
 * phase on and asks for a redraw. Drawing derives every spoke's alpha from the phase alone, so the
 * phase is the only state the animation needs.
 */
#include "ui/UIActivityIndicatorView.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/CGContext.hpp"
#include "ui/UIGraphics.hpp"

namespace ui {
namespace {

// Spokes fade from full to this alpha behind the bright one.
constexpr CGFloat kDimmestSpokeAlpha = 0.2;
constexpr CGFloat kSpokeWidthRatio = 0.09;
constexpr CGFloat kSpokeInnerRatio = 0.5;

}  // namespace

UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style) : style_(style) {
    isOpaque = false;
    isUserInteractionEnabled = false;
    const CGFloat side = style == UIActivityIndicatorViewStyle::large ? largeSize : mediumSize;
    setFrame({0, 0, side, side});
    setHidden(true);
}

UIActivityIndicatorView::~UIActivityIndicatorView() {
    // The timer is scheduled apart from the view, so it is stopped here instead of firing on after
    // the view is gone.
    if (timer_) timer_->invalidate();
}

void UIActivityIndicatorView::setStyle(UIActivityIndicatorViewStyle style) {
    if (style == style_) return;
    style_ = style;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIActivityIndicatorView::setColor(std::optional<UIColor> color) {
    if (color == color_) return;
    color_ = std::move(color);
    setNeedsDisplay();
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
    if (hides == hidesWhenStopped_) return;
    hidesWhenStopped_ = hides;
    // A running indicator stays visible whatever the setting; the new value then takes effect in
    // stopAnimating.
    if (!isAnimating()) setHidden(hides);
}

CGSize UIActivityIndicatorView::intrinsicContentSize() const {
    const CGFloat side = style_ == UIActivityIndicatorViewStyle::large ? largeSize : mediumSize;
    return {side, side};
}

void UIActivityIndicatorView::startAnimating() {
    if (timer_) return;
    setHidden(false);
    // A weak reference keeps the timer's callback from owning the view, which owns the timer; a
    // strong one would form a cycle. The phase is not reset, so a restart carries on from the
    // spoke where it stopped.
    std::weak_ptr<UIView> weak = weak_from_this();
    timer_ = foundation::Timer::scheduledTimer(
        revolutionDuration / spokeCount, true, [weak](foundation::Timer& timer) {
            auto self = std::static_pointer_cast<UIActivityIndicatorView>(weak.lock());
            if (!self) return timer.invalidate();
            self->phase_ = (self->phase_ + 1) % spokeCount;
            self->setNeedsDisplay();
        });
}

void UIActivityIndicatorView::stopAnimating() {
    if (!timer_) return;
    timer_->invalidate();
    timer_.reset();
    if (hidesWhenStopped_) setHidden(true);
    setNeedsDisplay();
}

void UIActivityIndicatorView::draw(const CGRect&) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const CGRect area = bounds();
    const CGFloat radius = std::min(area.width(), area.height()) / 2;
    const CGPoint center{area.midX(), area.midY()};
    const UIColor color = color_.value_or(UIColor::secondaryLabel());
    // The width is a share of the diameter. For radius 10 it is 1.8, and spokes run from 5 to 9.1;
    // the round cap adds 0.9, so the tip just reaches 10.
    context->setLineWidth(radius * 2 * kSpokeWidthRatio);
    context->setLineCap(CGLineCap::round);
    for (int spoke = 0; spoke < spokeCount; ++spoke) {
        // The bright spoke and those just behind it (anticlockwise) fade out.
        const int behind = (phase_ - spoke + spokeCount) % spokeCount;
        // The spoke count added above keeps the remainder from going negative when the spoke is
        // past the phase. Alpha falls evenly from 1 at the bright spoke to 0.2 at the one furthest
        // behind.
        const CGFloat alpha = 1 - (1 - kDimmestSpokeAlpha) * CGFloat(behind) / CGFloat(spokeCount - 1);
        // A quarter turn is taken off so that spoke 0 points up rather than to the right.
        const double angle = 2 * std::numbers::pi * spoke / spokeCount - std::numbers::pi / 2;
        const CGFloat cx = CGFloat(std::cos(angle));
        const CGFloat cy = CGFloat(std::sin(angle));
        const CGFloat outer = radius;
        context->setStrokeColor(color.withAlphaComponent(alpha));
        context->beginPath();
        context->move({center.x + cx * outer * kSpokeInnerRatio, center.y + cy * outer * kSpokeInnerRatio});
        context->addLine({center.x + cx * (outer - radius * kSpokeWidthRatio),
                          center.y + cy * (outer - radius * kSpokeWidthRatio)});
        context->strokePath();
    }
}

}  // namespace ui
