#pragma once

// Internal to the drawing library: one composite painted as strips of rows on several threads.

#include <cairo.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/CGRect.hpp"

namespace ui {

// A clip laid on a context, as it was given: replayed in the same order on each strip's own
// context, it clips exactly as the context's clip does. Shared down the chain of saved states.
struct RecordedClip {
    cairo_matrix_t ctm{};
    std::shared_ptr<cairo_path_t> path;  // in user space under `ctm`
    cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING;
    cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
    // Whether this clip and every one before it is a rectangle on the device's axes: such clips
    // cut each pixel the same however the rows are split (the scan conversion of a curved
    // clip, combined with what is drawn through it, does not).
    bool splittable = true;
    // Whether this clip and every one before it was recorded and can be laid again (curved
    // ones too): composites in motion are split through them, accepting a step of rounding.
    bool replayable = true;
    std::shared_ptr<const RecordedClip> previous;
};

// Lays `newest` and every clip before it, oldest first, on `cr` (a context over other pixels
// of the same device space); leaves `cr`'s matrix at the last clip's and its path empty.
void replayClips(cairo_t* cr, const RecordedClip* newest);

// Records the clip `cr` is about to take from its current path on top of `previous`.
std::shared_ptr<const RecordedClip> recordClip(cairo_t* cr, std::shared_ptr<const RecordedClip> previous);

// Whether `cr`'s current path is one rectangle on the device's axes (an empty path is not).
bool currentPathIsDeviceBox(cairo_t* cr);

// The device rows where a path (user space under `ctm`) has edges that begin, end or slant,
// with a row to spare on each side, merged and in order.
std::vector<std::pair<int, int>> unevenRowsOf(const cairo_path_t& path, const cairo_matrix_t& ctm);

// Where strips of the rows [top, top + rows) begin and end (the first entry is `top`, the last
// `top + rows`): as even as `strips` allows, moved off `uneven` rows; fewer strips when the
// uneven rows leave no room.
std::vector<int> stripBoundaries(int top, int rows, int strips,
                                 const std::vector<std::pair<int, int>>& uneven);
// Paints into a context: `target` is the context to paint into (with the path, matrix,
// operator and fill rule of the original), `source` the surface to read (the original's own
// pixels, wrapped for this thread) or null when nothing is read.
using StripPaint = std::function<void(cairo_t* target, cairo_surface_t* source)>;

// How a composite may be split: never, when it is large, or when it is large and the current
// path (what it fills) can be filled in strips: a box, or an antialiased outline cut only where
// its edges run straight down (an outline's rows where edges begin, end or slant are scan
// converted differently when a strip begins there). `inMotion`: when large, though a scaled
// bilinear source or a curved clip makes a few pixels round one step apart from one composite;
// for a layer that moves. Its strips then depend only on the composite's geometry, and are
// painted one after another here when the workers are busy, so a frame always gives the same
// bytes.
enum class StripSplit { never, whenLarge, whenLargeFill, inMotion };

// Runs `paint` into `cr`'s current target: as strips on the workers when it covers enough of
// `deviceExtents` (device space, within the clip), `split` allows it and the clip is boxes only
// (or, in motion, recorded); otherwise once, here, as `paint(cr, source)`. The path is left as it was.
void compositeInStrips(cairo_t* cr, const RecordedClip* clips, const std::optional<CGRect>& deviceExtents,
                       cairo_surface_t* source, StripSplit split, const StripPaint& paint);

// The device pixels a composite of `cr`'s current operator may touch, whole: `deviceExtents`
// (device space) within the clip and the target. Nothing when the target is not plain pixels,
// nothing is within the clip, or the operator reaches past what the source covers.
std::optional<CGRect> compositeArea(cairo_t* cr, const std::optional<CGRect>& deviceExtents);

// One composite taken from a context to be painted whole later, on another thread, exactly as
// `paint(cr, source)` would paint it now: its own context over the same pixels, the same clips
// laid again in order under the same transforms, the same state. It holds what it reads: the
// target's and the source's surfaces referenced, the clips shared, the state copied, and the
// paint itself (which must hold what it reads by value). Made and let go on the drawing thread.
class DeferredComposite {
public:
    struct Parts;
    explicit DeferredComposite(std::unique_ptr<Parts> parts);
    DeferredComposite(DeferredComposite&&) noexcept;
    DeferredComposite& operator=(DeferredComposite&&) noexcept;
    ~DeferredComposite();

    // The surface it paints into (the context's current target when it was made).
    cairo_surface_t* target() const;
    // The surface it reads, if any.
    cairo_surface_t* source() const;
    // The device pixels it may touch, whole.
    const CGRect& deviceBox() const;
    // Paints it; on any thread, once.
    void paint() const;

private:
    std::unique_ptr<Parts> parts_;
};

// `paint(cr, source)` as a composite to paint later, or nothing when it cannot be (a surface
// that is not plain pixels, a clip that could not be recorded, an operator that reaches past
// what it draws, nothing to paint within the clip).
std::optional<DeferredComposite> deferComposite(cairo_t* cr, std::shared_ptr<const RecordedClip> clips,
                                                const std::optional<CGRect>& deviceExtents,
                                                cairo_surface_t* source, StripPaint paint);

}  // namespace ui
