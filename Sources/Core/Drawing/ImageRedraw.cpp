/*
 * Draws an image into memory the caller provides and wraps the outcome as a new image.
 */
#include "Core/Drawing/ImageRedraw.hpp"

#include "ui/CGContext.hpp"

namespace zova {

std::optional<ui::CGImage> redrawn(std::uint8_t* buffer, const ui::CGImage& image, std::size_t bytesPerRow) {
    auto context = ui::CGContext::bitmap(buffer, image.width(), image.height(), bytesPerRow);
    if (!context) return std::nullopt;
    // Copy mode replaces what the buffer held, transparent pixels included; normal blending would
    // let old contents show through.
    context->setBlendMode(ui::CGBlendMode::copy);
    context->draw(image, {0, 0, double(image.width()), double(image.height())});
    return context->makeImage();
}

}  // namespace zova
