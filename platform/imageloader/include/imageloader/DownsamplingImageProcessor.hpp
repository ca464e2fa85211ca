#pragma once

#include "imageloader/ImageProcessor.hpp"
#include "ui/CGSize.hpp"

namespace imageloader {

// Shrinks an image (aspect kept) so that it fits inside a square of the larger side of `size`,
// in points; smaller images are kept as they are. Together with a scale factor of the screen's
// scale, an image keeps no more pixels than its view can show.
class DownsamplingImageProcessor final : public ImageProcessor {
public:
    explicit DownsamplingImageProcessor(ui::CGSize size) : size_(size) {}

    std::string identifier() const override;
    std::optional<ui::UIImage> process(const ui::UIImage& image) const override;

    ui::CGSize size() const { return size_; }

private:
    ui::CGSize size_;
};

}  // namespace imageloader
