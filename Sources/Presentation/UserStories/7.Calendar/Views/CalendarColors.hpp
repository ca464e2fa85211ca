#pragma once

#include "Core/Theme/PaletteColor.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// What each of the theme's palette entries is for on the calendar screen (the same in every
// appearance: the app always draws dark).
struct CalendarColors {
    static ui::UIColor of(PaletteColor entry) { return ThemeManager::color(entry); }

    static ui::UIColor screen() { return of(PaletteColor::hex172042); }           // screen, picture wells
    static ui::UIColor monthBackground() { return of(PaletteColor::hex151D3B); }  // under the month grid
    static ui::UIColor monthLine() { return of(PaletteColor::hex202D5E); }    // grid's top and bottom lines
    static ui::UIColor text() { return of(PaletteColor::hexF1F1F1); }         // past days, titles
    static ui::UIColor muted() { return of(PaletteColor::hex5A658E); }        // future days, empty state
    static ui::UIColor active() { return of(PaletteColor::hex5699B2); }       // listened ring, timeline
    static ui::UIColor inactive() { return of(PaletteColor::hex3A3966); }     // timeline without listening
    static ui::UIColor band() { return of(PaletteColor::hex5699B2Alpha30); }  // runs of listened days
    static ui::UIColor loadingImage() {
        return of(PaletteColor::hex5A658EAlpha15);
    }  // picture while it loads
};

}  // namespace zova
