/*
 * Caches rendered images by owner and pixel size, evicting the least recently used once their
 * total bytes pass a limit. Entries sit in a list ordered by recent use, and an index keyed by
 * owner, width and height points into it. Owners registered with the same picture can be served
 * each other's images. Lent images are tracked weakly and stay outside the cost. Methods that
 * touch this state take the mutex; the Locked helpers expect it to be held already.
 */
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

// A picture of 0 means the owner shares with nobody. Otherwise the link is kept both ways: owner
// to picture for lookup, and picture to owners for walking its sharers.
std::uint64_t VectorRasterCache::newOwner(std::uint64_t picture) {
    std::lock_guard lock(mutex_);
    const std::uint64_t owner = nextOwner_++;
    if (picture != 0) {
        pictureOf_.emplace(owner, picture);
        owners_.emplace(picture, owner);
    }
    return owner;
}

std::optional<CGImage> VectorRasterCache::find(std::uint64_t owner, std::size_t width, std::size_t height) {
    std::lock_guard lock(mutex_);
    for (const std::uint64_t sharer : sharersLocked(owner)) {
        const auto found = index_.find(Key{sharer, width, height});
        if (found == index_.end()) continue;
        entries_.splice(entries_.begin(), entries_, found->second);
        const CGImage image = found->second->image;
        // A sharer's hit is also filed under this owner, so it outlives a forget of the sharer.
        // The pixels are already held, so the total doesn't grow.
        if (sharer != owner) storeLocked(Key{owner, width, height}, image);
        return image;
    }
    return std::nullopt;
}

std::optional<CGImage> VectorRasterCache::largestLike(std::uint64_t owner, std::size_t width,
                                                      std::size_t height) const {
    // Proportions this close stretch the picture by under a pixel across a screen-wide drawing.
    constexpr double kProportionTolerance = 0.01;
    if (width == 0 || height == 0) return std::nullopt;
    const double wanted = double(width) / double(height);
    // Alike in proportions, and more pixels than the best so far.
    std::optional<CGImage> best;
    auto better = [&](const Key& key) {
        const auto [keyOwner, w, h] = key;
        // Compares ratios relatively: for a wanted 200 by 100, 201 by 100 is off by 0.005 and
        // passes, while 206 by 100 is off by 0.03 and fails.
        if (h == 0 || std::abs(double(w) / double(h) / wanted - 1) > kProportionTolerance) return false;
        return !best || w * h > best->width() * best->height();
    };
    std::lock_guard lock(mutex_);
    for (const std::uint64_t sharer : sharersLocked(owner)) {
        // Size 0 by 0 sorts before any real size, so the walk starts at the sharer's first entry
        // and ends where the owner number changes.
        for (auto found = index_.lower_bound(Key{sharer, 0, 0});
             found != index_.end() && std::get<0>(found->first) == sharer; ++found)
            if (better(found->first)) best = found->second->image;
        for (auto found = lent_.lower_bound(Key{sharer, 0, 0});
             found != lent_.end() && std::get<0>(found->first) == sharer; ++found) {
            if (!better(found->first)) continue;
            // The pixels may have been released since they were lent; then best stays as it was.
            if (auto pixels = found->second.lock()) best = CGImage(std::move(pixels));
        }
    }
    return best;
}

void VectorRasterCache::store(std::uint64_t owner, std::size_t width, std::size_t height,
                              const CGImage& image) {
    std::lock_guard lock(mutex_);
    storeLocked(Key{owner, width, height}, image);
}

void VectorRasterCache::lend(std::uint64_t owner, std::size_t width, std::size_t height,
                             const CGImage& image) {
    std::lock_guard lock(mutex_);
    lent_.insert_or_assign(Key{owner, width, height}, image.impl());
}

void VectorRasterCache::forget(std::uint64_t owner) {
    std::lock_guard lock(mutex_);
    // Keys sort by owner first, so the range up to owner + 1 covers all of this owner's sizes.
    lent_.erase(lent_.lower_bound(Key{owner, 0, 0}), lent_.lower_bound(Key{owner + 1, 0, 0}));
    auto found = index_.lower_bound(Key{owner, 0, 0});
    while (found != index_.end() && std::get<0>(found->first) == owner) {
        // eraseLocked invalidates found, so the successor is taken beforehand.
        auto next = std::next(found);
        eraseLocked(found);
        found = next;
    }
    if (const auto picture = pictureOf_.find(owner); picture != pictureOf_.end()) {
        owners_.erase({picture->second, owner});
        pictureOf_.erase(picture);
    }
}

void VectorRasterCache::removeAll() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    index_.clear();
    holds_.clear();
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

void VectorRasterCache::storeLocked(const Key& key, const CGImage& image) {
    const std::size_t cost = image.height() * image.bytesPerRow();
    if (auto found = index_.find(key); found != index_.end()) eraseLocked(found);
    // The old entry under the key is already gone here, so an image too big for the whole limit
    // leaves the key empty rather than flushing everything else.
    if (cost > costLimit_) return;
    entries_.push_front(Entry{key, image, cost});
    index_.emplace(key, entries_.begin());
    // Pixels kept for two owners of a picture are held once.
    if (holds_[image.impl().get()]++ == 0) totalCost_ += cost;
    while (totalCost_ > costLimit_ && !entries_.empty()) eraseLocked(index_.find(entries_.back().key));
}

// Two entries sharing 400 bytes of pixels count as 400, and the total drops only when the second
// goes. The list node is erased before the index entry, since found supplies its iterator.
void VectorRasterCache::eraseLocked(std::map<Key, std::list<Entry>::iterator>::iterator found) {
    const auto held = holds_.find(found->second->image.impl().get());
    if (--held->second == 0) {
        holds_.erase(held);
        totalCost_ -= found->second->cost;
    }
    entries_.erase(found->second);
    index_.erase(found);
}

std::vector<std::uint64_t> VectorRasterCache::sharersLocked(std::uint64_t owner) const {
    std::vector<std::uint64_t> sharers{owner};
    const auto picture = pictureOf_.find(owner);
    if (picture == pictureOf_.end()) return sharers;
    for (auto at = owners_.lower_bound({picture->second, 0});
         at != owners_.end() && at->first == picture->second; ++at)
        if (at->second != owner) sharers.push_back(at->second);
    return sharers;
}

}  // namespace ui
