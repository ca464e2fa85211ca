#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "ui/CGImage.hpp"

namespace ui {

// Vector images drawn as bitmaps at the pixel sizes they were drawn at (rendering the document
// each time costs a millisecond or more), shared by every vector image and held up to a total
// cost in bytes of pixels: the least recently drawn go first. Without a bound, each picture
// kept its largest drawings for as long as it lived, and named pictures live for the process
// (a player's backdrop alone kept tens of megabytes). Safe from any thread.
class VectorRasterCache {
public:
    static constexpr std::size_t defaultCostLimit = 16u << 20;

    explicit VectorRasterCache(std::size_t costLimit = defaultCostLimit) : costLimit_(costLimit) {}
    static VectorRasterCache& shared();

    // A new key for one image's drawings.
    std::uint64_t newOwner();
    std::optional<CGImage> find(std::uint64_t owner, std::size_t width, std::size_t height);
    // A drawing dearer than the whole limit is not kept.
    void store(std::uint64_t owner, std::size_t width, std::size_t height, const CGImage& image);
    // The image is gone: its drawings go too.
    void forget(std::uint64_t owner);
    void removeAll();
    std::size_t totalCost() const;

private:
    using Key = std::tuple<std::uint64_t, std::size_t, std::size_t>;
    struct Entry {
        Key key;
        CGImage image;
        std::size_t cost;
    };
    void eraseLocked(std::map<Key, std::list<Entry>::iterator>::iterator found);

    mutable std::mutex mutex_;
    std::size_t costLimit_;
    std::size_t totalCost_ = 0;
    std::uint64_t nextOwner_ = 1;
    std::list<Entry> entries_;  // most recently drawn first
    std::map<Key, std::list<Entry>::iterator> index_;
};

}  // namespace ui
