// Large composites split into strips of rows. Every worker wraps the same pixel buffers in
// surfaces and a context of its own (no Cairo or pixman object is shared between threads), lays
// the same clips under the same transforms and adds its rows as one more, pixel-aligned, clip.
// Pixman computes each destination pixel from the transform alone and a box clip's coverage
// from the box alone, so each strip paints its rows exactly as the whole composite would. What
// Cairo computes from the composite's extents (the integer part of a scaled source's sampling
// transform, a curved clip's scan conversion) is kept out by the callers: they split only
// sources laid at their own size, box clips and outlines cut where their sides run straight.
// A layer in motion is the exception: its scaled bilinear pictures and curved clips are split
// too, a few pixels coming out one step apart, into strips of a fixed height on fixed device
// rows, so the same frame gives the same bytes on any machine however busy the workers are.
#include "ParallelComposite.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CairoSupport.hpp"
#include "StripWorkers.hpp"
#include "ui/CGParallelCompositing.hpp"

namespace ui {
namespace {

std::atomic<std::size_t> minimumPixelsSetting{CGParallelCompositing::defaultMinimumPixels};
std::atomic<std::size_t> stripCountSetting{0};  // 0: by the composite's size
// A strip smaller than this costs more to hand over than it takes to paint; twice as many strips
// as threads let the threads that come first take over from one the system has paused.
constexpr double pixelsPerStrip = 40'000;
constexpr std::size_t stripsPerThread = 2;
// The rows of one strip of a composite in motion, from device row 0: a fixed height, so where
// the strips fall never depends on the cores or the workers.
constexpr int motionStripRows = 64;
std::atomic<std::size_t> splitCount{0};

struct PathDeleter {
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};
using PathPtr = std::unique_ptr<cairo_path_t, PathDeleter>;

// Cairo's own precision for device coordinates: 24.8 fixed point.
long fixedOf(double v) { return std::lround(v * 256); }

// An image surface's pixels, to wrap again on another thread.
struct SurfacePixels {
    unsigned char* data = nullptr;
    cairo_format_t format = CAIRO_FORMAT_INVALID;
    int width = 0, height = 0, stride = 0;
    double offsetX = 0, offsetY = 0;

    static std::optional<SurfacePixels> of(cairo_surface_t* surface) {
        if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
            cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
            return std::nullopt;
        SurfacePixels p;
        p.format = cairo_image_surface_get_format(surface);
        if (p.format != CAIRO_FORMAT_ARGB32 && p.format != CAIRO_FORMAT_RGB24 && p.format != CAIRO_FORMAT_A8)
            return std::nullopt;
        double scaleX = 1, scaleY = 1;
        cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
        cairo_surface_get_device_offset(surface, &p.offsetX, &p.offsetY);
        if (scaleX != 1 || scaleY != 1 || p.offsetX != std::floor(p.offsetX) ||
            p.offsetY != std::floor(p.offsetY))
            return std::nullopt;
        p.data = cairo_image_surface_get_data(surface);
        p.width = cairo_image_surface_get_width(surface);
        p.height = cairo_image_surface_get_height(surface);
        p.stride = cairo_image_surface_get_stride(surface);
        if (!p.data) return std::nullopt;
        return p;
    }

    SurfacePtr wrap() const {
        SurfacePtr surface(cairo_image_surface_create_for_data(data, format, width, height, stride));
        cairo_surface_set_device_offset(surface.get(), offsetX, offsetY);
        return surface;
    }
};

// The device rows and columns a composite may touch: its extents within the clip and the target.
std::optional<CGRect> deviceArea(cairo_t* cr, const SurfacePixels& target,
                                 const std::optional<CGRect>& extents) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    CGRect area =
        deviceBoundsOf(cr, x1, y1, x2, y2)
            .intersection({-target.offsetX, -target.offsetY, double(target.width), double(target.height)});
    if (extents) area = area.intersection(*extents);
    if (area.isNull() || area.isEmpty()) return std::nullopt;
    return area.integral();
}

// The state of `cr` a strip's context paints under, besides its clip.
struct PaintState {
    cairo_matrix_t ctm{};
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
    cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
    cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING;
    double tolerance = 0.1;
    PathPtr path;

    explicit PaintState(cairo_t* cr)
        : op(cairo_get_operator(cr)),
          antialias(cairo_get_antialias(cr)),
          rule(cairo_get_fill_rule(cr)),
          tolerance(cairo_get_tolerance(cr)),
          path(cairo_copy_path(cr)) {
        cairo_get_matrix(cr, &ctm);
    }
};

// Lays one clip on a strip's context as it was laid on the original.
void replayClip(cairo_t* cr, const RecordedClip& clip) {
    cairo_set_matrix(cr, &clip.ctm);
    cairo_new_path(cr);
    cairo_append_path(cr, clip.path.get());
    cairo_set_fill_rule(cr, clip.rule);
    cairo_set_antialias(cr, clip.antialias);
    cairo_clip(cr);
}

// The chain ending at `newest`, oldest first, as it was laid.
std::vector<const RecordedClip*> clipsOldestFirst(const RecordedClip* newest) {
    std::vector<const RecordedClip*> clips;
    for (const RecordedClip* clip = newest; clip; clip = clip->previous.get()) clips.push_back(clip);
    std::reverse(clips.begin(), clips.end());
    return clips;
}

// Paints on a context of this thread's own over `target`'s pixels, through `clips` (oldest
// first) and, when given, only the device rows [rows.first, rows.second).
void paintOnOwnContext(const SurfacePixels& target, const std::optional<SurfacePixels>& source,
                       const std::vector<const RecordedClip*>& clips, const PaintState& state,
                       const StripPaint& paint, const std::optional<std::pair<int, int>>& rows) {
    SurfacePtr surface = target.wrap();
    SurfacePtr reads = source ? source->wrap() : nullptr;
    CairoPtr cr(cairo_create(surface.get()));
    if (rows) {
        cairo_rectangle(cr.get(), -target.offsetX, rows->first, target.width, rows->second - rows->first);
        cairo_clip(cr.get());
    }
    for (const RecordedClip* clip : clips) replayClip(cr.get(), *clip);
    cairo_set_matrix(cr.get(), &state.ctm);
    cairo_set_operator(cr.get(), state.op);
    cairo_set_antialias(cr.get(), state.antialias);
    cairo_set_fill_rule(cr.get(), state.rule);
    cairo_set_tolerance(cr.get(), state.tolerance);
    cairo_new_path(cr.get());
    cairo_append_path(cr.get(), state.path.get());
    paint(cr.get(), reads.get());
}

struct StripJob {
    SurfacePixels target;
    std::optional<SurfacePixels> source;
    std::vector<const RecordedClip*> clips;  // oldest first
    const PaintState* state = nullptr;
    const StripPaint* paint = nullptr;
    std::vector<int> boundaries;

    void operator()(std::size_t index) const {
        paintOnOwnContext(target, source, clips, *state, *paint,
                          std::pair{boundaries[index], boundaries[index + 1]});
    }
};

}  // namespace

void replayClips(cairo_t* cr, const RecordedClip* newest) {
    for (const RecordedClip* clip : clipsOldestFirst(newest)) replayClip(cr, *clip);
    cairo_new_path(cr);
}

void CGParallelCompositing::setMinimumPixels(std::size_t pixels) { minimumPixelsSetting = pixels; }
std::size_t CGParallelCompositing::minimumPixels() { return minimumPixelsSetting; }
void CGParallelCompositing::setStripCount(std::size_t strips) {
    stripCountSetting = strips == 0 ? 0 : std::max<std::size_t>(strips, 2);
}
std::size_t CGParallelCompositing::splitComposites() { return splitCount; }
std::size_t CGParallelCompositing::stripCount() { return stripCountSetting; }

namespace {

// Whether `path` (user space under `ctm`) is one rectangle on the device's axes.
bool pathIsDeviceBox(const cairo_path_t& path, const cairo_matrix_t& ctm) {
    if (path.status != CAIRO_STATUS_SUCCESS) return false;
    std::array<std::pair<long, long>, 5> corners{};
    std::size_t count = 0;
    bool closed = false;
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        const cairo_path_data_t& header = path.data[i];
        if (header.header.type == CAIRO_PATH_CLOSE_PATH) {
            closed = true;
            continue;
        }
        if (header.header.type == CAIRO_PATH_CURVE_TO) return false;
        const bool move = header.header.type == CAIRO_PATH_MOVE_TO;
        // After the close only the move Cairo adds back to the start may follow.
        if (closed) {
            if (!move || i + header.header.length != path.num_data) return false;
            continue;
        }
        if (move != (count == 0) || count == corners.size()) return false;
        double x = path.data[i + 1].point.x, y = path.data[i + 1].point.y;
        cairo_matrix_transform_point(&ctm, &x, &y);
        corners[count++] = {fixedOf(x), fixedOf(y)};
    }
    if (count == 5 && corners[0] == corners[4]) count = 4;
    if (!closed || count != 4) return false;
    // Each side runs along one axis, alternately: across, down, back, up (or the other way).
    const bool firstAcross = corners[0].second == corners[1].second;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& a = corners[k];
        const auto& b = corners[(k + 1) % 4];
        const bool across = (k % 2 == 0) == firstAcross;
        if (across ? a.second != b.second : a.first != b.first) return false;
    }
    return true;
}

// What every clip laid after one that could not be recorded shares: nothing to replay.
const std::shared_ptr<const RecordedClip>& unsplittableClip() {
    static const std::shared_ptr<const RecordedClip> clip = [] {
        auto made = std::make_shared<RecordedClip>();
        made->splittable = false;
        made->replayable = false;
        return made;
    }();
    return clip;
}

}  // namespace

std::shared_ptr<const RecordedClip> recordClip(cairo_t* cr, std::shared_ptr<const RecordedClip> previous) {
    if (previous && !previous->replayable) return previous;
    auto clip = std::make_shared<RecordedClip>();
    cairo_get_matrix(cr, &clip->ctm);
    clip->path = std::shared_ptr<cairo_path_t>(cairo_copy_path(cr), cairo_path_destroy);
    if (clip->path->status != CAIRO_STATUS_SUCCESS) return unsplittableClip();
    clip->splittable = (!previous || previous->splittable) && pathIsDeviceBox(*clip->path, clip->ctm);
    clip->rule = cairo_get_fill_rule(cr);
    clip->antialias = cairo_get_antialias(cr);
    clip->previous = std::move(previous);
    return clip;
}

bool currentPathIsDeviceBox(cairo_t* cr) {
    PathPtr path(cairo_copy_path(cr));
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    return pathIsDeviceBox(*path, ctm);
}

namespace {

// A fill is split when its path is a box or an antialiased outline (cut off its uneven rows).
bool fillSplits(cairo_t* cr) {
    return cairo_get_antialias(cr) != CAIRO_ANTIALIAS_NONE || currentPathIsDeviceBox(cr);
}

}  // namespace

std::vector<std::pair<int, int>> unevenRowsOf(const cairo_path_t& path, const cairo_matrix_t& ctm) {
    std::vector<std::pair<int, int>> rows;
    auto device = [&ctm](const cairo_path_data_t& point) {
        double x = point.point.x, y = point.point.y;
        cairo_matrix_transform_point(&ctm, &x, &y);
        return std::pair{fixedOf(x), fixedOf(y)};
    };
    // Rows from the one holding `low` to the one holding `high` (24.8 fixed), and one beyond each.
    auto forbid = [&rows](long low, long high) {
        rows.emplace_back(int((low >> 8) - 1), int((high >> 8) + 1));
    };
    std::pair<long, long> current{0, 0}, start{0, 0};
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        const cairo_path_data_t& header = path.data[i];
        std::pair<long, long> next = current;
        switch (header.header.type) {
            case CAIRO_PATH_MOVE_TO:
                start = current = device(path.data[i + 1]);
                continue;
            case CAIRO_PATH_CLOSE_PATH:
                next = start;
                break;
            case CAIRO_PATH_LINE_TO:
                next = device(path.data[i + 1]);
                break;
            case CAIRO_PATH_CURVE_TO: {
                long low = current.second, high = current.second;
                for (int k = 1; k <= 3; ++k) {
                    const long y = device(path.data[i + k]).second;
                    low = std::min(low, y), high = std::max(high, y);
                }
                forbid(low, high);
                current = device(path.data[i + 3]);
                continue;
            }
        }
        // A vertical edge is even between its ends; any other edge is uneven all along.
        if (next.first == current.first) {
            forbid(current.second, current.second);
            forbid(next.second, next.second);
        } else {
            forbid(std::min(current.second, next.second), std::max(current.second, next.second));
        }
        current = next;
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& range : rows) {
        if (!merged.empty() && range.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    }
    return merged;
}

std::vector<int> stripBoundaries(int top, int rows, int strips,
                                 const std::vector<std::pair<int, int>>& uneven) {
    std::vector<std::pair<int, int>> sorted = uneven;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> boundaries{top};
    for (int k = 1; k < strips; ++k) {
        int y = top + int(std::int64_t(rows) * k / strips);
        // Off an uneven range, to whichever of its ends is nearer.
        for (const auto& [first, last] : sorted) {
            if (y >= first && y <= last) y = y - first <= last + 1 - y ? first : last + 1;
        }
        const bool inside = std::none_of(sorted.begin(), sorted.end(), [y](const auto& range) {
            return y >= range.first && y <= range.second;
        });
        if (inside && y > boundaries.back() && y < top + rows) boundaries.push_back(y);
    }
    boundaries.push_back(top + rows);
    return boundaries;
}

namespace {

// Strips of a composite in motion: cut on the device rows that are multiples of a fixed height.
std::vector<int> motionStripBoundaries(int top, int rows) {
    std::vector<int> boundaries{top};
    const int below = top / motionStripRows - (top % motionStripRows < 0 ? 1 : 0);  // rounded down
    const int firstCut = (below + 1) * motionStripRows;
    for (int y = firstCut; y < top + rows; y += motionStripRows) boundaries.push_back(y);
    boundaries.push_back(top + rows);
    return boundaries;
}

// Where the strips of `area` begin and end, or fewer than three entries when it stays whole.
std::vector<int> boundariesFor(const CGRect& area, StripSplit split, const PaintState& state) {
    const int top = int(area.minY()), rows = int(area.height());
    const std::size_t set = stripCountSetting;
    if (split == StripSplit::inMotion && set == 0) return motionStripBoundaries(top, rows);
    const std::size_t bySize =
        std::clamp<std::size_t>(std::size_t(area.width() * area.height() / pixelsPerStrip), 2,
                                StripWorkers::shared().threads() * stripsPerThread);
    // Only a filled outline has uneven rows: every clip is a box.
    auto uneven = split == StripSplit::whenLargeFill ? unevenRowsOf(*state.path, state.ctm)
                                                     : std::vector<std::pair<int, int>>{};
    if (split == StripSplit::whenLargeFill) {
        // The clip's own top and bottom edges, where the outline is cut to it.
        uneven.emplace_back(top, top + 2);
        uneven.emplace_back(top + rows - 3, top + rows);
    }
    return stripBoundaries(top, rows, int(std::min<std::size_t>(set != 0 ? set : bySize, std::size_t(rows))),
                           uneven);
}

// Whether the clip keeps a composite whole: at rest any clip but boxes does, in motion only
// one that could not be recorded.
bool clipKeepsWhole(const RecordedClip* clips, StripSplit split) {
    if (!clips) return false;
    return split == StripSplit::inMotion ? !clips->replayable : !clips->splittable;
}

}  // namespace

void compositeInStrips(cairo_t* cr, const RecordedClip* clips, const std::optional<CGRect>& deviceExtents,
                       cairo_surface_t* source, StripSplit split, const StripPaint& paint) {
    const std::size_t minimum = CGParallelCompositing::minimumPixels();
    // Most composites are small or clipped by an outline: painted at once, without a look at more.
    if (split == StripSplit::never || minimum == 0 || clipKeepsWhole(clips, split) ||
        (deviceExtents && deviceExtents->width() * deviceExtents->height() < double(minimum))) {
        paint(cr, source);
        return;
    }
    const auto target = cairo_status(cr) == CAIRO_STATUS_SUCCESS
                            ? SurfacePixels::of(cairo_get_group_target(cr))
                            : std::nullopt;
    const auto area = target ? deviceArea(cr, *target, deviceExtents) : std::nullopt;
    const auto reads = source ? SurfacePixels::of(source) : std::nullopt;
    if (!area || area->width() * area->height() < double(minimum) || area->height() < 2 ||
        (source && !reads) || (split == StripSplit::whenLargeFill && !fillSplits(cr))) {
        paint(cr, source);
        return;
    }
    const PaintState state(cr);
    if (state.path->status != CAIRO_STATUS_SUCCESS) {
        paint(cr, source);
        return;
    }
    StripJob job{*target, reads, {}, &state, &paint, boundariesFor(*area, split, state)};
    if (job.boundaries.size() < 3) {
        paint(cr, source);
        return;
    }
    job.clips = clipsOldestFirst(clips);
    cairo_surface_t* written = cairo_get_group_target(cr);
    cairo_surface_flush(written);
    if (source) cairo_surface_flush(source);
    const std::size_t strips = job.boundaries.size() - 1;
    if (!StripWorkers::shared().run(strips, std::cref(job))) {
        // Another caller has the workers. In motion the strips are what the frame's bytes are
        // made of: painted here one after another; otherwise the one composite is the same.
        if (split != StripSplit::inMotion) {
            paint(cr, source);
            return;
        }
        for (std::size_t index = 0; index < strips; ++index) job(index);
    }
    cairo_surface_mark_dirty(written);
    ++splitCount;
}

struct DeferredComposite::Parts {
    SurfacePtr targetSurface, sourceSurface;  // referenced while the composite may be painted
    SurfacePixels target;
    std::optional<SurfacePixels> source;
    std::shared_ptr<const RecordedClip> newestClip;  // keeps the chain below alive
    std::vector<const RecordedClip*> clips;          // oldest first
    PaintState state;
    StripPaint paint;
    CGRect box;

    explicit Parts(cairo_t* cr) : state(cr) {}
};

DeferredComposite::DeferredComposite(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
DeferredComposite::DeferredComposite(DeferredComposite&&) noexcept = default;
DeferredComposite& DeferredComposite::operator=(DeferredComposite&&) noexcept = default;
DeferredComposite::~DeferredComposite() = default;

cairo_surface_t* DeferredComposite::target() const { return parts_->targetSurface.get(); }
cairo_surface_t* DeferredComposite::source() const { return parts_->sourceSurface.get(); }
const CGRect& DeferredComposite::deviceBox() const { return parts_->box; }

void DeferredComposite::paint() const {
    paintOnOwnContext(parts_->target, parts_->source, parts_->clips, parts_->state, parts_->paint,
                      std::nullopt);
}

namespace {

// Operators that leave the target alone outside what the source covers: a composite of one of
// them touches only its own box.
bool boundedBySource(cairo_operator_t op) {
    switch (op) {
        case CAIRO_OPERATOR_CLEAR:
        case CAIRO_OPERATOR_SOURCE:
        case CAIRO_OPERATOR_IN:
        case CAIRO_OPERATOR_OUT:
        case CAIRO_OPERATOR_DEST_IN:
        case CAIRO_OPERATOR_DEST_ATOP:
            return false;
        default:
            return true;
    }
}

}  // namespace

std::optional<CGRect> compositeArea(cairo_t* cr, const std::optional<CGRect>& deviceExtents) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || !boundedBySource(cairo_get_operator(cr)))
        return std::nullopt;
    const auto target = SurfacePixels::of(cairo_get_group_target(cr));
    return target ? deviceArea(cr, *target, deviceExtents) : std::nullopt;
}

std::optional<DeferredComposite> deferComposite(cairo_t* cr, std::shared_ptr<const RecordedClip> clips,
                                                const std::optional<CGRect>& deviceExtents,
                                                cairo_surface_t* source, StripPaint paint) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || !boundedBySource(cairo_get_operator(cr)) ||
        (clips && !clips->replayable))
        return std::nullopt;
    cairo_surface_t* written = cairo_get_group_target(cr);
    const auto target = SurfacePixels::of(written);
    const auto reads = source ? SurfacePixels::of(source) : std::nullopt;
    if (!target || (source && !reads)) return std::nullopt;
    const auto area = deviceArea(cr, *target, deviceExtents);
    if (!area) return std::nullopt;
    auto parts = std::make_unique<DeferredComposite::Parts>(cr);
    if (parts->state.path->status != CAIRO_STATUS_SUCCESS) return std::nullopt;
    parts->targetSurface.reset(cairo_surface_reference(written));
    if (source) parts->sourceSurface.reset(cairo_surface_reference(source));
    parts->target = *target;
    parts->source = reads;
    parts->clips = clipsOldestFirst(clips.get());
    parts->newestClip = std::move(clips);
    parts->paint = std::move(paint);
    parts->box = *area;
    cairo_surface_flush(written);
    if (source) cairo_surface_flush(source);
    return DeferredComposite(std::move(parts));
}

}  // namespace ui
