#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "ui/UIImage.hpp"

namespace imageloader {

// Decoded images by key, held up to a total cost (bytes of pixels); the least recently used go
// first when a new one does not fit. Safe from any thread.
class MemoryStorage {
public:
    explicit MemoryStorage(std::size_t totalCostLimit) : totalCostLimit_(totalCostLimit) {}

    // An image dearer than the whole limit is not kept.
    void store(const std::string& key, const ui::UIImage& image);
    std::optional<ui::UIImage> value(const std::string& key);
    bool isCached(const std::string& key) const;
    void remove(const std::string& key);
    void removeAll();

    std::size_t totalCost() const;
    std::size_t totalCostLimit() const;
    void setTotalCostLimit(std::size_t limit);

    // Bytes of pixels the image keeps decoded.
    static std::size_t cost(const ui::UIImage& image);

private:
    struct Entry {
        std::string key;
        ui::UIImage image;
        std::size_t cost;
    };
    void trimLocked();

    mutable std::mutex mutex_;
    std::size_t totalCostLimit_;
    std::size_t totalCost_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace imageloader
