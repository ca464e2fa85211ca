/*
 * A plain pair of coordinates with component-wise arithmetic and equality, plus a hash so that it
 * can key unordered containers.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "ui/CGFloat.hpp"

namespace ui {

struct CGAffineTransform;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    static constexpr CGPoint zero() { return {}; }

    CGPoint applying(const CGAffineTransform& transform) const;
    // Euclidean distance to `other`.
    CGFloat distance(CGPoint other) const;

    friend constexpr CGPoint operator+(CGPoint a, CGPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CGPoint operator-(CGPoint a, CGPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr CGPoint operator*(CGPoint p, CGFloat k) { return {p.x * k, p.y * k}; }
    friend constexpr bool operator==(CGPoint, CGPoint) = default;
};

}  // namespace ui

template <>
struct std::hash<ui::CGPoint> {
    std::size_t operator()(ui::CGPoint p) const noexcept {
        std::size_t h = std::hash<double>{}(p.x);
        // Mixing shifted copies of the first hash into the second makes order count: a plain XOR
        // would give (1, 2) and (2, 1) the same hash.
        return h ^ (std::hash<double>{}(p.y) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};
