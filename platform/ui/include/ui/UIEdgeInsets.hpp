/*
 * Holds one distance per edge as a plain value, adds two sets edge by edge, and supplies a hash so
 * insets can key unordered containers.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "ui/CGFloat.hpp"

namespace ui {

struct UIEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;

    static constexpr UIEdgeInsets zero() { return {}; }
    static constexpr UIEdgeInsets all(CGFloat inset) { return {inset, inset, inset, inset}; }

    // Both sides together: `all(8)` gives 16.
    constexpr CGFloat horizontal() const { return left + right; }
    constexpr CGFloat vertical() const { return top + bottom; }

    friend constexpr UIEdgeInsets operator+(UIEdgeInsets a, UIEdgeInsets b) {
        return {a.top + b.top, a.left + b.left, a.bottom + b.bottom, a.right + b.right};
    }
    friend constexpr bool operator==(UIEdgeInsets, UIEdgeInsets) = default;
};

}  // namespace ui

template <>
struct std::hash<ui::UIEdgeInsets> {
    std::size_t operator()(ui::UIEdgeInsets i) const noexcept {
        std::size_t h = 0;
        // Each step mixes in the shifted running hash, so edge order counts: swapping top and left
        // normally gives a different result.
        for (double v : {i.top, i.left, i.bottom, i.right})
            h ^= std::hash<double>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};
