#include "ui/VectorRasterCache.hpp"

#include <cmath>

namespace ui {

VectorRasterCache& VectorRasterCache::shared() {
    // Never destroyed: images held by other statics forget their drawings at exit.
    static auto* cache = new VectorRasterCache();
    return *cache;
}

VectorRasterCache& VectorRasterCache::decodedImages() {
    static auto* cache = new VectorRasterCache(decodedImagesCostLimit);
    return *cache;
}

std::uint64_t VectorRasterCache::newOwner() {
    std::lock_guard lock(mutex_);
    return nextOwner_++;
}

std::optional<CGImage> VectorRasterCache::find(std::uint64_t owner, std::size_t width, std::size_t height) {
    std::lock_guard lock(mutex_);
    const auto found = index_.find(Key{owner, width, height});
    if (found == index_.end()) return std::nullopt;
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->image;
}

std::optional<CGImage> VectorRasterCache::largestLike(std::uint64_t owner, std::size_t width,
                                                      std::size_t height) const {
    // Proportions this close stretch the picture by under a pixel across a screen-wide drawing.
    constexpr double kProportionTolerance = 0.01;
    if (width == 0 || height == 0) return std::nullopt;
    const double wanted = double(width) / double(height);
    std::lock_guard lock(mutex_);
    std::optional<CGImage> best;
    for (auto found = index_.lower_bound(Key{owner, 0, 0});
         found != index_.end() && std::get<0>(found->first) == owner; ++found) {
        const auto& [key, entry] = *found;
        const auto [keyOwner, w, h] = key;
        if (h == 0 || std::abs(double(w) / double(h) / wanted - 1) > kProportionTolerance) continue;
        if (!best || w * h > best->width() * best->height()) best = entry->image;
    }
    return best;
}

void VectorRasterCache::store(std::uint64_t owner, std::size_t width, std::size_t height,
                              const CGImage& image) {
    const std::size_t cost = image.height() * image.bytesPerRow();
    std::lock_guard lock(mutex_);
    const Key key{owner, width, height};
    if (auto found = index_.find(key); found != index_.end()) eraseLocked(found);
    if (cost > costLimit_) return;
    entries_.push_front(Entry{key, image, cost});
    index_.emplace(key, entries_.begin());
    totalCost_ += cost;
    while (totalCost_ > costLimit_ && !entries_.empty()) eraseLocked(index_.find(entries_.back().key));
}

void VectorRasterCache::forget(std::uint64_t owner) {
    std::lock_guard lock(mutex_);
    auto found = index_.lower_bound(Key{owner, 0, 0});
    while (found != index_.end() && std::get<0>(found->first) == owner) {
        auto next = std::next(found);
        eraseLocked(found);
        found = next;
    }
}

void VectorRasterCache::removeAll() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    index_.clear();
    totalCost_ = 0;
}

std::size_t VectorRasterCache::totalCost() const {
    std::lock_guard lock(mutex_);
    return totalCost_;
}

std::size_t VectorRasterCache::costLimit() const {
    std::lock_guard lock(mutex_);
    return costLimit_;
}

void VectorRasterCache::setCostLimit(std::size_t limit) {
    std::lock_guard lock(mutex_);
    costLimit_ = limit;
    while (totalCost_ > costLimit_ && !entries_.empty()) eraseLocked(index_.find(entries_.back().key));
}

void VectorRasterCache::eraseLocked(std::map<Key, std::list<Entry>::iterator>::iterator found) {
    totalCost_ -= found->second->cost;
    entries_.erase(found->second);
    index_.erase(found);
}

}  // namespace ui
