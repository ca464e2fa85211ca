#pragma once

#include <vector>

#include "ui/CGFloat.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIFontDesign.hpp"
#include "ui/UIFontTextStyle.hpp"
#include "ui/UIFontWeight.hpp"

namespace zova {

// The app's type by role: the system font of the default design at the app's fixed sizes.
// Screens and views take their fonts from here, beside the palette's colours; declarative views
// take the same roles from TextFonts (Core/Theme/TextFonts.hpp). Nothing outside the theme calls
// the platform's font constructors.
struct Fonts {
    using Weight = ui::UIFontWeight;

    // A weight the caller passes on (a statistic's value and its label, the account card's lines).
    static ui::UIFont weighted(ui::CGFloat size, Weight weight) {
        return ui::UIFont::systemFont(size, weight);
    }
    static ui::UIFont regular(ui::CGFloat size) { return weighted(size, Weight::regular); }
    static ui::UIFont medium(ui::CGFloat size) { return weighted(size, Weight::medium); }
    static ui::UIFont semibold(ui::CGFloat size) { return weighted(size, Weight::semibold); }
    static ui::UIFont bold(ui::CGFloat size) { return weighted(size, Weight::bold); }
    static ui::UIFont heavy(ui::CGFloat size) { return weighted(size, Weight::heavy); }
    // The rounded design, for symbols beside short labels.
    static ui::UIFont rounded(ui::CGFloat size) {
        return regular(size).withDesign(ui::UIFontDesign::rounded);
    }
    // The monospaced design, for code in articles.
    static ui::UIFont monospaced(ui::CGFloat size, Weight weight = Weight::regular) {
        return weighted(size, weight).withDesign(ui::UIFontDesign::monospaced);
    }
    // Tabular digits, so a changing number keeps its width.
    static ui::UIFont monospacedDigits(ui::CGFloat size, Weight weight = Weight::regular) {
        return ui::UIFont::monospacedDigitSystemFont(size, weight);
    }

    // The platform's text styles at the default content size.
    static ui::UIFont body() { return ui::UIFont::preferredFont(ui::UIFontTextStyle::body); }
    static ui::UIFont headline() { return ui::UIFont::preferredFont(ui::UIFontTextStyle::headline); }
    static ui::UIFont subheadline() { return ui::UIFont::preferredFont(ui::UIFontTextStyle::subheadline); }
    static ui::UIFont footnote() { return ui::UIFont::preferredFont(ui::UIFontTextStyle::footnote); }

    static ui::UIFont largeTitle() { return bold(25); }
    static ui::UIFont normalTitle() { return bold(22); }
    static ui::UIFont smallTitle() { return bold(15); }
    static ui::UIFont largeSubtitle() { return regular(17); }
    static ui::UIFont verySmallSubtitle() { return regular(12); }
    static ui::UIFont normalSubtitle() { return regular(15); }
    // The large heavy title a set's or an article's screen opens with.
    static ui::UIFont displayTitle() { return heavy(32); }

    // Every role with a size of its own above: the type most screens are set in.
    static std::vector<ui::UIFont> roles() {
        return {body(),           headline(),          subheadline(), footnote(),
                largeTitle(),     normalTitle(),       smallTitle(),  largeSubtitle(),
                normalSubtitle(), verySmallSubtitle(), displayTitle()};
    }
};

}  // namespace zova
