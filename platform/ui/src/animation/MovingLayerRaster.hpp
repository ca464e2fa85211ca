#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/CGFloat.hpp"
#include "ui/CGImage.hpp"
#include "ui/CGRect.hpp"

namespace ui {

// What a moving layer paints, as one raster: its body painted once, `extent` (its own space)
// at `scale` pixels a point, for the content with `fingerprint`. Its bytes count in
// MovingLayerRasters::totalBytes while it holds them; all rasters let go of their pixels at
// once when no animation runs any more (`releaseAll`).
class MovingLayerRaster {
public:
    MovingLayerRaster(CGImage image, CGRect extent, CGFloat scale, std::uint64_t fingerprint);
    ~MovingLayerRaster();
    MovingLayerRaster(const MovingLayerRaster&) = delete;
    MovingLayerRaster& operator=(const MovingLayerRaster&) = delete;

    // The bytes a raster of `extent` at `scale` takes; nothing when it is too large to count.
    static std::optional<std::size_t> bytesFor(const CGRect& extent, CGFloat scale);
    // Lets every raster go (their layers paint themselves again, or make a new one).
    static void releaseAll();

    // Nothing once let go.
    const std::optional<CGImage>& image() const { return image_; }
    // What it counts in MovingLayerRasters::totalBytes now.
    std::size_t bytes() const { return bytes_; }
    const CGRect extent;
    const CGFloat scale;
    const std::uint64_t fingerprint;

private:
    void release();

    std::optional<CGImage> image_;
    std::size_t bytes_ = 0;
};

}  // namespace ui
