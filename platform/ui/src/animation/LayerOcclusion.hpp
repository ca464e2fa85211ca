#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/CGAffineTransform.hpp"
#include "ui/CGRect.hpp"

namespace ui {

class CALayer;
class CGContext;

// A rectangle of whole device pixels, [x0, x1) × [y0, y1).
struct PixelBox {
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
    std::int64_t area() const { return isEmpty() ? 0 : (x1 - x0) * (y1 - y0); }
    bool contains(const PixelBox& other) const {
        return other.isEmpty() || (other.x0 >= x0 && other.y0 >= y0 && other.x1 <= x1 && other.y1 <= y1);
    }
    PixelBox intersection(const PixelBox& other) const;
    // The pixels `rect` (device space) covers wholly, and the ones it touches at all.
    static PixelBox inside(const CGRect& rect);
    static PixelBox touched(const CGRect& rect);
    // The pixels painting in `context` can reach: its clip's, whole (none beyond the bitmap).
    static PixelBox reachable(const CGContext& context);
};

// What opaque layers hide. A layer painted later in the same group that leaves whole device
// pixels fully opaque replaces what was below them exactly (painting an opaque pixel over
// another keeps nothing of it), so whatever lies wholly under them need not be painted: the
// screen under a presented one, a container's background under the screen it holds, the black
// behind an opaque window. Only what can be told for certain counts: opaque backgrounds and
// contents images drawn at their own pixels, under transforms that only scale and move.
class LayerOcclusion {
public:
    // The sublayers of a layer about to be painted in `context` (its own space), in painting
    // order: which of them are hidden under later ones, and the largest box they cover
    // (wanted whole only when the layer paints something of its own below them).
    struct Plan {
        std::vector<bool> hidden;
        PixelBox cover;
    };
    static Plan plan(const std::vector<std::shared_ptr<CALayer>>& ordered, const CGContext& context,
                     bool paintsBelow);

    // The device pixels `layer` leaves fully opaque once painted, with `toDevice` mapping its
    // superlayer's space to device pixels; empty when that cannot be told.
    static PixelBox opaquePixels(const CALayer& layer, const CGAffineTransform& toDevice);
    // Whether whatever is painted inside `rect` (the context's current space) lies in `cover`,
    // as far as the clip lets it reach.
    static bool hides(const PixelBox& cover, const CGRect& rect, const CGContext& context);
    // Whether a flip or dissolve of the layer's contents is running (it blends two looks).
    static bool runsTransition(const CALayer& layer);
};

}  // namespace ui
