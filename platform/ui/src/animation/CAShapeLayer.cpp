/*
 * Fills and strokes a path, and lets animations read and write the path, its colors and its stroke
 * numbers by key. The fill is drawn first, so the stroke lies on top, and a trimmed stroke is cut
 * out of the flattened path by length. ownValue and setOwnValue have to know the same keys, or a
 * property could be read but not written back.
 */
#include "ui/CAShapeLayer.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CGContext.hpp"

namespace ui {
namespace {

// The part of the outline from `start` to `end` (fractions of its length), as polylines.
CGPath strokedPart(const CGPath& path, CGFloat start, CGFloat end) {
    const auto polylines = path.flattened(0.1);
    double total = 0;
    for (const auto& line : polylines)
        for (std::size_t i = 1; i < line.size(); ++i) total += line[i - 1].distance(line[i]);
    CGMutablePath part;
    if (total <= 0) return part;
    // With segments of 30 and 10, start 0.25 and end 0.875 give from 10 and to 35: the first is
    // drawn from a third of its length to its end, the second for its first half.
    const double from = start * total, to = end * total;
    double walked = 0;
    for (const auto& line : polylines) {
        // Each polyline starts with a fresh move, so separate subpaths are never joined; walked
        // carries on across them, so the fractions cover the outline as a whole.
        bool drawing = false;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const CGPoint a = line[i - 1], b = line[i];
            const double length = a.distance(b);
            const double segStart = walked, segEnd = walked + length;
            walked = segEnd;
            if (length <= 0 || segEnd < from || segStart > to) {
                drawing = false;
                continue;
            }
            const double t0 = std::max(0.0, (from - segStart) / length);
            const double t1 = std::min(1.0, (to - segStart) / length);
            const CGPoint p0 = a + (b - a) * t0, p1 = a + (b - a) * t1;
            if (!drawing) part.move(p0);
            part.addLine(p1);
            drawing = true;
        }
    }
    return part;
}

}  // namespace

void CAShapeLayer::drawOwnContent(CGContext& context) const {
    if (!path_ || path_->isEmpty()) return;
    if (fillColor_ && fillColor_->alpha > 0) {
        context.setFillColor(*fillColor_);
        context.addPath(*path_);
        context.fillPath(fillRule);
    }
    const CGFloat start = std::clamp(strokeStart_, 0.0, 1.0), end = std::clamp(strokeEnd_, 0.0, 1.0);
    if (!strokeColor_ || strokeColor_->alpha <= 0 || lineWidth_ <= 0 || end <= start) return;
    auto saved = context.savedGState();
    context.setStrokeColor(*strokeColor_);
    context.setLineWidth(lineWidth_);
    context.setLineCap(lineCap);
    context.setLineJoin(lineJoin);
    context.setMiterLimit(miterLimit);
    context.setLineDash(lineDashPhase_, lineDashPattern);
    // The full range uses the original path, which keeps its curves and any closed subpaths; a
    // trimmed one is made of open straight pieces.
    context.addPath(start <= 0 && end >= 1 ? *path_ : strokedPart(*path_, start, end));
    context.strokePath();
}

std::optional<CAAnimationValue> CAShapeLayer::ownValue(std::string_view key) const {
    auto color = [](const std::optional<CGColor>& c) {
        return c ? CAAnimationValue(*c) : CAAnimationValue{};
    };
    // An unset path gives an empty value, which still counts as an answer; nullopt is left for
    // keys not handled here.
    if (key == "path") return path_ ? CAAnimationValue(*path_) : CAAnimationValue{};
    if (key == "fillColor") return color(fillColor_);
    if (key == "strokeColor") return color(strokeColor_);
    if (key == "lineWidth") return lineWidth_;
    if (key == "strokeStart") return strokeStart_;
    if (key == "strokeEnd") return strokeEnd_;
    if (key == "lineDashPhase") return lineDashPhase_;
    return std::nullopt;
}

bool CAShapeLayer::setOwnValue(const CAAnimationValue& value, std::string_view key) {
    auto* number = std::get_if<CGFloat>(&value);
    auto* color = std::get_if<CGColor>(&value);
    if (key == "path") {
        auto* p = std::get_if<CGPath>(&value);
        setPath(p ? std::optional<CGPath>(*p) : std::nullopt);
    } else if (key == "fillColor") {
        setFillColor(color ? std::optional<CGColor>(*color) : std::nullopt);
    } else if (key == "strokeColor") {
        setStrokeColor(color ? std::optional<CGColor>(*color) : std::nullopt);
    } else if (number && key == "lineWidth") {
        setLineWidth(*number);
    } else if (number && key == "strokeStart") {
        setStrokeStart(*number);
    } else if (number && key == "strokeEnd") {
        setStrokeEnd(*number);
    } else if (number && key == "lineDashPhase") {
        setLineDashPhase(*number);
    } else {
        return CALayer::setOwnValue(value, key);
    }
    return true;
}

}  // namespace ui
