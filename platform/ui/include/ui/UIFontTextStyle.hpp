/*
 * Lists the text styles `UIFont::preferredFont` turns into a font.
 */
#pragma once

namespace ui {

enum class UIFontTextStyle {
    largeTitle,
    title1,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption1,
    caption2
};

}  // namespace ui
