#pragma once

#include <cstddef>
#include <functional>

#include "ui/CGFloat.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGSize.hpp"

namespace ui {

struct CGAffineTransform;
struct UIEdgeInsets;

enum class CGRectEdge { minXEdge, minYEdge, maxXEdge, maxYEdge };

// A rectangle as an origin and a size. The size may be negative; every query below works on
// the standardised rectangle (non-negative size), as the platform's geometry functions do.
// The null rectangle (infinite origin) is what an empty intersection gives.
struct CGRect {
    CGPoint origin;
    CGSize size;

    constexpr CGRect() = default;
    constexpr CGRect(CGPoint origin, CGSize size) : origin(origin), size(size) {}
    constexpr CGRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
        : origin{x, y}, size{width, height} {}

    static constexpr CGRect zero() { return {}; }
    static CGRect null();
    static CGRect infinite();

    CGFloat minX() const;
    CGFloat midX() const;
    CGFloat maxX() const;
    CGFloat minY() const;
    CGFloat midY() const;
    CGFloat maxY() const;
    // Absolute width and height.
    CGFloat width() const;
    CGFloat height() const;

    CGRect standardized() const;
    bool isNull() const;
    bool isInfinite() const;
    // Null, or zero width or height.
    bool isEmpty() const;

    // Shrinks (positive) or grows (negative) each side; null when the result has negative size.
    CGRect insetBy(CGFloat dx, CGFloat dy) const;
    CGRect inset(const UIEdgeInsets& insets) const;
    CGRect offsetBy(CGFloat dx, CGFloat dy) const;
    // The smallest rectangle holding both; a null rectangle is ignored.
    CGRect unionWith(const CGRect& other) const;
    // The common part; null when the rectangles do not overlap.
    CGRect intersection(const CGRect& other) const;
    // True when the rectangles overlap in an area (touching edges do not count).
    bool intersects(const CGRect& other) const;
    // Half-open on the max edges: a point on maxX or maxY is outside.
    bool contains(CGPoint point) const;
    bool contains(const CGRect& other) const;
    // The smallest rectangle with whole-number origin and size that holds this one.
    CGRect integral() const;

    struct Division;
    // Cuts a slice of `amount` off the given edge; the rest is the remainder.
    Division divided(CGFloat amount, CGRectEdge edge) const;

    // The bounding box of the transformed corners.
    CGRect applying(const CGAffineTransform& transform) const;

    friend constexpr bool operator==(const CGRect&, const CGRect&) = default;
};

struct CGRect::Division {
    CGRect slice;
    CGRect remainder;
    friend bool operator==(const Division&, const Division&) = default;
};

}  // namespace ui

template <>
struct std::hash<ui::CGRect> {
    std::size_t operator()(const ui::CGRect& r) const noexcept {
        std::size_t h = std::hash<ui::CGPoint>{}(r.origin);
        return h ^ (std::hash<ui::CGSize>{}(r.size) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};
