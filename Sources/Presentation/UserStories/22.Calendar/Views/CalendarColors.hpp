#pragma once

#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// What the kit's colours are for on the calendar screen (the same in every appearance: the app
// always draws dark).
struct CalendarColors {
    static ui::UIColor screen() { return KitColors::screenBackground(); }             // screen, picture wells
    static ui::UIColor monthBackground() { return KitColors::calendarBackground(); }  // under the month grid
    static ui::UIColor monthLine() { return KitColors::calendarLine(); }     // grid's top and bottom lines
    static ui::UIColor text() { return KitColors::text(); }                  // past days, titles
    static ui::UIColor muted() { return KitColors::muted(); }                // future days, empty state
    static ui::UIColor active() { return KitColors::tag(); }                 // listened ring, timeline
    static ui::UIColor inactive() { return KitColors::timelineInactive(); }  // timeline without listening
    static ui::UIColor band() { return KitColors::rangeBand(); }             // runs of listened days
    static ui::UIColor loadingImage() { return KitColors::imagePlaceholder(); }  // picture while it loads
};

}  // namespace zova
