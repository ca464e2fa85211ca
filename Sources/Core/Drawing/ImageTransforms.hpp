#pragma once

#include <optional>

#include "ui/CGFloat.hpp"
#include "ui/CGSize.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// Image operations used by the shared icons and sharing. Each returns a new image drawn in a
// transparent offscreen context and leaves the receiver unchanged.

// UIImage.rotated(by:): turned about its centre by `radians`; the canvas is the rotated
// bounding box with each side rounded down to whole points, at the receiver's scale.
ui::UIImage rotated(const ui::UIImage& image, ui::CGFloat radians);

// UIImage.aspectFilled(to:): scaled to cover `size` completely, centred, overflow cropped;
// drawn at the screen's scale. Nothing when no image can be made (an empty size).
std::optional<ui::UIImage> aspectFilled(const ui::UIImage& image, ui::CGSize size);

// UIImage.withBottomWatermark(_:): the receiver with `overlay` on top in screen blend mode,
// 65 points high and (longer ÷ shorter side) × 65 wide, centred, its bottom 180 points above
// the receiver's bottom edge. An overlay without area is left out.
ui::UIImage withBottomWatermark(const ui::UIImage& image, const ui::UIImage& overlay);

}  // namespace zova
