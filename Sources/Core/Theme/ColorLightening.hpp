#pragma once

#include <optional>

#include "ui/CGFloat.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// UIColor.lighter(by:): `percentage` / 100 added to each of red, green and blue, each capped
// at 1, alpha kept; a negative percentage darkens (the platform's colours hold no component
// below 0). Dynamic colours are read under the current traits. Nothing when the components
// cannot be read; callers then keep their plain colour.
std::optional<ui::UIColor> lighter(const ui::UIColor& color, ui::CGFloat percentage);

}  // namespace zova
