#pragma once

#include <cstddef>
#include <functional>

#include "ui/CGFloat.hpp"

namespace ui {

struct CGAffineTransform;

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    static constexpr CGSize zero() { return {}; }

    // The size's vector through the transform's linear part (no translation); may be negative.
    CGSize applying(const CGAffineTransform& transform) const;

    friend constexpr CGSize operator*(CGSize s, CGFloat k) { return {s.width * k, s.height * k}; }
    friend constexpr bool operator==(CGSize, CGSize) = default;
};

}  // namespace ui

template <>
struct std::hash<ui::CGSize> {
    std::size_t operator()(ui::CGSize s) const noexcept {
        std::size_t h = std::hash<double>{}(s.width);
        return h ^ (std::hash<double>{}(s.height) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};
