/*
 * Stores a path as a list of move, line, curve and close elements, and answers geometric questions
 * by replaying that list. Each replay tracks the current point and the start of the subpath, since
 * an element holds its control and end points but not where it begins. The mutable class appends
 * elements, building arcs, ellipses and rounded corners from cubics through addEllipticCorner. Hit
 * testing first flattens curves to polylines and then counts edge crossings. The adding methods
 * put a move first when the path is empty, so later elements have a point to start from.
 */
#include "ui/CGPath.hpp"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

CGPoint lerp(CGPoint a, CGPoint b, CGFloat t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

CGPoint cubicAt(CGPoint p0, CGPoint p1, CGPoint p2, CGPoint p3, CGFloat t) {
    const CGFloat u = 1 - t;
    const CGFloat a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

CGPoint quadAt(CGPoint p0, CGPoint p1, CGPoint p2, CGFloat t) {
    return lerp(lerp(p0, p1, t), lerp(p1, p2, t), t);
}

// Segments enough to keep a curve within `tolerance` of its polyline, from the control polygon.
int segmentCount(std::initializer_list<CGPoint> points, CGFloat tolerance) {
    CGFloat length = 0;
    const CGPoint* previous = nullptr;
    for (const CGPoint& p : points) {
        if (previous) length += previous->distance(p);
        previous = &p;
    }
    // The count grows with the square root of length over tolerance: a control polygon 100 long at
    // tolerance 0.1 gives sqrt(1000), rounded up to 32. The floor on tolerance avoids dividing by
    // zero, and the cap of 512 bounds the work even where the formula asks for more.
    const CGFloat n = std::ceil(std::sqrt(length / std::max(tolerance, 1e-3)));
    return static_cast<int>(std::clamp(n, 1.0, 512.0));
}

// Roots in (0, 1) of the derivative of one coordinate of a cubic (a quadratic in t).
void cubicExtrema(CGFloat p0, CGFloat p1, CGFloat p2, CGFloat p3, std::vector<CGFloat>& ts) {
    // These are the coefficients of a*t² + b*t + c, the derivative divided by 3, which leaves the
    // roots unchanged. Roots are appended to ts, so the caller clears it between curves; t = 0 and
    // t = 1 are left out because callers add the end points themselves.
    const CGFloat a = -p0 + 3 * p1 - 3 * p2 + p3;
    const CGFloat b = 2 * (p0 - 2 * p1 + p2);
    const CGFloat c = p1 - p0;
    auto add = [&](CGFloat t) {
        if (t > 0 && t < 1) ts.push_back(t);
    };
    // With no t² term the formula below would divide by zero, so the linear equation is solved
    // instead. The values 0, 2, 2, 0 give a = 0, b = -4, c = 2 and t = 0.5. If b vanishes too, the
    // coordinate has no turning point to add.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) add(-c / b);
        return;
    }
    const CGFloat disc = b * b - 4 * a * c;
    if (disc < 0) return;
    const CGFloat root = std::sqrt(disc);
    add((-b + root) / (2 * a));
    add((-b - root) / (2 * a));
}

// Starts inside out, so the first point sets all four sides. If nothing was added, x1 is still
// greater than x2 and the result is the null rect, whereas a single point gives a rect of zero
// size at that point.
struct BoxBuilder {
    CGFloat x1 = kCGFloatInfinity, y1 = kCGFloatInfinity, x2 = -kCGFloatInfinity, y2 = -kCGFloatInfinity;
    void add(CGPoint p) {
        x1 = std::min(x1, p.x);
        y1 = std::min(y1, p.y);
        x2 = std::max(x2, p.x);
        y2 = std::max(y2, p.y);
    }
    CGRect rect() const { return x1 > x2 ? CGRect::null() : CGRect{x1, y1, x2 - x1, y2 - y1}; }
};

}  // namespace

// Replays the whole list, so the cost grows with the path. An empty path yields (0, 0), and a
// close goes back to the latest move.
CGPoint CGPath::currentPoint() const {
    CGPoint start{}, current{};
    for (const CGPathElement& e : elements_) {
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                start = current = e.points[0];
                break;
            case CGPathElementType::addLineToPoint:
                current = e.points[0];
                break;
            case CGPathElementType::addQuadCurveToPoint:
                current = e.points[1];
                break;
            case CGPathElementType::addCurveToPoint:
                current = e.points[2];
                break;
            case CGPathElementType::closeSubpath:
                current = start;
                break;
        }
    }
    return current;
}

// Includes control points, so the box can be larger than the curve. A cubic with y values 0, 4, 4,
// 0 gives a height of 4 here but 3 in boundingBoxOfPath, which uses the point at t = 0.5.
CGRect CGPath::boundingBox() const {
    BoxBuilder box;
    for (const CGPathElement& e : elements_) {
        const int count = e.type == CGPathElementType::addCurveToPoint       ? 3
                          : e.type == CGPathElementType::addQuadCurveToPoint ? 2
                          : e.type == CGPathElementType::closeSubpath        ? 0
                                                                             : 1;
        for (int i = 0; i < count; ++i) box.add(e.points[i]);
    }
    return box.rect();
}

CGRect CGPath::boundingBoxOfPath() const {
    BoxBuilder box;
    CGPoint current{}, start{};
    std::vector<CGFloat> ts;
    for (const CGPathElement& e : elements_) {
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                start = current = e.points[0];
                box.add(current);
                break;
            case CGPathElementType::addLineToPoint:
                current = e.points[0];
                box.add(current);
                break;
            case CGPathElementType::addQuadCurveToPoint: {
                // A quadratic is the cubic with control points at 2/3 towards its control point.
                const CGPoint c1 = lerp(current, e.points[0], 2.0 / 3),
                              c2 = lerp(e.points[1], e.points[0], 2.0 / 3);
                ts.clear();
                cubicExtrema(current.x, c1.x, c2.x, e.points[1].x, ts);
                cubicExtrema(current.y, c1.y, c2.y, e.points[1].y, ts);
                // Each t comes from one axis, but adding the whole point is harmless because it
                // lies on the curve.
                for (CGFloat t : ts) box.add(quadAt(current, e.points[0], e.points[1], t));
                current = e.points[1];
                box.add(current);
                break;
            }
            case CGPathElementType::addCurveToPoint: {
                ts.clear();
                cubicExtrema(current.x, e.points[0].x, e.points[1].x, e.points[2].x, ts);
                cubicExtrema(current.y, e.points[0].y, e.points[1].y, e.points[2].y, ts);
                for (CGFloat t : ts) box.add(cubicAt(current, e.points[0], e.points[1], e.points[2], t));
                current = e.points[2];
                box.add(current);
                break;
            }
            case CGPathElementType::closeSubpath:
                current = start;
                break;
        }
    }
    return box.rect();
}

// Returns one polyline per subpath, with curves replaced by chords. Open subpaths stay open here;
// it is contains that joins their ends.
std::vector<std::vector<CGPoint>> CGPath::flattened(CGFloat tolerance) const {
    std::vector<std::vector<CGPoint>> polylines;
    CGPoint current{}, start{};
    auto ensureOpen = [&] {
        // Covers a list that does not begin with a move: it starts from (0, 0), and the back()
        // calls below need at least one polyline.
        if (polylines.empty()) polylines.push_back({current});
    };
    for (const CGPathElement& e : elements_) {
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                start = current = e.points[0];
                polylines.push_back({current});
                break;
            case CGPathElementType::addLineToPoint:
                ensureOpen();
                current = e.points[0];
                polylines.back().push_back(current);
                break;
            case CGPathElementType::addQuadCurveToPoint: {
                ensureOpen();
                const int n = segmentCount({current, e.points[0], e.points[1]}, tolerance);
                // Starts at 1 because the point at t = 0 is already the last one in the polyline.
                for (int i = 1; i <= n; ++i)
                    polylines.back().push_back(quadAt(current, e.points[0], e.points[1], CGFloat(i) / n));
                current = e.points[1];
                break;
            }
            case CGPathElementType::addCurveToPoint: {
                ensureOpen();
                const int n = segmentCount({current, e.points[0], e.points[1], e.points[2]}, tolerance);
                for (int i = 1; i <= n; ++i)
                    polylines.back().push_back(
                        cubicAt(current, e.points[0], e.points[1], e.points[2], CGFloat(i) / n));
                current = e.points[2];
                break;
            }
            case CGPathElementType::closeSubpath:
                ensureOpen();
                current = start;
                polylines.back().push_back(start);
                // A drawing element after a close starts a new subpath at the same point.
                polylines.push_back({start});
                break;
        }
    }
    // Drops lone points, such as the one left after a final close. Move, line, line, close
    // produces a four-point polyline plus a single start point, and just the first survives.
    std::erase_if(polylines, [](const auto& line) { return line.size() < 2; });
    return polylines;
}

// Counts the edges that cross the horizontal line through the point at a larger x, adding one for
// rising y and subtracting one for falling y. Curves are tested as polylines, so results very near
// a curved edge are approximate.
bool CGPath::contains(CGPoint point, CGPathFillRule rule) const {
    int winding = 0;
    for (const auto& line : flattened(0.1)) {
        const std::size_t n = line.size();
        for (std::size_t i = 0; i < n; ++i) {
            const CGPoint a = line[i];
            const CGPoint b = line[(i + 1) % n];  // the closing edge back to the start
            // One end is compared with <= and the other with >, so a vertex exactly level with the
            // point is not counted twice and horizontal edges count nothing. The cross product's
            // sign tells which side of the edge the point is on.
            if (a.y <= point.y) {
                if (b.y > point.y && (b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y) > 0)
                    ++winding;
            } else if (b.y <= point.y && (b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y) < 0) {
                --winding;
            }
        }
    }
    // Each crossing changes the count by one, so its parity also serves the even-odd rule. Inside
    // two nested squares drawn in the same direction the count is 2 or -2: filled by the winding
    // rule, empty by even-odd.
    return rule == CGPathFillRule::evenOdd ? (winding % 2) != 0 : winding != 0;
}

CGPath CGPath::applying(const CGAffineTransform& transform) const {
    CGMutablePath copy(*this);
    copy.apply(transform);
    return copy;
}

bool CGMutablePath::hasCurrentPoint() const { return !elements_.empty(); }

void CGMutablePath::move(CGPoint to) { elements_.push_back({CGPathElementType::moveToPoint, {to}}); }

void CGMutablePath::lineOrMove(CGPoint to) {
    if (hasCurrentPoint())
        addLine(to);
    else
        move(to);
}

void CGMutablePath::addLine(CGPoint to) {
    if (!hasCurrentPoint()) move(to);
    elements_.push_back({CGPathElementType::addLineToPoint, {to}});
}

// The first point is always a move, so the lines form a new subpath even if the path already has a
// current point. An empty vector adds nothing.
void CGMutablePath::addLines(const std::vector<CGPoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            move(points[i]);
        else
            addLine(points[i]);
    }
}

// The end point comes first in the arguments but is stored last. currentPoint and the replay loops
// rely on finding it in the final slot used by the element type.
void CGMutablePath::addQuadCurve(CGPoint to, CGPoint control) {
    if (!hasCurrentPoint()) move(control);
    elements_.push_back({CGPathElementType::addQuadCurveToPoint, {control, to}});
}

void CGMutablePath::addCurve(CGPoint to, CGPoint control1, CGPoint control2) {
    if (!hasCurrentPoint()) move(control1);
    elements_.push_back({CGPathElementType::addCurveToPoint, {control1, control2, to}});
}

// Appends curves only, so the caller must first bring the current point to the position at
// startAngle; otherwise the first cubic starts from the wrong place.
void CGMutablePath::addEllipticCorner(CGPoint center, CGFloat rx, CGFloat ry, CGFloat startAngle,
                                      CGFloat endAngle) {
    // One cubic per quarter turn or less; k = 4/3·tan(θ/4) keeps the curve on the ellipse.
    const CGFloat sweep = endAngle - startAngle;
    // The small subtraction keeps rounding from adding a piece when the sweep is a whole number of
    // quarter turns. A half turn gives 2 pieces, each with k of about 0.5523.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kCGFloatPi / 2) - 1e-9)));
    const CGFloat step = sweep / pieces;
    const CGFloat k = 4.0 / 3.0 * std::tan(step / 4);
    CGFloat a0 = startAngle;
    for (int i = 0; i < pieces; ++i) {
        const CGFloat a1 = a0 + step;
        const CGPoint p0{center.x + rx * std::cos(a0), center.y + ry * std::sin(a0)};
        const CGPoint p3{center.x + rx * std::cos(a1), center.y + ry * std::sin(a1)};
        // The control points lie along the tangents at both ends. For a negative sweep k is
        // negative too, so the same formulas serve both directions.
        const CGPoint c1{p0.x - k * rx * std::sin(a0), p0.y + k * ry * std::cos(a0)};
        const CGPoint c2{p3.x + k * rx * std::sin(a1), p3.y - k * ry * std::cos(a1)};
        addCurve(p3, c1, c2);
        a0 = a1;
    }
}

void CGMutablePath::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                           bool clockwise) {
    if (!std::isfinite(radius) || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
    radius = std::abs(radius);
    const CGFloat fullTurn = 2 * kCGFloatPi;
    // The angle swept, in the arc's direction; a request of a full turn or more is one full turn.
    auto sweepAmount = [&](CGFloat delta) {
        if (delta >= fullTurn) return fullTurn;
        // fmod keeps the sign of delta, so a negative remainder is moved up by one turn. From 0 to
        // π/2 the sweep is π/2, but with clockwise set delta is -π/2, which becomes 3π/2 and is
        // then negated.
        const CGFloat d = std::fmod(delta, fullTurn);
        return d < 0 ? d + fullTurn : d;
    };
    const CGFloat sweep =
        clockwise ? -sweepAmount(startAngle - endAngle) : sweepAmount(endAngle - startAngle);
    const CGPoint start{center.x + radius * std::cos(startAngle), center.y + radius * std::sin(startAngle)};
    // Joins the arc to an existing path with a straight line. This happens before the early
    // return, so an arc with zero sweep or radius still sets the current point.
    lineOrMove(start);
    if (sweep == 0 || radius == 0) return;
    addEllipticCorner(center, radius, radius, startAngle, startAngle + sweep);
}

void CGMutablePath::addRect(const CGRect& rect) {
    if (rect.isNull()) return;
    const CGRect r = rect.standardized();
    move({r.minX(), r.minY()});
    addLine({r.maxX(), r.minY()});
    addLine({r.maxX(), r.maxY()});
    addLine({r.minX(), r.maxY()});
    closeSubpath();
}

void CGMutablePath::addEllipse(const CGRect& rect) {
    if (rect.isNull()) return;
    const CGRect r = rect.standardized();
    const CGPoint center{r.midX(), r.midY()};
    // Angle 0 of the ellipse is the middle of the maxX side, which is where addEllipticCorner
    // expects the current point.
    move({r.maxX(), r.midY()});
    addEllipticCorner(center, r.width() / 2, r.height() / 2, 0, 2 * kCGFloatPi);
    closeSubpath();
}

void CGMutablePath::addRoundedRect(const CGRect& rect, CGCornerRadii radii) {
    if (rect.isNull()) return;
    const CGRect r = rect.standardized();
    // Negative and non-finite radii become 0, which gives a square corner.
    auto clean = [](CGFloat v) { return std::isfinite(v) ? std::max(0.0, v) : 0.0; };
    CGFloat tl = clean(radii.topLeft), tr = clean(radii.topRight), bl = clean(radii.bottomLeft),
            br = clean(radii.bottomRight);
    // Scale every radius down together until no two neighbours overlap along a side.
    CGFloat factor = 1;
    auto limit = [&](CGFloat side, CGFloat a, CGFloat b) {
        // Two radii of 80 on a side of 100 give 100 / 160 = 0.625, so both shrink to 50. The
        // smallest factor over the four sides is applied to each corner, which keeps their
        // proportions.
        if (a + b > side && a + b > 0) factor = std::min(factor, side / (a + b));
    };
    limit(r.width(), tl, tr);
    limit(r.width(), bl, br);
    limit(r.height(), tl, bl);
    limit(r.height(), tr, br);
    tl *= factor, tr *= factor, bl *= factor, br *= factor;

    const CGFloat half = kCGFloatPi / 2;
    move({r.minX() + tl, r.minY()});
    addLine({r.maxX() - tr, r.minY()});
    // The outline runs from the minY side through maxX, maxY and minX, so each corner begins a
    // quarter turn after the one before. Every line ends where the next corner starts; with a zero
    // radius that is the corner itself and no curve is needed.
    if (tr > 0) addEllipticCorner({r.maxX() - tr, r.minY() + tr}, tr, tr, -half, 0);
    addLine({r.maxX(), r.maxY() - br});
    if (br > 0) addEllipticCorner({r.maxX() - br, r.maxY() - br}, br, br, 0, half);
    addLine({r.minX() + bl, r.maxY()});
    if (bl > 0) addEllipticCorner({r.minX() + bl, r.maxY() - bl}, bl, bl, half, 2 * half);
    addLine({r.minX(), r.minY() + tl});
    if (tl > 0) addEllipticCorner({r.minX() + tl, r.minY() + tl}, tl, tl, 2 * half, 3 * half);
    closeSubpath();
}

void CGMutablePath::addRoundedRect(const CGRect& rect, CGFloat cornerWidth, CGFloat cornerHeight) {
    if (rect.isNull()) return;
    const CGRect r = rect.standardized();
    // Each radius is limited on its own axis to half the side, so opposite corners meet at most in
    // the middle: a width of 80 on a side of 100 becomes 50 while the height may stay as given.
    const CGFloat rx = std::clamp(std::isfinite(cornerWidth) ? cornerWidth : 0.0, 0.0, r.width() / 2);
    const CGFloat ry = std::clamp(std::isfinite(cornerHeight) ? cornerHeight : 0.0, 0.0, r.height() / 2);
    // A corner that is flat in either direction has no curve, so a plain rectangle is added.
    if (rx == 0 || ry == 0) {
        addRect(r);
        return;
    }
    const CGFloat half = kCGFloatPi / 2;
    move({r.minX() + rx, r.minY()});
    addLine({r.maxX() - rx, r.minY()});
    addEllipticCorner({r.maxX() - rx, r.minY() + ry}, rx, ry, -half, 0);
    addLine({r.maxX(), r.maxY() - ry});
    addEllipticCorner({r.maxX() - rx, r.maxY() - ry}, rx, ry, 0, half);
    addLine({r.minX() + rx, r.maxY()});
    addEllipticCorner({r.minX() + rx, r.maxY() - ry}, rx, ry, half, 2 * half);
    addLine({r.minX(), r.minY() + ry});
    addEllipticCorner({r.minX() + rx, r.minY() + ry}, rx, ry, 2 * half, 3 * half);
    closeSubpath();
}

void CGMutablePath::addPath(const CGPath& path, const CGAffineTransform& transform) {
    for (CGPathElement e : path.elements()) {
        // Works on a copy of the element, so the source path keeps its coordinates.
        for (CGPoint& p : e.points) p = p.applying(transform);
        elements_.push_back(e);
    }
}

void CGMutablePath::closeSubpath() {
    // Ignores a close on an empty path or straight after another close, so no subpath is closed
    // twice in a row.
    if (hasCurrentPoint() && elements_.back().type != CGPathElementType::closeSubpath)
        elements_.push_back({CGPathElementType::closeSubpath, {}});
}

void CGMutablePath::apply(const CGAffineTransform& transform) {
    // Slots that an element type does not use are transformed as well, which does no harm because
    // the code here picks slots by type.
    for (CGPathElement& e : elements_)
        for (CGPoint& p : e.points) p = p.applying(transform);
}

}  // namespace ui
