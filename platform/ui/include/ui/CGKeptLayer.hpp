#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "ui/CGAffineTransform.hpp"
#include "ui/CGRect.hpp"

namespace ui {

class CGContext;

// A transparency layer's pixels kept to lay over again while nothing in it changes, with the
// transform it was painted under. Copies share the pixels; all kept pixels are counted.
class CGKeptLayer {
public:
    struct Pixels;
    explicit CGKeptLayer(std::shared_ptr<Pixels> pixels) : pixels_(std::move(pixels)) {}
    std::size_t byteCount() const;
    CGAffineTransform paintedTransform() const;
    const Pixels& pixels() const { return *pixels_; }

    // The bytes all kept layers hold now, together.
    static std::size_t totalBytes();

private:
    std::shared_ptr<Pixels> pixels_;
};

// Ends the context's transparency layer as `endTransparencyLayer` does and keeps its pixels,
// when they take at most `byteLimit` bytes and the layer is laid over only faded (no mask or
// shadow at its beginning).
std::optional<CGKeptLayer> CGContextEndTransparencyLayerKeepingPixels(CGContext& context,
                                                                      std::size_t byteLimit);
// Lays kept pixels over as their layer's end did, moved by the whole device pixels the current
// transform has moved since; false (nothing drawn) when the transform differs in more than
// such a move or the state has a mask or shadow.
bool CGContextDrawKeptLayer(CGContext& context, const CGKeptLayer& layer);
// Whether the clip is plain rectangles and one of them holds all of `rect` (user space): what
// is painted inside `rect` is then not clipped at all.
bool CGContextClipHoldsWhole(const CGContext& context, const CGRect& rect);
// The same for a clip whose shape is convex (rectangles and rounded rectangles intersected, as
// layers that clip to their bounds make): all four corners of `rect` lie inside it.
bool CGContextConvexClipHoldsWhole(const CGContext& context, const CGRect& rect);

}  // namespace ui
