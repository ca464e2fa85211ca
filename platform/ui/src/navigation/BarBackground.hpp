#pragma once

#include "ui/UIBarAppearance.hpp"
#include "ui/UIView.hpp"

namespace ui {

// Fills a bar's background view (blur, colour, image) and its hairline view from an appearance.
void applyBarBackground(UIView& background, UIView& shadow, const UIBarAppearance& appearance);

}  // namespace ui
