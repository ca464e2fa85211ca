#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/CGImage.hpp"

namespace ui {

// Vector images drawn as bitmaps at the pixel sizes they were drawn at (rendering the document
// each time costs a millisecond or more), shared by every vector image and held up to a total
// cost in bytes of pixels: the least recently drawn go first. Without a bound, each picture
// kept its largest drawings for as long as it lived, and named pictures live for the process
// (a player's backdrop alone kept tens of megabytes). Safe from any thread.
//
// A second instance, `decodedImages()`, holds the decoded pixels of purgeable pictures
// (`UIImage::purgeable`) under their own bound: the only strong hold on them, so pictures kept
// by views off screen let go of their pixels and decode them again when they are drawn next.
class VectorRasterCache {
public:
    // Room for a cover as wide as a phone at scale 3 (600 points square: 13 MB) beside the small
    // pictures drawn after it: under 16 MB those pushed it out while its set screen was up, and
    // closing the screen drew the whole document again inside the first closing frame. Below a
    // phone's screen-high backdrop (25 MB), which is still drawn only where it shows.
    static constexpr std::size_t defaultCostLimit = 24u << 20;
    // About twenty covers of a page at the phone's scale: what scrolls back into view is drawn
    // from pixels still held, and only pictures long out of sight are decoded again.
    static constexpr std::size_t decodedImagesCostLimit = 24u << 20;

    explicit VectorRasterCache(std::size_t costLimit = defaultCostLimit) : costLimit_(costLimit) {}
    static VectorRasterCache& shared();
    static VectorRasterCache& decodedImages();

    // A new key for one image's drawings. The owners of one `picture` (not 0: images drawn from
    // the same document source, whose drawings at one size are the same pixels) find each
    // other's drawings; each keeps its own, which go with it alone.
    std::uint64_t newOwner(std::uint64_t picture = 0);
    // The drawing of `owner` at that size; else another owner's of its picture, from then on
    // kept as `owner`'s too (the same pixels, counted once), so it stays while `owner` does.
    std::optional<CGImage> find(std::uint64_t owner, std::size_t width, std::size_t height);
    // The drawing of `owner`'s picture (by any of its owners) with the most pixels whose sides
    // keep `width × height`'s proportions (within a pixel or so), without making it the most
    // recently drawn: a stand-in, scaled, while the drawing at that size is made.
    std::optional<CGImage> largestLike(std::uint64_t owner, std::size_t width, std::size_t height) const;
    // A drawing dearer than the whole limit is not kept.
    void store(std::uint64_t owner, std::size_t width, std::size_t height, const CGImage& image);
    // Pixels drawn from `owner`'s picture and held elsewhere (a thumbnail shown in its place):
    // found by `largestLike` while someone else holds them, never by `find` (they may have been
    // drawn another way), and costing nothing here.
    void lend(std::uint64_t owner, std::size_t width, std::size_t height, const CGImage& image);
    // The image is gone: its drawings go too.
    void forget(std::uint64_t owner);
    // Every drawing kept (lent pixels stay: they are not held here).
    void removeAll();
    std::size_t totalCost() const;
    std::size_t costLimit() const;
    // A lower limit lets the least recently drawn go at once.
    void setCostLimit(std::size_t limit);

private:
    using Key = std::tuple<std::uint64_t, std::size_t, std::size_t>;
    struct Entry {
        Key key;
        CGImage image;
        std::size_t cost;
    };
    void storeLocked(const Key& key, const CGImage& image);
    void eraseLocked(std::map<Key, std::list<Entry>::iterator>::iterator found);
    // `owner` and the other owners of its picture.
    std::vector<std::uint64_t> sharersLocked(std::uint64_t owner) const;

    mutable std::mutex mutex_;
    std::size_t costLimit_;
    std::size_t totalCost_ = 0;
    std::uint64_t nextOwner_ = 1;
    std::list<Entry> entries_;  // most recently drawn first
    std::map<Key, std::list<Entry>::iterator> index_;
    std::map<std::uint64_t, std::uint64_t> pictureOf_;          // owners of a picture
    std::set<std::pair<std::uint64_t, std::uint64_t>> owners_;  // (picture, owner)
    std::map<const void*, std::size_t> holds_;                  // entries per bitmap's pixels
    std::map<Key, std::weak_ptr<CGImage::Impl>> lent_;          // pixels held elsewhere
};

}  // namespace ui
