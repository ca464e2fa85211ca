/*
 * Keeps a running byte total and a registry of live rasters, so that one sweep can drop all pixels
 * while the objects themselves stay alive. Construction adds to both. Destruction leaves the
 * registry first and then gives back whatever bytes are still counted.
 */
#include "MovingLayerRaster.hpp"

#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_set>

#include "ui/MovingLayerRasters.hpp"

namespace ui {
namespace {

constexpr double bytesPerPixel = 4;

std::atomic<std::size_t> rasterBytes{0};

// The rasters alive, to let go of them all at once (layer trees drawn off the main thread make
// theirs too).
struct Registry {
    std::mutex lock;
    std::unordered_set<MovingLayerRaster*> rasters;
};

Registry& registry() {
    static auto* instance = new Registry();  // rasters held by statics go after it otherwise
    return *instance;
}

}  // namespace

MovingLayerRaster::MovingLayerRaster(CGImage image, CGRect extent, CGFloat scale, std::uint64_t fingerprint)
    : extent(extent), scale(scale), fingerprint(fingerprint), image_(std::move(image)) {
    bytes_ = image_->bytesPerRow() * image_->height();
    rasterBytes += bytes_;
    std::lock_guard guard(registry().lock);
    registry().rasters.insert(this);
}

MovingLayerRaster::~MovingLayerRaster() {
    {
        // Once erased, this raster is out of reach of releaseAll, so the release below runs
        // without the lock.
        std::lock_guard guard(registry().lock);
        registry().rasters.erase(this);
    }
    release();
}

void MovingLayerRaster::release() {
    image_.reset();
    rasterBytes -= bytes_;
    // With zero here, a raster destroyed after releaseAll subtracts nothing the second time.
    bytes_ = 0;
}

std::optional<std::size_t> MovingLayerRaster::bytesFor(const CGRect& extent, CGFloat scale) {
    // Partial pixels round up: 10.2 by 5 points at scale 2 gives 21 by 10 pixels, 840 bytes.
    const double pixels = std::ceil(extent.width() * scale) * std::ceil(extent.height() * scale);
    if (!std::isfinite(pixels) || pixels < 0 ||
        pixels * bytesPerPixel > double(std::numeric_limits<std::size_t>::max() / 2))
        return std::nullopt;
    return std::size_t(pixels * bytesPerPixel);
}

void MovingLayerRaster::releaseAll() {
    std::lock_guard guard(registry().lock);
    for (auto* raster : registry().rasters) raster->release();
}

std::size_t MovingLayerRasters::totalBytes() { return rasterBytes; }

}  // namespace ui
