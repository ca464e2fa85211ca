/*
 * Draws and encodes a story's two pictures using only their arguments, with no shared state.
 */
#include "Presentation/UserStories/16.Share/Presenter/StoryImages.hpp"

#include <algorithm>

#include "Core/Drawing/ImageTransforms.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace zova::StoryImages {

// A 600 by 360 sticker gets corners of 360 / 12 = 30 points.
ui::CGFloat stickerCornerRadius(ui::CGSize size) {
    return std::min(size.width, size.height) / stickerCornerDivisor;
}

ui::UIImage roundedSticker(const ui::UIImage& sticker) {
    const auto size = sticker.size();
    ui::UIGraphicsImageRendererFormat format;
    format.scale = sticker.scale();
    // Keeps the area outside the rounded corners transparent.
    format.opaque = false;
    return ui::UIGraphicsImageRenderer(size, format).image([&](ui::UIGraphicsImageRendererContext& context) {
        auto& cg = context.cgContext();
        const ui::CGRect bounds{{0, 0}, size};
        cg.addPath(ui::UIBezierPath::roundedRect(bounds, stickerCornerRadius(size)).cgPath());
        // The clip must precede the draw, as it affects only later drawing.
        cg.clip();
        sticker.draw(cg, bounds);
    });
}

std::optional<ui::UIImage> background(const ui::UIImage& image, const std::optional<ui::UIImage>& watermark) {
    auto filled = aspectFilled(image, canvasSize);
    if (!filled || !watermark) return filled;
    return withBottomWatermark(*filled, *watermark);
}

std::optional<foundation::Data> encoded(const ui::UIImage& image) {
    // PNG comes first because JPEG has no alpha and would lose the sticker's transparent corners.
    if (auto png = image.pngData()) return png;
    return image.jpegData(1.0);
}

}  // namespace zova::StoryImages
