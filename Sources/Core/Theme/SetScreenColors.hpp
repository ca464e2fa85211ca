#pragma once

#include "ui/UIColor.hpp"

namespace zova {

// The fixed colours of the meditation set screen: the ones that do not follow the screen's
// theme (the set rows' themed colours are `ThemeManager`'s roles). One value in every appearance.
struct SetScreenColors {
    static ui::UIColor comingSoonCoverTint();   // 2038AA at 0.5, over the cover of a set not out yet
    static ui::UIColor coverVeil();             // black at 0.15, over every cover
    static ui::UIColor playIconTint();          // 5A658E, the play mark of a row
    static ui::UIColor playButtonBackground();  // 5957E4
    static ui::UIColor disabledPlayButton();    // 666F91 at 0.5
    static ui::UIColor statsTileBackground();   // 292B5C
    static ui::UIColor statsTileText();         // F1F1F1
    static ui::UIColor statsTileIcon();         // 8381F6
    static ui::UIColor reviewIndicator();       // 00CC8F
    static ui::UIColor avatarPlaceholder();     // a light grey behind a narrator's portrait
    static ui::UIColor titleText();             // F1F1F1, the set's title over its cover
};

}  // namespace zova
