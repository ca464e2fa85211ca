/*
 * Turns theme colours into dynamic colours whose light and dark values are equal, so the
 * appearance cannot alter them.
 */
#include "Presentation/UserStories/28.ActionSheet/Views/ActionSheetColors.hpp"

#include <algorithm>

namespace zova::actionsheetcolors {

ui::UIColor fixed(const ui::UIColor& role) {
    const ui::UIColor color = Palette::fixed(role);
    return ui::UIColor::dynamic(color, color);
}

ui::UIColor lowered(const ui::UIColor& color) {
    ui::CGFloat r, g, b, a;
    color.getRed(&r, &g, &b, &a);
    // 0.5 becomes 0.475, while an extended-range 1.2 drops to 1.175 and is capped at 1.
    auto lower = [](ui::CGFloat c) { return std::min<ui::CGFloat>(c - 0.025, 1); };
    const ui::UIColor pressed(lower(r), lower(g), lower(b), a);
    return ui::UIColor::dynamic(pressed, pressed);
}

}  // namespace zova::actionsheetcolors
