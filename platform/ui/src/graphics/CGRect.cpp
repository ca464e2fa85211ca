/*
 * Rectangle arithmetic that accepts negative sizes and a special null rectangle, marked by an
 * infinite origin. Operations normalise through standardized() or the min/max accessors, so a
 * rectangle stored backwards gives the same edges as its positive twin. Null is tested first,
 * because arithmetic on infinite coordinates would yield meaningless sizes. Results are new
 * values; the receiver is not changed.
 */
#include "ui/CGRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/CGAffineTransform.hpp"
#include "ui/UIEdgeInsets.hpp"

namespace ui {

CGRect CGRect::null() { return {kCGFloatInfinity, kCGFloatInfinity, 0, 0}; }

CGRect CGRect::infinite() {
    // Kept finite so that isNull() stays false and the far edge, -big / 2 + big, does not
    // overflow.
    constexpr CGFloat big = std::numeric_limits<CGFloat>::max() / 2;
    return {-big / 2, -big / 2, big, big};
}

CGRect CGRect::standardized() const {
    if (isNull()) return *this;
    CGRect r = *this;
    // A negative width means the origin is the right edge: x 10 with width -4 becomes x 6 with
    // width 4.
    if (r.size.width < 0) {
        r.origin.x += r.size.width;
        r.size.width = -r.size.width;
    }
    if (r.size.height < 0) {
        r.origin.y += r.size.height;
        r.size.height = -r.size.height;
    }
    return r;
}

CGFloat CGRect::minX() const { return standardized().origin.x; }
CGFloat CGRect::minY() const { return standardized().origin.y; }
// Adds the absolute width to the standardized left edge, so x 10 with width -4 still ends at 10.
CGFloat CGRect::maxX() const { return minX() + width(); }
CGFloat CGRect::maxY() const { return minY() + height(); }
CGFloat CGRect::midX() const { return minX() + width() / 2; }
CGFloat CGRect::midY() const { return minY() + height() / 2; }
CGFloat CGRect::width() const { return std::abs(size.width); }
CGFloat CGRect::height() const { return std::abs(size.height); }

// One infinite origin coordinate of either sign is enough; the size is not looked at.
bool CGRect::isNull() const { return std::isinf(origin.x) || std::isinf(origin.y); }

bool CGRect::isInfinite() const { return !isNull() && *this == infinite(); }

// Negative sizes are not empty, since they still cover an area once standardized.
bool CGRect::isEmpty() const { return isNull() || size.width == 0 || size.height == 0; }

CGRect CGRect::insetBy(CGFloat dx, CGFloat dy) const {
    if (isNull()) return *this;
    CGRect r = standardized();
    r.origin.x += dx;
    r.origin.y += dy;
    r.size.width -= 2 * dx;
    r.size.height -= 2 * dy;
    // Insetting past the middle gives null: width 10 with dx 6 leaves -2. With dx 5 the width is 0
    // and the rectangle is kept.
    if (r.size.width < 0 || r.size.height < 0) return null();
    return r;
}

CGRect CGRect::inset(const UIEdgeInsets& insets) const {
    if (isNull()) return *this;
    CGRect r = standardized();
    // Like the platform's UIEdgeInsetsInsetRect, the result may go negative and is not nulled.
    return {r.origin.x + insets.left, r.origin.y + insets.top, r.size.width - insets.horizontal(),
            r.size.height - insets.vertical()};
}

CGRect CGRect::offsetBy(CGFloat dx, CGFloat dy) const {
    if (isNull()) return *this;
    CGRect r = standardized();
    r.origin.x += dx;
    r.origin.y += dy;
    return r;
}

CGRect CGRect::unionWith(const CGRect& other) const {
    // Null is the identity of a union, whereas an empty rectangle with a finite origin still
    // stretches the result to its position.
    if (isNull()) return other.standardized();
    if (other.isNull()) return standardized();
    const CGFloat x1 = std::min(minX(), other.minX());
    const CGFloat y1 = std::min(minY(), other.minY());
    const CGFloat x2 = std::max(maxX(), other.maxX());
    const CGFloat y2 = std::max(maxY(), other.maxY());
    return {x1, y1, x2 - x1, y2 - y1};
}

CGRect CGRect::intersection(const CGRect& other) const {
    // Past this check both overlaps are strictly positive, so the sizes below cannot come out
    // negative.
    if (!intersects(other)) return null();
    const CGFloat x1 = std::max(minX(), other.minX());
    const CGFloat y1 = std::max(minY(), other.minY());
    const CGFloat x2 = std::min(maxX(), other.maxX());
    const CGFloat y2 = std::min(maxY(), other.maxY());
    return {x1, y1, x2 - x1, y2 - y1};
}

bool CGRect::intersects(const CGRect& other) const {
    if (isNull() || other.isNull()) return false;
    // The strict comparison means rectangles that merely share an edge do not intersect, nor does
    // one of zero width or height.
    return std::max(minX(), other.minX()) < std::min(maxX(), other.maxX()) &&
           std::max(minY(), other.minY()) < std::min(maxY(), other.maxY());
}

bool CGRect::contains(CGPoint p) const {
    if (isNull()) return false;
    // Half-open: the min edges belong to the rectangle and the max edges do not, so a point on an
    // edge shared by two neighbours falls in just one.
    return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
}

bool CGRect::contains(const CGRect& other) const {
    if (isNull() || other.isNull()) return false;
    // Edges may coincide here, so a non-null rectangle contains itself.
    return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() &&
           other.maxY() <= maxY();
}

CGRect CGRect::integral() const {
    if (isNull()) return *this;
    // Rounds the edges outward, not the size: x 0.5 with width 1.7 spans 0.5 to 2.2 and becomes 0
    // to 3.
    const CGFloat x1 = std::floor(minX());
    const CGFloat y1 = std::floor(minY());
    const CGFloat x2 = std::ceil(maxX());
    const CGFloat y2 = std::ceil(maxY());
    return {x1, y1, x2 - x1, y2 - y1};
}

// Returns the slice cut from the given edge first, then the remainder. Width 100 from x 0, cut by
// 30 at maxXEdge, gives a slice at x 70 and a remainder 70 wide at x 0.
CGRect::Division CGRect::divided(CGFloat amount, CGRectEdge edge) const {
    if (isNull()) return {null(), null()};
    const CGRect r = standardized();
    const CGFloat w = r.size.width, h = r.size.height;
    switch (edge) {
        case CGRectEdge::minXEdge: {
            // Limits the cut to the rectangle; std::clamp needs w to be at least 0, which
            // standardized() ensures.
            const CGFloat cut = std::clamp(amount, 0.0, w);
            return {{r.origin.x, r.origin.y, cut, h}, {r.origin.x + cut, r.origin.y, w - cut, h}};
        }
        case CGRectEdge::maxXEdge: {
            const CGFloat cut = std::clamp(amount, 0.0, w);
            return {{r.maxX() - cut, r.origin.y, cut, h}, {r.origin.x, r.origin.y, w - cut, h}};
        }
        case CGRectEdge::minYEdge: {
            const CGFloat cut = std::clamp(amount, 0.0, h);
            return {{r.origin.x, r.origin.y, w, cut}, {r.origin.x, r.origin.y + cut, w, h - cut}};
        }
        case CGRectEdge::maxYEdge: {
            const CGFloat cut = std::clamp(amount, 0.0, h);
            return {{r.origin.x, r.maxY() - cut, w, cut}, {r.origin.x, r.origin.y, w, h - cut}};
        }
    }
    // Reached only for a value outside the four edges: the whole rectangle is the slice.
    return {r, null()};
}

CGRect CGRect::applying(const CGAffineTransform& t) const {
    if (isNull()) return *this;
    // All four corners are needed, as rotation or skew can make a different corner the extreme
    // one; the result is their axis-aligned bounding box.
    const CGPoint corners[] = {{minX(), minY()}, {maxX(), minY()}, {minX(), maxY()}, {maxX(), maxY()}};
    CGFloat x1 = kCGFloatInfinity, y1 = kCGFloatInfinity, x2 = -kCGFloatInfinity, y2 = -kCGFloatInfinity;
    for (CGPoint corner : corners) {
        const CGPoint p = corner.applying(t);
        x1 = std::min(x1, p.x);
        y1 = std::min(y1, p.y);
        x2 = std::max(x2, p.x);
        y2 = std::max(y2, p.y);
    }
    return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace ui
