#pragma once

#include "ui/UIWindow.hpp"

namespace ui::detail {

// Raises and lowers the simulated keyboard as text inputs gain and lose the first-responder
// role, posting the keyboard notifications. `window` is the new input's (null: none, the
// keyboard then takes the simulated phone's screen).
void keyboardFocusMoved(const UIWindow* window);
void keyboardFocusLost();

}  // namespace ui::detail
