#pragma once

// Internal to the drawing library: the Cairo objects behind the public types.

#include <cairo.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "AheadPainting.hpp"
#include "ParallelComposite.hpp"
#include "ui/CGBlendMode.hpp"
#include "ui/CGColor.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGImage.hpp"
#include "ui/CGInterpolationQuality.hpp"
#include "ui/CGKeptLayer.hpp"

namespace ui {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;

struct PatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// An image surface in ARGB32 that nothing writes to once the CGImage exists.
struct CGImage::Impl {
    SurfacePtr surface;
    // Found the first time the image is drawn (from any thread): when every pixel is opaque,
    // the same pixels seen as RGB24, which lets the compositor copy instead of blending.
    std::once_flag opacityChecked;
    SurfacePtr opaqueView;
};

// The pixels of a kept transparency layer: its group surface (with the device offset Cairo
// gave it) and the user-to-device transform it was painted under. Counted while they live.
struct CGKeptLayer::Pixels {
    Pixels(SurfacePtr surface, const cairo_matrix_t& ctm);
    ~Pixels();
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    SurfacePtr surface;
    cairo_matrix_t ctm;
    std::size_t bytes = 0;
};

// Wraps a finished ARGB32 image surface (taking ownership) as an image.
CGImage imageFromSurface(SurfacePtr surface);

// The device-space box around the user-space box (x1, y1)-(x2, y2) under `cr`'s transform.
CGRect deviceBoundsOf(cairo_t* cr, double x1, double y1, double x2, double y2);
// The surface of an image, for drawing it.
cairo_surface_t* surfaceOf(const CGImage& image);
// The surface to paint an image from: the same pixels, marked opaque when they all are.
cairo_surface_t* paintableSurfaceOf(const CGImage& image);

cairo_operator_t cairoOperator(CGBlendMode mode);
cairo_filter_t cairoFilter(CGInterpolationQuality quality);

// What Cairo's own state does not hold: the platform's separate fill and stroke colours and
// the effects applied when a drawing is composited.
struct DrawingState {
    CGColor fillColor = CGColor::black();
    CGColor strokeColor = CGColor::black();
    CGFloat alpha = 1;
    CGBlendMode blendMode = CGBlendMode::normal;
    CGSize shadowOffset{};
    CGFloat shadowBlur = 0;
    CGColor shadowColor = CGColor::clear();
    CGInterpolationQuality interpolation = CGInterpolationQuality::defaultQuality;
    // What is painted moves with a running animation: its images resample with the cheaper
    // filter (see CGDrawingInMotion.hpp).
    bool inMotion = false;
    // A mask in device space: the pattern's matrix maps device pixels to mask pixels.
    std::shared_ptr<cairo_pattern_t> mask;
    // The clips laid so far, newest first, for composites painted in strips.
    std::shared_ptr<const RecordedClip> clips;

    bool hasShadow() const { return shadowColor.alpha > 0; }
    bool hasEffects() const { return alpha < 1 || hasShadow() || mask != nullptr; }
    // Faded by the alpha alone: what it draws can be laid over straight at that alpha.
    bool fadedByAlphaAlone() const {
        return alpha < 1 && !mask && !hasShadow() && blendMode == CGBlendMode::normal;
    }
};

// The filter images are resampled with under `state`: its interpolation quality, bilinear at
// most while it is in motion.
cairo_filter_t imageFilter(const DrawingState& state);

struct CGContext::Impl {
    SurfacePtr surface;
    CairoPtr cr;
    CGFloat scale = 1;
    // Whether the surface's pixels are the context's own (not a caller's buffer).
    bool ownsPixels = false;
    std::vector<DrawingState> states{DrawingState{}};
    // The states saved by each open transparency layer, to composite it at the end.
    std::vector<DrawingState> layerStates;
    // For each open transparency layer painted into recycled memory on a context of its own, the
    // context it was opened on (null where Cairo's own group was pushed instead).
    std::vector<CairoPtr> layerParents;
    // Composites painted ahead on other threads, not yet seen finished. Last, so they are
    // waited for before the pixels and the drawing state go.
    PendingComposites ahead;

    DrawingState& state() { return states.back(); }
    const DrawingState& state() const { return states.back(); }
};

// The context's Cairo drawing state, for drawing through it directly: whatever was painted
// ahead is finished first.
cairo_t* cairoOf(CGContext& context);
// Waits for the composites painted ahead on the surface the context now draws into (its own,
// or the transparency layer it is in).
void settleCurrentTarget(CGContext::Impl& impl);

// Runs `draw` (which paints the current source, with the current path) through the state's
// effects: alpha, mask, shadow and blend mode. `extents` is the device-space box the drawing
// may touch (nothing for the whole clip).
void paintWithEffects(CGContext::Impl& impl, const std::optional<CGRect>& deviceExtents,
                      const std::function<void(cairo_t*)>& draw);
// The same for a drawing that reads `source` (null: nothing) and may be painted in strips as
// `split` allows; `paint` is given the surface to read.
void paintWithEffects(CGContext::Impl& impl, const std::optional<CGRect>& deviceExtents,
                      cairo_surface_t* source, StripSplit split, const StripPaint& paint);
// Closes the open transparency layer: its pixels as a pattern in the user space of the context
// it was opened on, which the context draws into again. Its drawing state stays to restore.
PatternPtr popTransparencyLayer(CGContext::Impl& impl);
// Lays a group's or kept layer's pattern (a pattern of an image surface) over at `alpha` with
// the state's blend mode, as a faded transparency layer ends.
void layOverFaded(CGContext::Impl& impl, cairo_pattern_t* pattern, CGFloat alpha);

// Blurs the alpha of an A8 surface in place with three box passes approximating a Gaussian.
void gaussianBlurAlpha(cairo_surface_t* a8, CGFloat sigma);

}  // namespace ui
