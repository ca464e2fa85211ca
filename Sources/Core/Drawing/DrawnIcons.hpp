#pragma once

#include "ui/CGFloat.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// Icons drawn in code, on a square canvas of `side` points at the screen's scale.

// UIImage.closeIcon(color:side:): a cross of two bars along the diagonals with rounded tips.
ui::UIImage closeIcon(const ui::UIColor& color, ui::CGFloat side);

// UIImage.backChevronIcon(color:side:): a left-pointing chevron stroked 2 points wide.
ui::UIImage backChevronIcon(const ui::UIColor& color, ui::CGFloat side);

}  // namespace zova
