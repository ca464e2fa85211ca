#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "ui/CGFloat.hpp"
#include "ui/CGPoint.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"

namespace declarative {

using ui::CGFloat;
using ui::CGPoint;
using ui::CGRect;
using ui::CGSize;

// "As large as offered": a frame's maximum or a proposal without bound.
inline constexpr CGFloat infinity = std::numeric_limits<CGFloat>::infinity();

enum class Axis { horizontal, vertical };

// A set of axes (scroll views, containerRelativeFrame).
enum class AxisSet : std::uint8_t { horizontal = 1, vertical = 2, both = 3 };
constexpr bool contains(AxisSet set, Axis axis) {
    return (std::uint8_t(set) & (axis == Axis::horizontal ? 1 : 2)) != 0;
}

// The edges of a rectangle, as a set (padding, safe areas, background edges).
enum class EdgeSet : std::uint8_t {
    none = 0,
    top = 1,
    leading = 2,
    bottom = 4,
    trailing = 8,
    horizontal = leading | trailing,
    vertical = top | bottom,
    all = 15,
};
constexpr EdgeSet operator|(EdgeSet a, EdgeSet b) { return EdgeSet(std::uint8_t(a) | std::uint8_t(b)); }
constexpr bool contains(EdgeSet set, EdgeSet edge) {
    return (std::uint8_t(set) & std::uint8_t(edge)) == std::uint8_t(edge);
}

struct EdgeInsets {
    CGFloat top = 0;
    CGFloat leading = 0;
    CGFloat bottom = 0;
    CGFloat trailing = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
    CGFloat horizontal() const { return leading + trailing; }
    CGFloat vertical() const { return top + bottom; }
    // `length` on each edge of `edges`, zero elsewhere.
    static EdgeInsets on(EdgeSet edges, CGFloat length) {
        return {contains(edges, EdgeSet::top) ? length : 0, contains(edges, EdgeSet::leading) ? length : 0,
                contains(edges, EdgeSet::bottom) ? length : 0,
                contains(edges, EdgeSet::trailing) ? length : 0};
    }
};

// What a parent offers a child: a length per axis, or nothing for "your ideal size".
// An infinite length asks for the child's largest size.
struct ProposedViewSize {
    std::optional<CGFloat> width;
    std::optional<CGFloat> height;
    friend bool operator==(const ProposedViewSize&, const ProposedViewSize&) = default;

    static ProposedViewSize unspecified() { return {}; }
    static ProposedViewSize zero() { return {0, 0}; }
    static ProposedViewSize infinite() { return {infinity, infinity}; }
    static ProposedViewSize of(CGSize size) { return {size.width, size.height}; }
    std::optional<CGFloat> along(Axis axis) const { return axis == Axis::horizontal ? width : height; }
    // The proposal with unspecified lengths replaced by `fallback`'s.
    CGSize replacingUnspecifiedDimensions(CGSize fallback = {10, 10}) const {
        return {width.value_or(fallback.width), height.value_or(fallback.height)};
    }
};

}  // namespace declarative
