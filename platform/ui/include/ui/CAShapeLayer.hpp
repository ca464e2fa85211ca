/*
 * Holds a path with its paint and stroke settings as a layer that draws itself. Setters pass
 * through the base class's `setProperty`, which ignores equal values, stores silently on a
 * presentation copy, and otherwise reports the old value under the property's key.
 */
#pragma once

#include <optional>
#include <vector>

#include "ui/CALayer.hpp"
#include "ui/CGPath.hpp"

namespace ui {

// A layer that fills and strokes a path (in its bounds coordinates). `strokeStart` and
// `strokeEnd` (0…1 of the path's length) draw part of the stroke, as progress rings do.
class CAShapeLayer : public CALayer {
public:
    CAShapeLayer() = default;
    CAShapeLayer(const CAShapeLayer&) = default;
    static std::shared_ptr<CAShapeLayer> make() { return std::make_shared<CAShapeLayer>(); }
    // Builds the derived type, so the path and stroke settings survive the copy; the base copy
    // constructor leaves out tree, delegate and animations.
    std::shared_ptr<CALayer> copyLayer() const override { return std::make_shared<CAShapeLayer>(*this); }

    const std::optional<CGPath>& path() const { return path_; }
    // An equal path returns early, so setting it again starts no action.
    void setPath(std::optional<CGPath> path) { setProperty(path_, std::move(path), "path"); }
    const std::optional<CGColor>& fillColor() const { return fillColor_; }
    void setFillColor(std::optional<CGColor> color) {
        setProperty(fillColor_, std::move(color), "fillColor");
    }
    const std::optional<CGColor>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::optional<CGColor> color) {
        setProperty(strokeColor_, std::move(color), "strokeColor");
    }
    CGFloat lineWidth() const { return lineWidth_; }
    void setLineWidth(CGFloat width) { setProperty(lineWidth_, width, "lineWidth"); }
    CGFloat strokeStart() const { return strokeStart_; }
    // Stored as given, without clamping. On a path 200 points long, 0.25 here with a `strokeEnd`
    // of 0.75 means the stretch from 50 to 150.
    void setStrokeStart(CGFloat value) { setProperty(strokeStart_, value, "strokeStart"); }
    CGFloat strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(CGFloat value) { setProperty(strokeEnd_, value, "strokeEnd"); }
    CGFloat lineDashPhase() const { return lineDashPhase_; }
    void setLineDashPhase(CGFloat phase) { setProperty(lineDashPhase_, phase, "lineDashPhase"); }

    // These plain fields bypass `setProperty`: assigning one runs no action and marks no change by
    // itself.
    CGLineCap lineCap = CGLineCap::butt;
    CGLineJoin lineJoin = CGLineJoin::miter;
    CGFloat miterLimit = 10;
    std::vector<CGFloat> lineDashPattern;
    CGPathFillRule fillRule = CGPathFillRule::winding;

    void drawOwnContent(CGContext& context) const override;

protected:
    std::optional<CAAnimationValue> ownValue(std::string_view key) const override;
    bool setOwnValue(const CAAnimationValue& value, std::string_view key) override;

private:
    std::optional<CGPath> path_;
    // A new layer has a black fill and no stroke colour.
    std::optional<CGColor> fillColor_ = CGColor::black();
    std::optional<CGColor> strokeColor_;
    CGFloat lineWidth_ = 1;
    CGFloat strokeStart_ = 0;
    CGFloat strokeEnd_ = 1;
    CGFloat lineDashPhase_ = 0;
};

}  // namespace ui
