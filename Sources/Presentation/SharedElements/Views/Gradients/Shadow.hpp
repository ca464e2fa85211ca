#pragma once

#include <optional>

#include "ui/CALayer.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// A drop shadow for cards and buttons, with the app's two presets (built once, copied out).
struct Shadow {
    ui::CGFloat offsetX = 0;
    ui::CGFloat offsetY = 0;
    ui::CGFloat radius = 0;
    std::optional<ui::UIColor> color;
    ui::CGFloat opacity = 0;
    ui::UIColor fillColor = ui::UIColor::clear();

    static Shadow soft();
    static Shadow raised();

    // Puts the shadow on `layer`.
    void apply(ui::CALayer& layer) const;
};

}  // namespace zova
