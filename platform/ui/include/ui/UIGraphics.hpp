#pragma once

#include <optional>

#include "ui/CGContext.hpp"
#include "ui/CGSize.hpp"
#include "ui/UIImage.hpp"

namespace ui {

// The current context of this thread: what UIBezierPath::fill, UIImage::draw and string
// drawing paint into. Image renderers and the views' draw pass push theirs.
CGContext* UIGraphicsGetCurrentContext();
void UIGraphicsPushContext(CGContext& context);
void UIGraphicsPopContext();

// The older image-context calls: begin makes a bitmap of `size` points at `scale` (0: the
// default renderer scale) and makes it current; the image is what is drawn so far; end
// removes it. An empty size begins nothing (the image is then absent).
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
std::optional<UIImage> UIGraphicsGetImageFromCurrentImageContext();
void UIGraphicsEndImageContext();

}  // namespace ui
