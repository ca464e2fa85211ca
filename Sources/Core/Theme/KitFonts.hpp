#pragma once

#include "ui/UIFont.hpp"

namespace zova {

// The kit's type styles: the system font of the default design at the app's fixed sizes.
struct KitFonts {
    static ui::UIFont bold(ui::CGFloat size) { return ui::UIFont::systemFont(size, ui::UIFontWeight::bold); }
    static ui::UIFont regular(ui::CGFloat size) {
        return ui::UIFont::systemFont(size, ui::UIFontWeight::regular);
    }

    static ui::UIFont largeTitle() { return bold(25); }
    static ui::UIFont normalTitle() { return bold(22); }
    static ui::UIFont smallTitle() { return bold(15); }
    static ui::UIFont largeSubtitle() { return regular(17); }
    static ui::UIFont verySmallSubtitle() { return regular(12); }
    static ui::UIFont normalSubtitle() { return regular(15); }
};

}  // namespace zova
