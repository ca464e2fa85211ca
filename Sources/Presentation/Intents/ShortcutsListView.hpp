#pragma once

#include <memory>

#include "declarative/Geometry.hpp"
#include "declarative/View.hpp"
#include "intents/AppIntent.hpp"

namespace zova {

// The shortcuts screen's content: the app's shortcuts as tips, in a fixed order, under
// "shortcuts_examples", and the link to the shortcuts page under "shortcuts_manageShortcuts".
struct ShortcutsListView {
    // The stack's padding on a phone and on any other device.
    static constexpr declarative::EdgeInsets phonePadding{32, 24, 48, 24};
    static constexpr declarative::EdgeInsets otherPadding{48, 80, 80, 80};
    static constexpr ui::CGFloat sectionSpacing = 40, rowSpacing = 16, titleSize = 15;

    static declarative::EdgeInsets padding();
    declarative::View body() const;
};

// One shortcut's tip: the platform's tip for its intent, always shown.
struct ShortcutRowView {
    std::shared_ptr<const intents::AppIntent> intent;
    declarative::View body() const;
};

}  // namespace zova
