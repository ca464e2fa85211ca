/*
 * Runs a caller's drawing code against a fresh bitmap context and returns the result as an image
 * or as encoded data. The context is also made current for the length of the callback, so drawing
 * code that asks for the current context reaches it. The default scale is shared by the whole
 * process.
 */
#include "ui/UIGraphicsImageRenderer.hpp"

#include <atomic>
#include <cmath>

#include "ImageCodecs.hpp"
#include "ui/UIGraphics.hpp"

namespace ui {
namespace {

std::atomic<CGFloat>& defaultScaleValue() {
    static std::atomic<CGFloat> scale{3};
    return scale;
}

}  // namespace

CGFloat UIGraphicsImageRendererFormat::defaultScale() { return defaultScaleValue().load(); }

void UIGraphicsImageRendererFormat::setDefaultScale(CGFloat scale) {
    // Bad values are ignored and the previous scale stays, so readers can count on a finite,
    // positive number.
    if (scale > 0 && std::isfinite(scale)) defaultScaleValue().store(scale);
}

UIImage UIGraphicsImageRendererContext::currentImage() const {
    auto image = context_.makeImage();
    if (!image) return UIImage();
    // No size is given, so it follows from the pixels: 21 pixels at scale 2 report 10.5 points,
    // where the finished image keeps the bounds' size.
    return UIImage(*image, context_.scale());
}

UIGraphicsImageRenderer::UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format)
    : bounds_({0, 0}, size), format_(format) {}

UIGraphicsImageRenderer::UIGraphicsImageRenderer(const CGRect& bounds, UIGraphicsImageRendererFormat format)
    : bounds_(bounds), format_(format) {}

UIImage UIGraphicsImageRenderer::image(const Actions& actions) const {
    // An unusable scale in the format becomes 1 here, not the shared default.
    CGFloat scale = format_.scale > 0 && std::isfinite(format_.scale) ? format_.scale : 1;
    const CGRect bounds = bounds_.standardized();
    if (bounds.isNull() || !(bounds.width() > 0) || !(bounds.height() > 0) ||
        !std::isfinite(bounds.width()) || !std::isfinite(bounds.height()))
        return UIImage();
    // Whole pixels (a size a hair over a pixel boundary from rounding does not add a pixel); an
    // image larger than the pixel budget is drawn at a lower scale: the same size in points, fewer
    // pixels.
    const auto pixels = fitPixelBudget(bounds.width() * scale, bounds.height() * scale);
    if (!pixels) return UIImage();
    // Fewer pixels than the full count means the budget cut in. The smaller ratio keeps the
    // drawing inside both sides: 4000 by 2000 points fitted to 2000 by 1000 pixels give 0.5.
    if (pixels->width < std::ceil(bounds.width() * scale - 1e-6) ||
        pixels->height < std::ceil(bounds.height() * scale - 1e-6))
        scale = std::min(double(pixels->width) / bounds.width(), double(pixels->height) / bounds.height());
    auto context = CGContext::bitmap(pixels->width, pixels->height, scale);
    if (!context) return UIImage();
    if (format_.opaque) {
        context->setFillColor(CGColor::black());
        context->fill({0, 0, bounds.width(), bounds.height()});
    }
    // Moves the bounds' origin to the bitmap's corner, so with bounds at (10, 20) that point lands
    // at (0, 0). The opaque fill above relies on running before this.
    context->translateBy(-bounds.minX(), -bounds.minY());
    {
        UIGraphicsImageRendererContext rendererContext(*context, format_);
        UIGraphicsPushContext(*context);
        // A destructor does the pop so that it happens even if the actions throw, and before the
        // context is moved from below.
        struct Pop {
            ~Pop() { UIGraphicsPopContext(); }
        } pop;
        actions(rendererContext);
    }
    // The bitmap was made for this image alone: it becomes the image without a copy.
    auto bitmap = std::move(*context).takeImage();
    if (!bitmap) return UIImage();
    return UIImage(*bitmap, scale, {bounds.width(), bounds.height()});
}

std::optional<foundation::Data> UIGraphicsImageRenderer::pngData(const Actions& actions) const {
    // Bounds that give an empty image end as no data, because the encoding finds no bitmap.
    return image(actions).pngData();
}

std::optional<foundation::Data> UIGraphicsImageRenderer::jpegData(CGFloat compressionQuality,
                                                                  const Actions& actions) const {
    return image(actions).jpegData(compressionQuality);
}

}  // namespace ui
