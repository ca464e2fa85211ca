/*
 * Turns the app's font table into fonts for declarative views. Each function asks Fonts for a
 * platform font and passes it through the private helper at the end, which wraps it. No size or
 * weight is decided here apart from the regular default of the two monospaced roles, so a change
 * to a role in Fonts reaches declarative views without an edit here.
 */
#pragma once

#include <utility>

#include "Core/Theme/Fonts.hpp"
#include "declarative/Font.hpp"

namespace zova {

// The font table's roles for declarative views: each is the role of the same name in Fonts
// (Core/Theme/Fonts.hpp), so both kinds of view draw one type.
struct TextFonts {
    using Weight = Fonts::Weight;

    // The weight is Fonts' own type under an alias, so it passes through without a conversion
    // table.
    static declarative::Font weighted(ui::CGFloat size, Weight weight) {
        return of(Fonts::weighted(size, weight));
    }
    static declarative::Font regular(ui::CGFloat size) { return of(Fonts::regular(size)); }
    static declarative::Font medium(ui::CGFloat size) { return of(Fonts::medium(size)); }
    static declarative::Font semibold(ui::CGFloat size) { return of(Fonts::semibold(size)); }
    static declarative::Font bold(ui::CGFloat size) { return of(Fonts::bold(size)); }
    static declarative::Font heavy(ui::CGFloat size) { return of(Fonts::heavy(size)); }
    static declarative::Font rounded(ui::CGFloat size) { return of(Fonts::rounded(size)); }
    static declarative::Font monospaced(ui::CGFloat size, Weight weight = Weight::regular) {
        return of(Fonts::monospaced(size, weight));
    }
    static declarative::Font monospacedDigits(ui::CGFloat size, Weight weight = Weight::regular) {
        return of(Fonts::monospacedDigits(size, weight));
    }

    static declarative::Font body() { return of(Fonts::body()); }
    static declarative::Font headline() { return of(Fonts::headline()); }
    static declarative::Font subheadline() { return of(Fonts::subheadline()); }
    static declarative::Font footnote() { return of(Fonts::footnote()); }

    static declarative::Font largeTitle() { return of(Fonts::largeTitle()); }
    static declarative::Font normalTitle() { return of(Fonts::normalTitle()); }
    static declarative::Font smallTitle() { return of(Fonts::smallTitle()); }
    static declarative::Font largeSubtitle() { return of(Fonts::largeSubtitle()); }
    static declarative::Font verySmallSubtitle() { return of(Fonts::verySmallSubtitle()); }
    static declarative::Font normalSubtitle() { return of(Fonts::normalSubtitle()); }

private:
    // Takes the font by value and moves it on, so the temporary returned by Fonts goes into the
    // wrapper without an extra copy.
    static declarative::Font of(ui::UIFont font) { return declarative::Font(std::move(font)); }
};

}  // namespace zova
