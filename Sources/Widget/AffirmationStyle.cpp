/*
 * Decides the look of the affirmation for each widget family and colour scheme. familyStyle picks
 * a text style, a bottom inset and a mascot name, and FamilyStyle::font turns the text style into
 * a font only when asked. A style therefore stays a set of plain values that can be compared.
 * Colours depend on the scheme alone, not on the family.
 */
#include "Widget/AffirmationStyle.hpp"

namespace zova::widget {
namespace {

// The deep night blue of the dark widget (0x16, 0x16, 0x22), at half strength.
constexpr double kNightBlueRed = 22.0 / 255;
constexpr double kNightBlueGreen = 22.0 / 255;
constexpr double kNightBlueBlue = 34.0 / 255;
constexpr double kNightBlueOpacity = 0.5;
constexpr double kTextOpacity = 0.9;

}  // namespace

declarative::Font FamilyStyle::font() const {
    switch (textStyle) {
        case TextStyle::headline:
            return declarative::Font::headline().bold();
        case TextStyle::title3:
            return declarative::Font::title3().bold();
        case TextStyle::title2:
            return declarative::Font::title2().bold();
    }
    // Reached only by a value outside the enumerators; it gives the same font as the default text
    // style.
    return declarative::Font::title2().bold();
}

FamilyStyle familyStyle(widgets::WidgetFamily family) {
    using enum widgets::WidgetFamily;
    using Style = FamilyStyle::TextStyle;
    // The values fill text style, bottom inset and mascot in that order. The medium and
    // rectangular families share one style.
    switch (family) {
        case systemSmall:
            return {Style::headline, 36, "mascot_small"};
        case systemMedium:
            return {Style::title3, 34, "mascot_long"};
        case accessoryRectangular:
            return {Style::title3, 34, "mascot_long"};
        case systemLarge:
        case systemExtraLarge:
        default:
            return {Style::title2, 46, "mascot"};
    }
}

declarative::Color AffirmationPalette::containerBackground(declarative::ColorScheme scheme) {
    if (scheme == declarative::ColorScheme::dark)
        return declarative::Color(kNightBlueRed, kNightBlueGreen, kNightBlueBlue).opacity(kNightBlueOpacity);
    return declarative::Color::clear();
}

// Both schemes use the same 0.9 opacity, so a little of the background shows through the text.
declarative::Color AffirmationPalette::text(declarative::ColorScheme scheme) {
    if (scheme == declarative::ColorScheme::dark) return declarative::Color::white().opacity(kTextOpacity);
    return declarative::Color::black().opacity(kTextOpacity);
}

}  // namespace zova::widget
