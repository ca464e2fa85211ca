#pragma once

#include "ui/UIColor.hpp"

namespace zova {

// The colours of a catalogue card's cover marks: the coming-soon veil, the course progress
// bar, the status bubble and the novelty badges. One value in every appearance: the marks lie
// on the cover picture, not on the screen's background.
struct CardBadgeColors {
    static ui::UIColor comingSoonOverlay();     // 2038AA at 0.5
    static ui::UIColor progressTint();          // 00CC8F
    static ui::UIColor progressTrack();         // white at 0.3
    static ui::UIColor statusBackground();      // black at 0.4
    static ui::UIColor soonBackground();        // 5957E4
    static ui::UIColor redNewBackground();      // FF383C
    static ui::UIColor lightBadgeBackground();  // white (the date and the white new-mark)
    static ui::UIColor lightBadgeText();        // black
    static ui::UIColor darkBadgeText();         // white
    static ui::UIColor typeText();              // 5A658E
};

}  // namespace zova
