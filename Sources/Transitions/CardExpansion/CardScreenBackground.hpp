#pragma once

#include "ui/UIColor.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// Shows or hides the full-screen look of a screen that grows out of a card: its background and
// its navigation bar. While it is card-shaped only the cover may show, so the screen and the
// stack around it (which is what grows and shrinks) are clear and the bar is hidden; once full
// size, the screen takes `background` and the bar fades in.
void showCardScreenBackground(ui::UIViewController& screen, const ui::UIColor& background, bool shown);

}  // namespace zova
