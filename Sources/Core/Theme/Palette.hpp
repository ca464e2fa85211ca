#pragma once

#include <cstddef>

#include "ui/CGFloat.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// The app's fixed colours by role: what each colour is for on the screens. Screens and views
// name their colours here and nowhere else; the values live in the theme manager's palette.
// Each role is the palette entry's shared dynamic colour and gives the same value in every
// appearance (the app always draws dark). `fixed` turns a role into a plain colour for the
// views that keep one (they compare colours by value).
struct Palette {
    // The role's value as a plain, non-dynamic colour.
    static ui::UIColor fixed(const ui::UIColor& role);

    // Text and controls.
    static ui::UIColor text();             // titles and body text
    static ui::UIColor accent();           // buttons, progress
    static ui::UIColor accentTrack();      // the unfilled part of an accent progress bar
    static ui::UIColor tint();             // icons and controls in rows; the tab bar's tint
    static ui::UIColor muted();            // secondary text, link buttons
    static ui::UIColor link();             // links in small print and card subtitles
    static ui::UIColor darkText();         // text on white buttons
    static ui::UIColor placeholderText();  // the hint in an empty text field
    static ui::UIColor white();
    static ui::UIColor darkMark();          // a template mark drawn on a white button
    static ui::UIColor tag();               // outlined tags, switches
    static ui::UIColor warning();           // habit tags
    static ui::UIColor red();               // "@@" highlights, new-content marks
    static ui::UIColor star();              // rating stars
    static ui::UIColor pressedHighlight();  // a light element under a finger
    static ui::UIColor closeButton();
    static ui::UIColor disabledBorder();  // the outline of a switched-off field, before its alpha
    static ui::UIColor selectorMarker();
    static ui::UIColor selectorText();

    // Surfaces.
    static ui::UIColor screenBackground();       // screens, stacks, the splash, shadow fill
    static ui::UIColor screenBackgroundClear();  // the screen background fully transparent
    static ui::UIColor storyTint();              // over a story's blurred picture
    static ui::UIColor rowBackground();          // a list row or card at rest
    static ui::UIColor rowPressed();             // a list row under a finger; a secondary button
    static ui::UIColor separator();              // row separators
    static ui::UIColor listSeparator();          // a settings list's separators, before their alpha
    static ui::UIColor divider();                // thin lines and handles on dark surfaces
    static ui::UIColor hairline();               // the faint line between sheet rows
    static ui::UIColor imagePlaceholder();       // behind a picture still loading; a track ring
    static ui::UIColor portraitPlaceholder();    // behind a narrator's portrait still loading
    static ui::UIColor progressCard();           // the progress overlay's card
    static ui::UIColor breathingBackground();    // the player's breathing exercise
    static ui::UIColor whiteFill();
    static ui::UIColor blackFill();
    static ui::UIColor faintBorder();   // the outline of a light text box
    static ui::UIColor rowHighlight();  // a stack row under a finger

    // Page indicators: the shown page's dot and the others.
    static ui::UIColor pageIndicatorCurrent();
    static ui::UIColor pageIndicator();

    // Gradients.
    static ui::UIColor headerGradientStart();  // the home screen's purple header, top
    static ui::UIColor headerGradientEnd();    // … and bottom
    static ui::UIColor personalisationGlow();  // the personalisation screen's glow at the top
    static ui::UIColor sleepGradientTop();     // the sleep page's night sky, top
    static ui::UIColor sleepGradientBottom();  // … and bottom

    // The onboarding answers' backgrounds, from the first (lightest) answer on; answers past the
    // last share the darkest.
    static ui::UIColor onboardingAnswer(std::size_t index);

    // The calendar.
    static ui::UIColor calendarBackground();  // under a month grid
    static ui::UIColor calendarLine();        // a month grid's edges
    static ui::UIColor timelineInactive();    // a history line at rest
    static ui::UIColor rangeBand();           // a run of listened days

    // The action sheet: its card, buttons, the header over a slider or picker row, secondary
    // text and the accent of its controls.
    static ui::UIColor sheetBackground();
    static ui::UIColor sheetButton();
    static ui::UIColor sheetHeaderWithRow();
    static ui::UIColor sheetSecondaryText();
    static ui::UIColor sheetAccent();
};

}  // namespace zova
