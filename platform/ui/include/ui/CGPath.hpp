#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "ui/CGAffineTransform.hpp"
#include "ui/CGFloat.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"

namespace ui {

enum class CGPathElementType {
    moveToPoint,
    addLineToPoint,
    addQuadCurveToPoint,
    addCurveToPoint,
    closeSubpath
};

// One element: a move or a line uses points[0]; a quadratic curve uses the control point in
// points[0] and the end in points[1]; a cubic uses two control points then the end.
struct CGPathElement {
    CGPathElementType type = CGPathElementType::moveToPoint;
    std::array<CGPoint, 3> points{};

    friend bool operator==(const CGPathElement&, const CGPathElement&) = default;
};

enum class CGPathFillRule { winding, evenOdd };
enum class CGLineCap { butt, round, square };
enum class CGLineJoin { miter, round, bevel };

// An immutable-by-interface list of path elements (arcs and ellipses are stored as cubic
// curves, as the platform does). `CGMutablePath` adds the building members.
class CGPath {
public:
    CGPath() = default;

    const std::vector<CGPathElement>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }
    // The end of the last element; zero for an empty path.
    CGPoint currentPoint() const;

    // Holds every point of the path including curve control points; null for an empty path.
    CGRect boundingBox() const;
    // The tight box of the drawn outline (curve extrema, not control points).
    CGRect boundingBoxOfPath() const;
    // Whether a fill with the given rule covers the point; open subpaths count as closed.
    bool contains(CGPoint point, CGPathFillRule rule = CGPathFillRule::winding) const;

    CGPath applying(const CGAffineTransform& transform) const;
    // The outline as polylines, curves cut into segments no longer than `tolerance` off the curve.
    std::vector<std::vector<CGPoint>> flattened(CGFloat tolerance = 0.25) const;

    friend bool operator==(const CGPath&, const CGPath&) = default;

protected:
    std::vector<CGPathElement> elements_;
};

// Corner radii of a rounded rectangle, one per corner (view terms: top is min Y).
struct CGCornerRadii {
    CGFloat topLeft = 0;
    CGFloat topRight = 0;
    CGFloat bottomLeft = 0;
    CGFloat bottomRight = 0;

    static constexpr CGCornerRadii all(CGFloat r) { return {r, r, r, r}; }
    friend constexpr bool operator==(CGCornerRadii, CGCornerRadii) = default;
};

class CGMutablePath : public CGPath {
public:
    CGMutablePath() = default;
    explicit CGMutablePath(const CGPath& path) : CGPath(path) {}

    void move(CGPoint to);
    // A line, curve or arc with no current point starts a subpath at its first point.
    void addLine(CGPoint to);
    void addLines(const std::vector<CGPoint>& points);
    void addQuadCurve(CGPoint to, CGPoint control);
    void addCurve(CGPoint to, CGPoint control1, CGPoint control2);
    // Angles in radians from +x towards +y. `clockwise` is in the platform's flipped sense for
    // paths: true sweeps towards decreasing angles (counter-clockwise on a y-down screen).
    // A sweep of 2π or more draws a full circle. Joins the current point with a line.
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    void addRect(const CGRect& rect);
    void addEllipse(const CGRect& rect);
    // Radii are clamped so that neighbouring corners never overlap.
    void addRoundedRect(const CGRect& rect, CGCornerRadii radii);
    void addRoundedRect(const CGRect& rect, CGFloat cornerWidth, CGFloat cornerHeight);
    void addPath(const CGPath& path, const CGAffineTransform& transform = CGAffineTransform::identity());
    void closeSubpath();
    void apply(const CGAffineTransform& transform);

private:
    bool hasCurrentPoint() const;
    void lineOrMove(CGPoint to);
    void addEllipticCorner(CGPoint center, CGFloat rx, CGFloat ry, CGFloat startAngle, CGFloat endAngle);
};

}  // namespace ui
