/*
 * Shifts a colour's red, green and blue by one shared amount.
 */
#include "Core/Theme/ColorLightening.hpp"

#include <algorithm>

namespace zova {

std::optional<ui::UIColor> lighter(const ui::UIColor& color, ui::CGFloat percentage) {
    ui::CGFloat red = 0, green = 0, blue = 0, alpha = 0;
    if (!color.getRed(&red, &green, &blue, &alpha)) return std::nullopt;
    const ui::CGFloat delta = percentage / 100;
    // A percentage of 20 turns 0.5 into 0.7 and 0.9 into 1; just the upper end is capped here.
    auto shifted = [delta](ui::CGFloat component) { return std::min<ui::CGFloat>(component + delta, 1); };
    return ui::UIColor(shifted(red), shifted(green), shifted(blue), alpha);
}

}  // namespace zova
