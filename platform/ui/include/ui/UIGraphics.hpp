#pragma once

#include "ui/CGContext.hpp"

namespace ui {

// The current context of this thread: what UIBezierPath::fill, UIImage::draw and string
// drawing paint into. Image renderers and the views' draw pass push theirs.
CGContext* UIGraphicsGetCurrentContext();
void UIGraphicsPushContext(CGContext& context);
void UIGraphicsPopContext();

}  // namespace ui
