#pragma once

#include <vector>

#include "ui/CGAffineTransform.hpp"
#include "ui/CGFloat.hpp"
#include "ui/CGPath.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"
#include "ui/UIRectCorner.hpp"

namespace ui {

class CGContext;

// A path with its stroke attributes. `clockwise` here is in view terms (y down): true sweeps
// towards increasing angles, which looks clockwise on screen — the opposite flag to CGPath's.
// `fill()` and `stroke()` paint into the current graphics context (an image renderer's, or
// the one a view's draw pass pushes); with none they do nothing.
class UIBezierPath {
public:
    UIBezierPath() = default;
    explicit UIBezierPath(const CGPath& path) : path_(path) {}

    static UIBezierPath rect(const CGRect& rect);
    static UIBezierPath ovalIn(const CGRect& rect);
    static UIBezierPath roundedRect(const CGRect& rect, CGFloat cornerRadius);
    static UIBezierPath roundedRect(const CGRect& rect, UIRectCorner corners, CGSize cornerRadii);
    static UIBezierPath roundedRect(const CGRect& rect, CGCornerRadii radii);
    static UIBezierPath arc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                            bool clockwise);

    void move(CGPoint to) { path_.move(to); }
    void addLine(CGPoint to) { path_.addLine(to); }
    void addQuadCurve(CGPoint to, CGPoint controlPoint) { path_.addQuadCurve(to, controlPoint); }
    void addCurve(CGPoint to, CGPoint controlPoint1, CGPoint controlPoint2) {
        path_.addCurve(to, controlPoint1, controlPoint2);
    }
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
        path_.addArc(center, radius, startAngle, endAngle, !clockwise);
    }
    void close() { path_.closeSubpath(); }
    void append(const UIBezierPath& other) { path_.addPath(other.path_); }
    void apply(const CGAffineTransform& transform) { path_.apply(transform); }
    void removeAllPoints() { path_ = CGMutablePath(); }

    const CGPath& cgPath() const { return path_; }
    bool isEmpty() const { return path_.isEmpty(); }
    CGPoint currentPoint() const { return path_.currentPoint(); }
    // Includes curve control points, as the platform's bounds do.
    CGRect bounds() const { return path_.boundingBox(); }
    bool contains(CGPoint point) const {
        return path_.contains(point, usesEvenOddFillRule ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
    }

    CGFloat lineWidth = 1;
    CGLineCap lineCapStyle = CGLineCap::butt;
    CGLineJoin lineJoinStyle = CGLineJoin::miter;
    CGFloat miterLimit = 10;
    bool usesEvenOddFillRule = false;

    void setLineDash(std::vector<CGFloat> pattern, CGFloat phase) {
        dashPattern_ = std::move(pattern);
        dashPhase_ = phase;
    }
    const std::vector<CGFloat>& lineDashPattern() const { return dashPattern_; }
    CGFloat lineDashPhase() const { return dashPhase_; }

    void fill() const;
    void stroke() const;
    // Puts the path and its stroke attributes into the context (without painting).
    void applyStrokeAttributes(CGContext& context) const;

    friend bool operator==(const UIBezierPath&, const UIBezierPath&) = default;

private:
    CGMutablePath path_;
    std::vector<CGFloat> dashPattern_;
    CGFloat dashPhase_ = 0;
};

}  // namespace ui
