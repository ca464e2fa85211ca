#pragma once

#include "Core/Theme/PaletteColor.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// The UI kit's names for the theme's fixed palette entries: what each colour is for in the
// kit's views. The values live in the theme's palette only; each gives the same value in every
// appearance (the app always draws dark).
struct KitColors {
    static ui::UIColor of(PaletteColor entry) { return ThemeManager::color(entry); }

    static ui::UIColor text() { return of(PaletteColor::hexF1F1F1); }       // titles and body text
    static ui::UIColor accent() { return of(PaletteColor::hex5957E4); }     // buttons, progress
    static ui::UIColor tint() { return of(PaletteColor::hex8381F6); }       // icons and controls in rows
    static ui::UIColor muted() { return of(PaletteColor::hex5A658E); }      // secondary text, link buttons
    static ui::UIColor separator() { return of(PaletteColor::hex3D4088); }  // row separators
    static ui::UIColor rowBackground() { return of(PaletteColor::hex292B5C); }  // a list row at rest
    static ui::UIColor rowPressed() { return of(PaletteColor::hex34336D); }     // a list row under a finger
    static ui::UIColor tag() { return of(PaletteColor::hex5699B2); }            // outlined tags, switches
    static ui::UIColor warning() { return of(PaletteColor::hexF69443); }        // habit tags
    static ui::UIColor red() { return of(PaletteColor::hexFF383C); }            // "@@" highlights
    static ui::UIColor star() { return of(PaletteColor::hexFFB744); }           // rating stars
    static ui::UIColor screenBackground() { return of(PaletteColor::hex172042); }  // screens, shadow fill
    static ui::UIColor storyTint() { return of(PaletteColor::hex1F1E47); }  // over a story's blurred picture
    static ui::UIColor white() { return of(PaletteColor::hexFFFFFF); }
    static ui::UIColor darkText() { return of(PaletteColor::hex333333); }  // text on white buttons
    static ui::UIColor link() { return of(PaletteColor::hex7581B0); }      // links in small print
    static ui::UIColor selectorMarker() { return of(PaletteColor::hex454884); }
    static ui::UIColor selectorText() { return of(PaletteColor::hex747E9D); }
    static ui::UIColor closeButton() { return of(PaletteColor::hexAAAAAAAlpha75); }
    static ui::UIColor imagePlaceholder() { return of(PaletteColor::hex5A658EAlpha15); }
    static ui::UIColor whiteFill() { return of(PaletteColor::whiteAlpha10); }
    static ui::UIColor blackFill() { return ThemeManager::blackAlpha08Color(); }
    static ui::UIColor calendarBackground() { return of(PaletteColor::hex151D3B); }  // under a month grid
    static ui::UIColor calendarLine() { return of(PaletteColor::hex202D5E); }        // a month grid's edges
    static ui::UIColor timelineInactive() { return of(PaletteColor::hex3A3966); }    // a history line at rest
    static ui::UIColor rangeBand() { return of(PaletteColor::hex5699B2Alpha30); }    // a run of listened days
};

}  // namespace zova
