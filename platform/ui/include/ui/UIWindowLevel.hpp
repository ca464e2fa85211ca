#pragma once

#include "ui/CGFloat.hpp"

namespace ui {

// Where a window stacks among the others: higher levels are in front.
using UIWindowLevel = CGFloat;

namespace windowLevel {
inline constexpr UIWindowLevel normal = 0;
inline constexpr UIWindowLevel statusBar = 1000;
inline constexpr UIWindowLevel alert = 2000;
}  // namespace windowLevel

}  // namespace ui
