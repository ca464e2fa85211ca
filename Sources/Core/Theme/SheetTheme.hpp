#pragma once

#include "ui/UIColor.hpp"

namespace zova {

// The look of the app's list sheets (the background-sounds sheet): a title, an optional slider
// row, rounded choice rows and a closing button on the dark stack background. Sizes in points.
struct SheetTheme {
    SheetTheme() = delete;

    static constexpr double sectionSpacing = 16;
    static constexpr double sidePadding = 20;
    static constexpr double cornerRadius = 14;
    static constexpr double iconSide = 24;

    static constexpr double titleFontSize = 20;
    static constexpr double titleTopPadding = 24;

    static constexpr double sliderSpacing = 12;
    // A disabled slider row is shown at this opacity.
    static constexpr double disabledOpacity = 0.4;

    static constexpr double rowSpacing = 8;
    static constexpr double rowHeight = 52;
    static constexpr double rowContentSpacing = 14;
    static constexpr double rowInnerPadding = 16;
    static constexpr double rowFontSize = 17;

    static constexpr double buttonHeight = 50;
    static constexpr double buttonFontSize = 17;
    static constexpr double bottomPadding = 12;

    // The sheet's background, the fill of a choice row and that of the closing button.
    static const ui::UIColor& backgroundColor();
    static const ui::UIColor& rowColor();
    static const ui::UIColor& buttonColor();
    // Titles, icons and the button's text.
    static const ui::UIColor& contentColor();
};

}  // namespace zova
