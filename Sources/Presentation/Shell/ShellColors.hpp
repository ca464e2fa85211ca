#pragma once

#include "ui/UIColor.hpp"

namespace zova {

// The app's stack and splash background (hex 172042) and the navigation bar tint (F1F1F1),
// the same in every appearance.
ui::UIColor stackBackgroundColor();
ui::UIColor navigationBarTintColor();

}  // namespace zova
