/*
 * Paints the layer's colours over its bounds as a linear or radial gradient. The start and end
 * points are fractions of the bounds, turned into coordinates when drawing. ownValue and
 * setOwnValue reach the colours, locations and points by key, which lets animations drive them.
 */
#include "ui/CAGradientLayer.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CGContext.hpp"

namespace ui {

void CAGradientLayer::drawOwnContent(CGContext& context) const {
    if (colors_.empty()) return;
    const CGRect b = bounds();
    if (b.isEmpty()) return;
    // Locations are used only when there is one for each colour; otherwise the gradient gets an
    // empty list.
    CGGradient gradient{colors_, locations_.size() == colors_.size() ? locations_ : std::vector<CGFloat>{}};
    if (colors_.size() == 1) gradient.colors.push_back(colors_.front());
    // In bounds at (10, 20) of 100 by 40, the unit point (0.5, 1) becomes (60, 60).
    auto unit = [&](CGPoint p) { return CGPoint{b.minX() + p.x * b.width(), b.minY() + p.y * b.height()}; };
    const auto extend =
        CGGradientDrawingOptions::drawsBeforeStartLocation | CGGradientDrawingOptions::drawsAfterEndLocation;

    auto saved = context.savedGState();
    context.clip(b);
    if (type == CAGradientLayerType::radial) {
        const CGPoint centre = unit(startPoint_);
        const CGFloat rx = std::fabs(endPoint_.x - startPoint_.x) * b.width();
        const CGFloat ry = std::fabs(endPoint_.y - startPoint_.y) * b.height();
        const CGFloat r = std::max(rx, ry);
        if (r <= 0) return;
        // An ellipse is a circle scaled per axis about the centre.
        context.translateBy(centre.x, centre.y);
        // Radii of 40 and 20 draw a circle of 40 scaled by 1 and 0.5. An axis without extent gets
        // 1e-3, as a scale of 0 could not be inverted.
        context.scaleBy(rx > 0 ? rx / r : 1e-3, ry > 0 ? ry / r : 1e-3);
        context.drawRadialGradient(gradient, {0, 0}, 0, {0, 0}, r,
                                   CGGradientDrawingOptions::drawsAfterEndLocation);
        return;
    }
    // Conic gradients are drawn as axial ones between the same points.
    context.drawLinearGradient(gradient, unit(startPoint_), unit(endPoint_), extend);
}

std::optional<CAAnimationValue> CAGradientLayer::ownValue(std::string_view key) const {
    if (key == "colors") return colors_;
    if (key == "locations") return locations_;
    if (key == "startPoint") return startPoint_;
    if (key == "endPoint") return endPoint_;
    return std::nullopt;
}

bool CAGradientLayer::setOwnValue(const CAAnimationValue& value, std::string_view key) {
    // Kind and key must both match. Names declared in one condition stay visible in the later
    // branches, which is why p is tested again for "endPoint".
    if (auto* colors = std::get_if<std::vector<CGColor>>(&value); colors && key == "colors") {
        setColors(*colors);
    } else if (auto* locations = std::get_if<std::vector<CGFloat>>(&value); locations && key == "locations") {
        setLocations(*locations);
    } else if (auto* p = std::get_if<CGPoint>(&value); p && key == "startPoint") {
        setStartPoint(*p);
    } else if (p && key == "endPoint") {
        setEndPoint(*p);
    } else {
        return CALayer::setOwnValue(value, key);
    }
    return true;
}

}  // namespace ui
