#pragma once

#include "ui/UIColor.hpp"

namespace zova {

// UIColor(dynamic:): makes sure the theme manager exists, then wraps `provider` (traits to
// colour) in a dynamic colour that asks it whenever the appearance changes.
ui::UIColor dynamicColor(ui::UIColor::Provider provider);

}  // namespace zova
