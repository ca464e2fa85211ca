/*
 * Turns a card's frame and the screen width into the ratios and transforms that fit a full-size
 * screen onto that card. make derives the ratios once, and canMorph tells whether they are usable.
 * The other methods read them without checking again.
 */
#include "Transitions/CardExpansion/CardExpandGeometry.hpp"

#include <cmath>

namespace zova {
namespace {

bool isFinite(const ui::CGRect& rect) {
    return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) && std::isfinite(rect.size.width) &&
           std::isfinite(rect.size.height);
}

}  // namespace

CardExpandGeometry CardExpandGeometry::make(const ui::CGRect& origin, ui::CGFloat screenWidth) {
    CardExpandGeometry geometry;
    geometry.origin = origin;
    // Each ratio has a fallback so that a zero width never divides. A scale of 0 also makes
    // canMorph refuse. A card 200 wide on a 400-point screen gives scale 0.5 and radius 16 / 0.5 =
    // 32.
    geometry.aspectRatio = origin.size.width > 0 ? origin.size.height / origin.size.width : 1;
    geometry.scale = screenWidth > 0 ? origin.size.width / screenWidth : 0;
    geometry.smallCornerRadius = geometry.scale > 0 ? cardCornerRadius / geometry.scale : 0;
    return geometry;
}

bool CardExpandGeometry::canMorph() const {
    return isFinite(origin) && origin.size.width > 0 && origin.size.height > 0 && std::isfinite(scale) &&
           scale > 0 && std::isfinite(aspectRatio);
}

ui::CGRect CardExpandGeometry::cardShapedFrame(const ui::CGRect& finalFrame) const {
    return {finalFrame.origin.x, finalFrame.origin.y, finalFrame.size.width,
            aspectRatio * finalFrame.size.width};
}

ui::CGAffineTransform CardExpandGeometry::transformOntoCard(const ui::CGRect& frame) const {
    return ui::CGAffineTransform::scale(scale, scale)
        .concatenating(
            ui::CGAffineTransform::translation(origin.midX() - frame.midX(), origin.midY() - frame.midY()));
}

ui::CGAffineTransform CardExpandGeometry::closingTransform(const ui::CGRect& bounds) const {
    const auto scaling = ui::CGAffineTransform::scale(scale, scale);
    // A view scales about its centre but applying scales about the coordinate origin, so half the
    // size difference is added back. Bounds of 400 by 800 at scale 0.5 end up at (100, 200).
    const auto scaled = bounds.applying(scaling);
    const auto x = scaled.origin.x + (bounds.size.width - scaled.size.width) / 2;
    const auto y = scaled.origin.y + (bounds.size.height - scaled.size.height) / 2;
    const auto cardHeight = aspectRatio * scaled.size.width;
    return scaling.concatenating(ui::CGAffineTransform::translation(
        origin.midX() - (x + scaled.size.width / 2), origin.midY() - (y + cardHeight / 2)));
}

}  // namespace zova
