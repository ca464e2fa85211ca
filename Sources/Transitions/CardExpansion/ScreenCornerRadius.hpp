#pragma once

#include "ui/CGFloat.hpp"

namespace zova {

// The corner radius of the device's display, as the full-size card screen shows it: 56 points
// on a main screen wider than 400 points, else 40.
ui::CGFloat screenCornerRadius();
// The same rule for a screen `screenWidth` points wide.
ui::CGFloat screenCornerRadius(ui::CGFloat screenWidth);

}  // namespace zova
