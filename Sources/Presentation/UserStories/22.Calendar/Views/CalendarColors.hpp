#pragma once

#include "Core/Theme/Palette.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// What the kit's colours are for on the calendar screen (the same in every appearance: the app
// always draws dark).
struct CalendarColors {
    static ui::UIColor screen() { return Palette::screenBackground(); }             // screen, picture wells
    static ui::UIColor monthBackground() { return Palette::calendarBackground(); }  // under the month grid
    static ui::UIColor monthLine() { return Palette::calendarLine(); }         // grid's top and bottom lines
    static ui::UIColor text() { return Palette::text(); }                      // past days, titles
    static ui::UIColor muted() { return Palette::muted(); }                    // future days, empty state
    static ui::UIColor active() { return Palette::tag(); }                     // listened ring, timeline
    static ui::UIColor inactive() { return Palette::timelineInactive(); }      // timeline without listening
    static ui::UIColor band() { return Palette::rangeBand(); }                 // runs of listened days
    static ui::UIColor loadingImage() { return Palette::imagePlaceholder(); }  // picture while it loads
};

}  // namespace zova
