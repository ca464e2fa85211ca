/*
 * Works out where two scroll bars lie and how opaque they are, then applies that to two layers on
 * the host. show() and release() only record state; opacity() derives the fade from the time
 * passed in. update() turns geometry and time into frames and hands them to place(). Nothing here
 * runs on its own, so the caller has to keep calling update() while isFading() is true for the
 * fade to progress.
 */
#include "ScrollIndicators.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/UIScrollView.hpp"

namespace ui::scroll {
namespace {

// The bar's colour on any background: dark grey, partly transparent.
constexpr CGColor indicatorColor{0, 0, 0, 0.35};

// The bar along one axis: its start and length within a track, for a viewport at `offset`
// over content `content` long, shrinking as the content is pulled past an edge.
std::optional<std::pair<CGFloat, CGFloat>> bar(CGFloat offset, CGFloat viewport, CGFloat content,
                                               CGFloat insetBefore, CGFloat insetAfter, CGFloat trackStart,
                                               CGFloat trackLength) {
    const CGFloat total = content + insetBefore + insetAfter;
    // The negated comparisons reject NaN as well as zero and negative sizes. Requiring total >
    // viewport also keeps maximum - minimum, which equals total - viewport, above zero for the
    // division below.
    if (!(viewport > 0) || !(trackLength > 0) || !(total > viewport) || !std::isfinite(offset))
        return std::nullopt;
    const CGFloat minimum = -insetBefore;
    const CGFloat maximum = content + insetAfter - viewport;
    // Distance pulled past either edge, or 0 while the offset is within range.
    const CGFloat over = offset < minimum ? minimum - offset : offset > maximum ? offset - maximum : 0;
    CGFloat length = std::min(
        trackLength, std::max(trackLength * viewport / total, UIScrollView::indicatorPreferredMinimumLength));
    // Each point past an edge takes a point off the bar, down to the minimum length or the whole
    // track if that is shorter. A 250-point bar pulled 40 points past the edge becomes 210, if the
    // minimum allows.
    length = std::max(length - over, std::min(UIScrollView::indicatorMinimumLength, trackLength));
    // With a viewport and track of 500, content of 1000 and no insets, the bar is 250 long unless
    // the preferred minimum is larger. At offset 250 the progress is 0.5, so it starts 125 into
    // the track. Clamping keeps a shrinking bar against its end of the track.
    const CGFloat progress = std::clamp((offset - minimum) / (maximum - minimum), CGFloat(0), CGFloat(1));
    return std::pair{trackStart + (trackLength - length) * progress, length};
}

}  // namespace

ScrollIndicators::ScrollIndicators(CALayer& host)
    : host_(host), verticalLayer_(CALayer::make()), horizontalLayer_(CALayer::make()) {
    for (const auto& layer : {verticalLayer_, horizontalLayer_}) {
        layer->setBackgroundColor(indicatorColor);
        layer->setCornerRadius(UIScrollView::indicatorThickness / 2);
        layer->setOpacity(0);
        layer->setHidden(true);
    }
}

ScrollIndicators::~ScrollIndicators() {
    // The host is only referenced and may outlive this object, so the bars are taken out of it
    // here.
    verticalLayer_->removeFromSuperlayer();
    horizontalLayer_->removeFromSuperlayer();
}

void ScrollIndicators::show(double /*now*/) {
    active_ = true;
    // A negative time means no release is recorded, which opacity() reads as invisible unless
    // active_ is set.
    releasedAt_ = -1;
}

void ScrollIndicators::release(double now) {
    // A repeated release keeps the first time, so it cannot restart the hold or the fade.
    if (!active_) return;
    active_ = false;
    releasedAt_ = now;
}

float ScrollIndicators::opacity(double now) const {
    if (active_) return 1;
    if (releasedAt_ < 0) return 0;
    // Counts from the end of the hold: zero or less is still fully opaque, and halfway through the
    // fade the result is 0.5.
    const double since = now - releasedAt_ - UIScrollView::indicatorHoldDuration;
    if (since <= 0) return 1;
    return float(std::max(0.0, 1 - since / UIScrollView::indicatorFadeDuration));
}

bool ScrollIndicators::isFading(double now) const { return !active_ && opacity(now) > 0; }

void ScrollIndicators::update(const Geometry& g, double now) {
    const float alpha = opacity(now);
    lastOpacity_ = alpha;
    // Cleared first so that the frame accessors report nothing for a bar that is not shown in this
    // update.
    vertical_.reset();
    horizontal_.reset();
    const CGRect& b = g.bounds;
    if (alpha > 0 && g.showsVertical && g.scrollsVertically) {
        // Frames are in the scroll view's own coordinates, whose origin is the content offset.
        // Adding b.origin makes the bar move with the viewport rather than with the content.
        const CGFloat trackStart = b.origin.y + g.verticalInsets.top + UIScrollView::indicatorEdgeInset;
        const CGFloat trackLength =
            b.size.height - g.verticalInsets.vertical() - 2 * UIScrollView::indicatorEdgeInset;
        if (auto found = bar(b.origin.y, b.size.height, g.contentSize.height, g.adjustedInset.top,
                             g.adjustedInset.bottom, trackStart, trackLength)) {
            const CGFloat x = b.origin.x + b.size.width - g.verticalInsets.right -
                              UIScrollView::indicatorEdgeInset - UIScrollView::indicatorThickness;
            vertical_ = CGRect{x, found->first, UIScrollView::indicatorThickness, found->second};
        }
    }
    if (alpha > 0 && g.showsHorizontal && g.scrollsHorizontally) {
        const CGFloat trackStart = b.origin.x + g.horizontalInsets.left + UIScrollView::indicatorEdgeInset;
        const CGFloat trackLength =
            b.size.width - g.horizontalInsets.horizontal() - 2 * UIScrollView::indicatorEdgeInset;
        if (auto found = bar(b.origin.x, b.size.width, g.contentSize.width, g.adjustedInset.left,
                             g.adjustedInset.right, trackStart, trackLength)) {
            const CGFloat y = b.origin.y + b.size.height - g.horizontalInsets.bottom -
                              UIScrollView::indicatorEdgeInset - UIScrollView::indicatorThickness;
            horizontal_ = CGRect{found->first, y, found->second, UIScrollView::indicatorThickness};
        }
    }
    CATransaction::begin();
    // Without this, each frame's changes to the layers could start implicit animations and the
    // bars would trail behind the scrolling.
    CATransaction::setDisableActions(true);
    place(*verticalLayer_, vertical_, alpha);
    place(*horizontalLayer_, horizontal_, alpha);
    CATransaction::commit();
}

void ScrollIndicators::place(CALayer& layer, const std::optional<CGRect>& frame, float opacity) {
    // The layer is only hidden, not removed, so it can be shown again later.
    if (!frame) {
        layer.setHidden(true);
        return;
    }
    // Above the content: the last sublayers of the host.
    const auto& sublayers = host_.sublayers();
    if (sublayers.empty() || (sublayers.back().get() != &layer && sublayers.size() > 1 &&
                              sublayers[sublayers.size() - 2].get() != &layer)) {
        host_.addSublayer(layer.shared_from_this());
    }
    layer.setHidden(false);
    layer.setFrame(*frame);
    layer.setOpacity(opacity);
}

}  // namespace ui::scroll
