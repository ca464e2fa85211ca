#pragma once

#include "ui/CGFloat.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// UIColor.blended(with:progress:): each component (1 − progress)·first + progress·second,
// read under the current trait collection. The page indicators fade dot colours with it.
ui::UIColor blended(const ui::UIColor& first, const ui::UIColor& second, ui::CGFloat progress);

}  // namespace zova
