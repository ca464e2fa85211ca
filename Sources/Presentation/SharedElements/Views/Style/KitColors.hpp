#pragma once

#include <string_view>

#include "ui/UIColor.hpp"

namespace zova {

// The fixed colours of the UI kit: each is a dynamic colour that gives the same value in every
// appearance (the app always draws dark).
struct KitColors {
    static ui::UIColor fixed(std::string_view hex, ui::CGFloat alpha = 1);

    static ui::UIColor text() { return fixed("F1F1F1"); }              // titles and body text
    static ui::UIColor accent() { return fixed("5957E4"); }            // buttons, progress
    static ui::UIColor tint() { return fixed("8381F6"); }              // icons and controls in rows
    static ui::UIColor muted() { return fixed("5A658E"); }             // secondary text, link buttons
    static ui::UIColor separator() { return fixed("3D4088"); }         // row separators
    static ui::UIColor rowBackground() { return fixed("292B5C"); }     // a list row at rest
    static ui::UIColor rowPressed() { return fixed("34336D"); }        // a list row under a finger
    static ui::UIColor tag() { return fixed("5699B2"); }               // outlined tags, switches
    static ui::UIColor warning() { return fixed("F69443"); }           // habit tags
    static ui::UIColor red() { return fixed("FF383C"); }               // "@@" highlights
    static ui::UIColor star() { return fixed("FFB744"); }              // rating stars
    static ui::UIColor screenBackground() { return fixed("172042"); }  // screens, shadow fill
    static ui::UIColor selectorMarker() { return fixed("454884"); }
    static ui::UIColor selectorText() { return fixed("747E9D"); }
    static ui::UIColor closeButton() { return fixed("AAAAAA", 0.75); }
    static ui::UIColor imagePlaceholder() { return fixed("5A658E", 0.15); }
    static ui::UIColor whiteFill() { return ui::UIColor::white().withAlphaComponent(0.1); }
    static ui::UIColor blackFill() { return ui::UIColor::black().withAlphaComponent(0.08); }
};

}  // namespace zova
