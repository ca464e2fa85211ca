#pragma once

#include <optional>

#include "foundation/Data.hpp"
#include "ui/CGGeometry.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// The two pictures of a story as the story app takes them: the card as a sticker with rounded
// corners, and a background that fills the story's canvas with the app's watermark over it.
namespace StoryImages {

// The story's canvas, in points (drawn at the screen's scale).
inline constexpr ui::CGSize canvasSize{720, 1280};
// The sticker's corners: a twelfth of its shorter side.
inline constexpr ui::CGFloat stickerCornerDivisor = 12;

ui::CGFloat stickerCornerRadius(ui::CGSize size);
// The sticker at its own size and scale, clipped to its rounded rectangle.
ui::UIImage roundedSticker(const ui::UIImage& sticker);
// The background scaled by the larger of the canvas-to-image ratios and centred, the overflow
// cropped, with the watermark over it; none for an image without area.
std::optional<ui::UIImage> background(const ui::UIImage& image, const std::optional<ui::UIImage>& watermark);
// PNG, or JPEG of the best quality when PNG fails; none when both fail.
std::optional<foundation::Data> encoded(const ui::UIImage& image);

}  // namespace StoryImages

}  // namespace zova
