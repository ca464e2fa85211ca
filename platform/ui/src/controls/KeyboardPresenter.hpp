#pragma once

#include "ui/UIView.hpp"

namespace ui::detail {

// Raises and lowers the simulated keyboard as text inputs gain and lose the first-responder
// role, posting the keyboard notifications.
void keyboardFocusMoved(const UIView* newInput);
void keyboardFocusLost();

}  // namespace ui::detail
