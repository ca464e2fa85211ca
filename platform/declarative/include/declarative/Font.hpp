/*
 * Wraps a ui::UIFont as a value: a static function or an existing UIFont gives the starting font,
 * and each modifier returns a new Font around an adjusted one, leaving the original as it was, so
 * calls can be chained.
 */
#pragma once

#include "declarative/Geometry.hpp"
#include "ui/UIFont.hpp"

namespace declarative {

// A font for text, by text style or by size, weight and design.
class Font {
public:
    using Weight = ui::UIFontWeight;
    using Design = ui::UIFontDesign;

    static Font system(CGFloat size, Weight weight = Weight::regular, Design design = Design::defaultDesign);
    static Font largeTitle();
    static Font title();
    static Font title2();
    static Font title3();
    static Font headline();
    static Font subheadline();
    static Font body();
    static Font callout();
    static Font footnote();
    static Font caption();
    static Font caption2();
    // Font(uiFont)
    explicit Font(ui::UIFont font) : font_(std::move(font)) {}

    // Goes through weight(), so both ways of asking for bold give the same font.
    Font bold() const { return weight(Weight::bold); }
    Font weight(Weight weight) const { return Font(font_.withWeight(weight)); }
    Font italic() const { return Font(font_.withItalic(true)); }
    Font monospacedDigit() const { return Font(font_.withMonospacedDigits(true)); }

    const ui::UIFont& uiFont() const { return font_; }
    friend bool operator==(const Font&, const Font&) = default;

private:
    // The only state, so two Fonts are equal exactly when these are.
    ui::UIFont font_;
};

}  // namespace declarative
