/*
 * Makes new images by drawing existing ones into an offscreen renderer. Each function works out
 * its geometry in points first and then draws in the renderer's callback. Rotation and watermark
 * keep the source image's scale, while the aspect fill uses the renderer's default one.
 */
#include "Core/Drawing/ImageTransforms.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CGContext.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace zova {
namespace {

// Not opaque, so that areas the drawing leaves uncovered, such as the corners around a rotated
// image, stay transparent.
ui::UIGraphicsImageRendererFormat formatWithScale(ui::CGFloat scale) {
    ui::UIGraphicsImageRendererFormat format;
    format.scale = scale;
    format.opaque = false;
    return format;
}

}  // namespace

ui::UIImage rotated(const ui::UIImage& image, ui::CGFloat radians) {
    const ui::CGSize size = image.size();
    // The box is used for its size alone: 100 × 50 turned by a quarter becomes 50 × 100.
    const ui::CGRect box =
        ui::CGRect(0, 0, size.width, size.height).applying(ui::CGAffineTransform::rotation(radians));
    // A hair below a whole number from floating-point error still counts as that number.
    const ui::CGSize canvas{std::floor(box.width() + 1e-9), std::floor(box.height() + 1e-9)};
    const ui::UIImage original = image.withRenderingMode(image.renderingMode());
    return ui::UIGraphicsImageRenderer(canvas, formatWithScale(image.scale()))
        .image([&](ui::UIGraphicsImageRendererContext& context) {
            ui::CGContext& cg = context.cgContext();
            // The order matters: the origin goes to the canvas centre first, then the axes turn,
            // and the image is drawn centred on that origin. Turning first would swing the image
            // about the canvas corner.
            cg.translateBy(canvas.width / 2, canvas.height / 2);
            cg.rotate(radians);
            original.draw(cg, {-size.width / 2, -size.height / 2, size.width, size.height});
        });
}

std::optional<ui::UIImage> aspectFilled(const ui::UIImage& image, ui::CGSize size) {
    const ui::CGSize own = image.size();
    // Guards the divisions below against an image without area.
    if (own.width <= 0 || own.height <= 0) return std::nullopt;
    // The larger ratio covers both sides; the smaller would leave bars. For 200 × 100 into 100 ×
    // 100 the ratios are 0.5 and 1, so the image is drawn 200 × 100 at x = −50 and loses 50 points
    // on the left and right.
    const ui::CGFloat factor = std::max(size.width / own.width, size.height / own.height);
    const ui::CGSize drawn{own.width * factor, own.height * factor};
    const ui::CGPoint origin{(size.width - drawn.width) / 2, (size.height - drawn.height) / 2};
    ui::UIImage result =
        ui::UIGraphicsImageRenderer(size, formatWithScale(ui::UIGraphicsImageRendererFormat::defaultScale()))
            .image([&](ui::UIGraphicsImageRendererContext& context) {
                image.draw(context.cgContext(), {origin, drawn});
            });
    if (result.isEmpty()) return std::nullopt;
    return result;
}

ui::UIImage withBottomWatermark(const ui::UIImage& image, const ui::UIImage& overlay) {
    const ui::CGSize size = image.size();
    const ui::CGSize overlaySize = overlay.size();
    const ui::CGFloat shorter = std::min(overlaySize.width, overlaySize.height);
    const ui::CGFloat longer = std::max(overlaySize.width, overlaySize.height);
    constexpr ui::CGFloat height = 65;
    constexpr ui::CGFloat bottomMargin = 180;
    return ui::UIGraphicsImageRenderer(size, formatWithScale(image.scale()))
        .image([&](ui::UIGraphicsImageRendererContext& context) {
            ui::CGContext& cg = context.cgContext();
            image.draw(cg, {0, 0, size.width, size.height});
            // The base image is already drawn, so the result is a plain copy of it; the division
            // below needs a shorter side above zero.
            if (shorter <= 0) return;
            // An overlay of 120 × 40 becomes 195 × 65. On a 390 × 844 image it sits at x = 97.5, y
            // = 599. On an image less than 245 points high, y is negative and the overlay's top is
            // cut off.
            const ui::CGFloat width = longer / shorter * height;
            auto saved = cg.savedGState();
            cg.setBlendMode(ui::CGBlendMode::screen);
            cg.setAlpha(1);
            overlay.draw(cg, {(size.width - width) / 2, size.height - height - bottomMargin, width, height});
        });
}

}  // namespace zova
