/*
 * A plain value colour compared component by component, with a matching hash so that it can key
 * unordered containers.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "ui/CGFloat.hpp"

namespace ui {

// A concrete colour in device RGB (sRGB), components 0…1, not premultiplied.
struct CGColor {
    CGFloat red = 0;
    CGFloat green = 0;
    CGFloat blue = 0;
    CGFloat alpha = 0;

    static constexpr CGColor clear() { return {}; }
    static constexpr CGColor black() { return {0, 0, 0, 1}; }
    static constexpr CGColor white() { return {1, 1, 1, 1}; }

    constexpr CGColor copy(CGFloat newAlpha) const { return {red, green, blue, newAlpha}; }

    friend constexpr bool operator==(const CGColor&, const CGColor&) = default;
};

}  // namespace ui

template <>
struct std::hash<ui::CGColor> {
    std::size_t operator()(const ui::CGColor& c) const noexcept {
        std::size_t h = 0;
        // Components are folded in order, so swapping red and blue generally changes the result;
        // 0.0 and -0.0 compare equal and so must hash alike, which std::hash<double> ensures.
        for (double v : {c.red, c.green, c.blue, c.alpha})
            h ^= std::hash<double>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};
