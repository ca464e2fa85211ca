#pragma once

#include "ui/UIColor.hpp"

namespace zova {

// The app's stack and splash background and the navigation bar tint: the theme's palette
// entries 172042 and F1F1F1, the same in every appearance.
ui::UIColor stackBackgroundColor();
ui::UIColor navigationBarTintColor();

}  // namespace zova
