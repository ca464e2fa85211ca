/*
 * Shrinks an image to fit a square whose side is the larger dimension of size_, so 100x50 means a
 * box of 100x100 and an 80x90 image passes unchanged.
 */
#include "imageloader/DownsamplingImageProcessor.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace imageloader {

std::string DownsamplingImageProcessor::identifier() const {
    return fmt::format("imageloader.DownsamplingImageProcessor({}x{})", size_.width, size_.height);
}

std::optional<ui::UIImage> DownsamplingImageProcessor::process(const ui::UIImage& image) const {
    const ui::CGFloat side = std::max(size_.width, size_.height);
    // The negated form refuses a NaN side as well as zero and negative ones.
    if (!(side > 0)) return std::nullopt;
    const auto current = image.size();
    if (std::max(current.width, current.height) <= side) return image;
    return image.preparingThumbnail(ui::CGSize{side, side});
}

}  // namespace imageloader
