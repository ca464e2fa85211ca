/*
 * Keeps images in a list ordered from most to least recently used, with an index from key to list
 * position, all behind one mutex. Storing or reading an entry puts it at the front, and once the
 * summed cost passes the limit, entries fall off the back. List, index and total must change
 * together under the lock; trimLocked takes no lock itself, so its callers already hold it.
 */
#include "imageloader/MemoryStorage.hpp"

#include <cmath>

namespace imageloader {

std::size_t MemoryStorage::cost(const ui::UIImage& image) {
    const auto size = image.size();
    const double scale = image.scale();
    // Each side is rounded up to whole pixels and a pixel counts four bytes: 10.5 by 20 points at
    // scale 2 is 21 x 40 = 840 pixels, so 3360.
    const double pixels = std::ceil(size.width * scale) * std::ceil(size.height * scale);
    return pixels > 0 ? static_cast<std::size_t>(pixels) * 4 : 0;
}

void MemoryStorage::store(const std::string& key, const ui::UIImage& image) {
    const auto price = cost(image);
    std::lock_guard lock(mutex_);
    // The old entry leaves first, so its cost is not counted twice. It goes even when the new
    // image is then refused.
    if (auto found = index_.find(key); found != index_.end()) {
        totalCost_ -= found->second->cost;
        entries_.erase(found->second);
        index_.erase(found);
    }
    // Let in, an oversized image would push out every other entry and then itself.
    if (price > totalCostLimit_) return;
    entries_.push_front(Entry{key, image, price});
    index_[key] = entries_.begin();
    totalCost_ += price;
    trimLocked();
}

std::optional<ui::UIImage> MemoryStorage::value(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    // splice relinks the node in place, so the iterator held in the index stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->image;
}

bool MemoryStorage::isCached(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return index_.contains(key);
}

void MemoryStorage::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    totalCost_ -= found->second->cost;
    entries_.erase(found->second);
    index_.erase(found);
}

void MemoryStorage::removeAll() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    index_.clear();
    totalCost_ = 0;
}

std::size_t MemoryStorage::totalCost() const {
    std::lock_guard lock(mutex_);
    return totalCost_;
}

std::size_t MemoryStorage::totalCostLimit() const {
    std::lock_guard lock(mutex_);
    return totalCostLimit_;
}

void MemoryStorage::setTotalCostLimit(std::size_t limit) {
    std::lock_guard lock(mutex_);
    totalCostLimit_ = limit;
    trimLocked();
}

void MemoryStorage::trimLocked() {
    while (totalCost_ > totalCostLimit_ && !entries_.empty()) {
        totalCost_ -= entries_.back().cost;
        // The key lives in the list node, so the index is cleared before pop_back destroys it.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

}  // namespace imageloader
