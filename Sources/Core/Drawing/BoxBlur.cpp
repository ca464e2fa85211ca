/*
 * Blurs a copy of an image's pixels by repeated box convolution, then draws any tint over the
 * result in a bitmap context and makes the new image from that. An empty image, a failed pass or a
 * missing context gives nullopt.
 */
#include "Core/Drawing/BoxBlur.hpp"

#include <cstring>
#include <vector>

#include "ui/CGContext.hpp"
#include "ui/vImage.hpp"

namespace zova {

std::optional<ui::CGImage> boxBlurred(const ui::CGImage& image, std::size_t kernel, int iterations,
                                      const std::optional<ui::UIColor>& blendColor,
                                      ui::CGBlendMode blendMode) {
    const std::size_t width = image.width(), height = image.height(), rowBytes = image.bytesPerRow();
    if (width == 0 || height == 0) return std::nullopt;
    // The convolution needs an odd size so that the box has a centre pixel: 4 becomes 5, 5 stays,
    // 0 becomes 1.
    kernel |= 1;
    std::vector<std::uint8_t> first(image.data(), image.data() + rowBytes * height);
    std::vector<std::uint8_t> second(first.size());
    ui::vImageBuffer source{first.data(), height, width, rowBytes};
    ui::vImageBuffer destination{second.data(), height, width, rowBytes};
    for (int pass = 0; pass < iterations; ++pass) {
        if (ui::vImageBoxConvolve_ARGB8888(source, destination, kernel, kernel) != ui::vImageError::noError)
            return std::nullopt;
        // Source now names the newest pixels, for the next pass and for the context below, whether
        // the pass count is odd, even or zero.
        std::swap(source, destination);
    }
    auto context = ui::CGContext::bitmap(source.data, width, height, rowBytes);
    if (!context) return std::nullopt;
    if (blendColor) {
        context->setBlendMode(blendMode);
        context->setFillColor(*blendColor);
        context->fill({{0, 0}, {static_cast<ui::CGFloat>(width), static_cast<ui::CGFloat>(height)}});
    }
    return context->makeImage();
}

}  // namespace zova
