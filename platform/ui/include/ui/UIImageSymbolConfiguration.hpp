#pragma once

#include <cstddef>
#include <functional>

#include "ui/CGFloat.hpp"

namespace ui {

enum class UIImageSymbolWeight {
    unspecified,
    ultraLight,
    thin,
    light,
    regular,
    medium,
    semibold,
    bold,
    heavy,
    black
};
enum class UIImageSymbolScale { unspecified, small, medium, large };

// How a symbol image is sized and stroked. A point size of 0 means the default (17, the body
// text size); the image is as tall as a line of text at that size.
struct UIImageSymbolConfiguration {
    CGFloat pointSize = 0;
    UIImageSymbolWeight weight = UIImageSymbolWeight::unspecified;
    UIImageSymbolScale scale = UIImageSymbolScale::unspecified;

    friend bool operator==(const UIImageSymbolConfiguration&, const UIImageSymbolConfiguration&) = default;
};

}  // namespace ui

template <>
struct std::hash<ui::UIImageSymbolConfiguration> {
    std::size_t operator()(const ui::UIImageSymbolConfiguration& c) const noexcept {
        return std::hash<double>{}(c.pointSize) ^ (std::size_t(c.weight) << 8) ^ (std::size_t(c.scale) << 16);
    }
};
