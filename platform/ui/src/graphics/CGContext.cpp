#include "ui/CGContext.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "CairoSupport.hpp"
#include "PixelMemoryRecycler.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CGParallelCompositing.hpp"
#include "ui/UIColor.hpp"

namespace ui {
namespace {

constexpr std::size_t kMaxSide = 32767;

foundation::Error graphicsError(long code, std::string description) {
    return {kUIGraphicsErrorDomain, code, std::move(description), {}};
}

void setSource(cairo_t* cr, const CGColor& c) { cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha); }

CGRect deviceBox(cairo_t* cr, double x1, double y1, double x2, double y2) {
    double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        minX = std::min(minX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxX = std::max(maxX, xs[i]);
        maxY = std::max(maxY, ys[i]);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

CGRect deviceClipBox(cairo_t* cr) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return deviceBox(cr, x1, y1, x2, y2);
}

void copyLineAttributes(cairo_t* from, cairo_t* to) {
    cairo_set_line_width(to, cairo_get_line_width(from));
    cairo_set_line_cap(to, cairo_get_line_cap(from));
    cairo_set_line_join(to, cairo_get_line_join(from));
    cairo_set_miter_limit(to, cairo_get_miter_limit(from));
    cairo_set_fill_rule(to, cairo_get_fill_rule(from));
    cairo_set_antialias(to, cairo_get_antialias(from));
    const int dashes = cairo_get_dash_count(from);
    if (dashes > 0) {
        std::vector<double> pattern(static_cast<std::size_t>(dashes));
        double offset = 0;
        cairo_get_dash(from, pattern.data(), &offset);
        cairo_set_dash(to, pattern.data(), dashes, offset);
    }
}

// Premultiplies and composites one pattern of stops into a Cairo gradient.
void addStops(cairo_pattern_t* pattern, const CGGradient& gradient) {
    const std::size_t n = gradient.colors.size();
    for (std::size_t i = 0; i < n; ++i) {
        CGFloat location = n == 1 ? 0 : CGFloat(i) / CGFloat(n - 1);
        if (i < gradient.locations.size()) location = gradient.locations[i];
        const CGColor& c = gradient.colors[i];
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(location, 0.0, 1.0), c.red, c.green, c.blue,
                                          c.alpha);
    }
}

}  // namespace

cairo_t* cairoOf(CGContext& context) {
    context.impl().ahead.settleAll();
    return context.impl().cr.get();
}

void settleCurrentTarget(CGContext::Impl& impl) { impl.ahead.settle(cairo_get_group_target(impl.cr.get())); }

cairo_operator_t cairoOperator(CGBlendMode mode) {  // NOLINT(readability-function-size): one case per mode
    switch (mode) {
        case CGBlendMode::normal:
            return CAIRO_OPERATOR_OVER;
        case CGBlendMode::multiply:
            return CAIRO_OPERATOR_MULTIPLY;
        case CGBlendMode::screen:
            return CAIRO_OPERATOR_SCREEN;
        case CGBlendMode::overlay:
            return CAIRO_OPERATOR_OVERLAY;
        case CGBlendMode::darken:
            return CAIRO_OPERATOR_DARKEN;
        case CGBlendMode::lighten:
            return CAIRO_OPERATOR_LIGHTEN;
        case CGBlendMode::colorDodge:
            return CAIRO_OPERATOR_COLOR_DODGE;
        case CGBlendMode::colorBurn:
            return CAIRO_OPERATOR_COLOR_BURN;
        case CGBlendMode::softLight:
            return CAIRO_OPERATOR_SOFT_LIGHT;
        case CGBlendMode::hardLight:
            return CAIRO_OPERATOR_HARD_LIGHT;
        case CGBlendMode::difference:
            return CAIRO_OPERATOR_DIFFERENCE;
        case CGBlendMode::exclusion:
            return CAIRO_OPERATOR_EXCLUSION;
        case CGBlendMode::hue:
            return CAIRO_OPERATOR_HSL_HUE;
        case CGBlendMode::saturation:
            return CAIRO_OPERATOR_HSL_SATURATION;
        case CGBlendMode::color:
            return CAIRO_OPERATOR_HSL_COLOR;
        case CGBlendMode::luminosity:
            return CAIRO_OPERATOR_HSL_LUMINOSITY;
        case CGBlendMode::clear:
            return CAIRO_OPERATOR_CLEAR;
        case CGBlendMode::copy:
            return CAIRO_OPERATOR_SOURCE;
        case CGBlendMode::sourceIn:
            return CAIRO_OPERATOR_IN;
        case CGBlendMode::sourceOut:
            return CAIRO_OPERATOR_OUT;
        case CGBlendMode::sourceAtop:
            return CAIRO_OPERATOR_ATOP;
        case CGBlendMode::destinationOver:
            return CAIRO_OPERATOR_DEST_OVER;
        case CGBlendMode::destinationIn:
            return CAIRO_OPERATOR_DEST_IN;
        case CGBlendMode::destinationOut:
            return CAIRO_OPERATOR_DEST_OUT;
        case CGBlendMode::destinationAtop:
            return CAIRO_OPERATOR_DEST_ATOP;
        case CGBlendMode::xorMode:
            return CAIRO_OPERATOR_XOR;
        // Cairo has no plus-darker; darken is the nearest of its operators.
        case CGBlendMode::plusDarker:
            return CAIRO_OPERATOR_DARKEN;
        case CGBlendMode::plusLighter:
            return CAIRO_OPERATOR_ADD;
    }
    return CAIRO_OPERATOR_OVER;
}

cairo_filter_t cairoFilter(CGInterpolationQuality quality) {
    switch (quality) {
        case CGInterpolationQuality::none:
            return CAIRO_FILTER_NEAREST;
        case CGInterpolationQuality::low:
            return CAIRO_FILTER_FAST;
        case CGInterpolationQuality::high:
            return CAIRO_FILTER_BEST;
        case CGInterpolationQuality::medium:
        case CGInterpolationQuality::defaultQuality:
            return CAIRO_FILTER_GOOD;
    }
    return CAIRO_FILTER_GOOD;
}

namespace {

// Scales an A8 image up by `factor` with bilinear filtering into `target` (whose pixel (0, 0)
// is the source's (0, 0) corner), much faster than a scaled Cairo mask.
void upsampleAlpha(cairo_surface_t* source, cairo_surface_t* target, double factor) {
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    const int sw = cairo_image_surface_get_width(source), sh = cairo_image_surface_get_height(source);
    const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    const int ss = cairo_image_surface_get_stride(source), ts = cairo_image_surface_get_stride(target);
    const std::uint8_t* in = cairo_image_surface_get_data(source);
    std::uint8_t* out = cairo_image_surface_get_data(target);
    // Per target column: the two source columns and the weight of the right one (8.8 fixed point).
    const std::size_t columns = static_cast<std::size_t>(tw);
    std::vector<int> x0(columns), x1(columns), wx(columns);
    for (int x = 0; x < tw; ++x) {
        const double sx = std::clamp((x + 0.5) / factor - 0.5, 0.0, double(sw - 1));
        x0[std::size_t(x)] = int(sx);
        x1[std::size_t(x)] = std::min(int(sx) + 1, sw - 1);
        wx[std::size_t(x)] = int((sx - int(sx)) * 256);
    }
    for (int y = 0; y < th; ++y) {
        const double sy = std::clamp((y + 0.5) / factor - 0.5, 0.0, double(sh - 1));
        const int y0 = int(sy), y1 = std::min(y0 + 1, sh - 1), wy = int((sy - y0) * 256);
        const std::uint8_t* r0 = in + y0 * ss;
        const std::uint8_t* r1 = in + y1 * ss;
        std::uint8_t* o = out + y * ts;
        for (int x = 0; x < tw; ++x) {
            const std::size_t i = std::size_t(x);
            const int top = r0[x0[i]] * (256 - wx[i]) + r0[x1[i]] * wx[i];
            const int bottom = r1[x0[i]] * (256 - wx[i]) + r1[x1[i]] * wx[i];
            o[x] = std::uint8_t((top * (256 - wy) + bottom * wy + (1 << 15)) >> 16);
        }
    }
    cairo_surface_mark_dirty(target);
}

// Paints the shadow of what `draw` paints: its alpha, drawn small, blurred, scaled back up
// and filled with the shadow colour, offset in base points.
void paintShadow(CGContext::Impl& impl, const CGRect& contentBox, const cairo_path_t* path,
                 const std::function<void(cairo_t*)>& draw) {
    cairo_t* cr = impl.cr.get();
    const DrawingState& st = impl.state();
    const CGFloat sigma = st.shadowBlur / 2 * impl.scale;
    const int pad = int(std::ceil(3 * sigma)) + 1;
    // A soft shadow has no detail to lose: blur it at a fraction of the resolution (σ stays at
    // least 2 pixels there).
    const double reduction = std::clamp(std::floor(sigma / 2), 1.0, 8.0);
    const int fullWidth = int(contentBox.width()) + 2 * pad, fullHeight = int(contentBox.height()) + 2 * pad;
    SurfacePtr small(cairo_image_surface_create(CAIRO_FORMAT_A8, int(std::ceil(fullWidth / reduction)),
                                                int(std::ceil(fullHeight / reduction))));
    {
        CairoPtr sc(cairo_create(small.get()));
        cairo_matrix_t ctm;
        cairo_get_matrix(cr, &ctm);
        cairo_scale(sc.get(), 1 / reduction, 1 / reduction);
        cairo_translate(sc.get(), pad - contentBox.minX(), pad - contentBox.minY());
        cairo_transform(sc.get(), &ctm);
        copyLineAttributes(cr, sc.get());
        cairo_append_path(sc.get(), path);
        draw(sc.get());
    }
    if (sigma > 0) gaussianBlurAlpha(small.get(), sigma / reduction);
    SurfacePtr full;
    if (reduction > 1) {
        full.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, fullWidth, fullHeight));
        upsampleAlpha(small.get(), full.get(), reduction);
    } else {
        full = std::move(small);
    }
    const CGColor c = st.shadowColor;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, cairoOperator(st.blendMode));
    cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha * st.alpha);
    cairo_mask_surface(cr, full.get(), contentBox.minX() - pad + st.shadowOffset.width * impl.scale,
                       contentBox.minY() - pad + st.shadowOffset.height * impl.scale);
    cairo_restore(cr);
}

}  // namespace

void paintWithEffects(CGContext::Impl& impl, const std::optional<CGRect>& deviceExtents,
                      const std::function<void(cairo_t*)>& draw) {
    paintWithEffects(impl, deviceExtents, nullptr, StripSplit::never,
                     [&draw](cairo_t* target, cairo_surface_t*) { draw(target); });
}

namespace {

// A composite into the context's current target under its current operator. One that reads
// `source`, moves with an animation, is drawn on the main thread (others, like the image
// loader's, paint alone) and is too small to split is handed whole to the workers when large
// enough to be worth it, or painted here once what is pending where it paints is finished; so
// is one in motion that reads nothing (a fill) and is too small to split. Anything else waits
// for the whole target first. Frames at rest are painted here: they are mostly kept pixels
// laid one over another, which the workers would only paint in turn.
void compositeAheadOrHere(CGContext::Impl& impl, const std::optional<CGRect>& deviceExtents,
                          cairo_surface_t* source, StripSplit split, const StripPaint& paint) {
    cairo_t* cr = impl.cr.get();
    const std::size_t aheadFrom = CGParallelCompositing::aheadMinimumPixels();
    const auto area = source && aheadFrom != 0 && impl.state().inMotion && foundation::RunLoop::isMainThread()
                          ? compositeArea(cr, deviceExtents)
                          : std::nullopt;
    const double pixels = area ? area->width() * area->height() : 0;
    const std::size_t splitFrom = CGParallelCompositing::minimumPixels();
    const bool splits = split != StripSplit::never && splitFrom != 0 && pixels >= double(splitFrom);
    if (area && !splits) {
        if (pixels >= double(aheadFrom)) {
            if (auto deferred = deferComposite(cr, impl.state().clips, deviceExtents, source, paint)) {
                impl.ahead.start(std::move(*deferred));
                return;
            }
        }
        impl.ahead.settleOverlapping(cairo_get_group_target(cr), *area);
    } else if (const auto box = !source && impl.state().inMotion && !impl.ahead.idle()
                                    ? compositeArea(cr, deviceExtents)
                                    : std::nullopt;
               box && !(split != StripSplit::never && splitFrom != 0 &&
                        box->width() * box->height() >= double(splitFrom))) {
        impl.ahead.settleOverlapping(cairo_get_group_target(cr), *box);
    } else {
        settleCurrentTarget(impl);
    }
    if (source) impl.ahead.settle(source);
    if (!impl.state().inMotion) {
        compositeInStrips(cr, impl.state().clips.get(), deviceExtents, source, split, paint);
        return;
    }
    // In motion, under the transform set afresh, as a composite painted ahead is: Cairo keeps
    // the inverse it samples sources through as built step by step, which can differ in its
    // last bits from the inverse of the same transform (Cairo skips setting the transform it
    // has), and so round a scaled picture's samples apart.
    cairo_save(cr);
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    cairo_identity_matrix(cr);
    cairo_set_matrix(cr, &ctm);
    compositeInStrips(cr, impl.state().clips.get(), deviceExtents, source, split, paint);
    cairo_restore(cr);
}

// The drawing straight into the context, under its blend mode.
void paintPlain(CGContext::Impl& impl, const std::optional<CGRect>& deviceExtents, cairo_surface_t* source,
                StripSplit split, const StripPaint& paint) {
    cairo_t* cr = impl.cr.get();
    cairo_set_operator(cr, cairoOperator(impl.state().blendMode));
    compositeAheadOrHere(impl, deviceExtents, source, split, paint);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_new_path(cr);
}

// In motion, on the main thread, a large bitmap of a frame (a moving layer's scratch surface, a
// fading column's group) comes from recycled memory: it is made and let go every frame of a
// transition, and memory fresh from the allocator has every page faulted in again each time.
// Null when it is not in motion or too small to recycle.
cairo_surface_t* recycledInMotion(const DrawingState& state, int width, int height) {
    if (!state.inMotion || !foundation::RunLoop::isMainThread() || width <= 0 || height <= 0) return nullptr;
    return PixelMemoryRecycler::makeSurface(width, height);
}

// The drawing painted into a scratch surface covering `box` (device space), then composited
// through the state's alpha and mask.
void paintThroughScratch(CGContext::Impl& impl, const CGRect& box, const cairo_path_t* path,
                         cairo_surface_t* source, StripSplit split, const StripPaint& paint) {
    cairo_t* cr = impl.cr.get();
    const DrawingState& st = impl.state();
    SurfacePtr scratch(recycledInMotion(st, int(box.width()), int(box.height())));
    if (!scratch)
        scratch.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(box.width()), int(box.height())));
    {
        CairoPtr sc(cairo_create(scratch.get()));
        cairo_matrix_t ctm;
        cairo_get_matrix(cr, &ctm);
        cairo_translate(sc.get(), -box.minX(), -box.minY());
        cairo_transform(sc.get(), &ctm);
        copyLineAttributes(cr, sc.get());
        cairo_append_path(sc.get(), path);
        compositeInStrips(sc.get(), nullptr, std::nullopt, source, split, paint);
    }
    cairo_surface_flush(scratch.get());

    if (st.mask) {
        settleCurrentTarget(impl);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, cairoOperator(st.blendMode));
        cairo_set_source_surface(cr, scratch.get(), box.minX(), box.minY());
        if (st.alpha < 1) {
            cairo_push_group(cr);
            cairo_mask(cr, st.mask.get());
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, st.alpha);
        } else {
            cairo_mask(cr, st.mask.get());
        }
        cairo_restore(cr);
        return;
    }
    const cairo_operator_t op = cairoOperator(st.blendMode);
    const CGFloat alpha = st.alpha;
    // Laid at its own size: only a curved clip could round apart, and that is split in motion.
    // Perhaps painted ahead: the scratch surface is held by the composite, the rest copied.
    cairo_set_operator(cr, op);
    compositeAheadOrHere(impl, box, scratch.get(), st.inMotion ? StripSplit::inMotion : StripSplit::whenLarge,
                         [=](cairo_t* target, cairo_surface_t* pixels) {
                             cairo_save(target);
                             cairo_identity_matrix(target);
                             cairo_set_operator(target, op);
                             cairo_set_source_surface(target, pixels, box.minX(), box.minY());
                             cairo_paint_with_alpha(target, alpha);
                             cairo_restore(target);
                         });
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

void paintWithEffects(CGContext::Impl& impl, const std::optional<CGRect>& deviceExtents,
                      cairo_surface_t* source, StripSplit split, const StripPaint& paint) {
    cairo_t* cr = impl.cr.get();
    const DrawingState& st = impl.state();
    if (!st.hasEffects()) {
        paintPlain(impl, deviceExtents, source, split, paint);
        return;
    }

    const CGRect surfaceBounds{0, 0, CGFloat(cairo_image_surface_get_width(impl.surface.get())),
                               CGFloat(cairo_image_surface_get_height(impl.surface.get()))};
    const CGRect clipBox = deviceClipBox(cr).intersection(surfaceBounds);
    std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(cr),
                                                                      cairo_path_destroy);
    cairo_new_path(cr);

    if (st.hasShadow()) {
        settleCurrentTarget(impl);
        // The shadow may come from content outside the clip, as far as its blur and offset reach.
        const CGFloat reach =
            3 * st.shadowBlur / 2 * impl.scale + 2 +
            std::max(std::abs(st.shadowOffset.width), std::abs(st.shadowOffset.height)) * impl.scale;
        CGRect contentBox = clipBox.insetBy(-reach, -reach);
        if (deviceExtents) contentBox = contentBox.intersection(*deviceExtents);
        if (!contentBox.isNull() && !contentBox.isEmpty())
            paintShadow(impl, contentBox.integral(), path.get(),
                        [&](cairo_t* target) { paint(target, source); });
    }

    if (st.alpha >= 1 && !st.mask) {
        cairo_append_path(cr, path.get());
        paintPlain(impl, deviceExtents, source, split, paint);
        return;
    }

    // Alpha or a mask: paint into a scratch surface covering only what the drawing can touch,
    // then composite that through them.
    CGRect box = clipBox;
    if (deviceExtents) box = box.intersection(deviceExtents->integral());
    if (box.isNull() || box.isEmpty()) return;
    paintThroughScratch(impl, box.integral(), path.get(), source, split, paint);
}

namespace {

// A gradient fills the whole clip in one paint, so under a plain fade it is laid over at that
// alpha straight away: the same pixels as painting it into a scratch surface the size of the
// clip and laying that over, without making and filling the scratch surface every frame.
void paintGradient(CGContext::Impl& impl, cairo_pattern_t* pattern) {
    const DrawingState& st = impl.state();
    if (!st.fadedByAlphaAlone()) {
        paintWithEffects(impl, std::nullopt, [pattern](cairo_t* target) {
            cairo_set_source(target, pattern);
            cairo_paint(target);
        });
        return;
    }
    const CGFloat alpha = st.alpha;
    paintPlain(impl, std::nullopt, nullptr, StripSplit::never,
               [pattern, alpha](cairo_t* target, cairo_surface_t*) {
                   cairo_set_source(target, pattern);
                   cairo_paint_with_alpha(target, alpha);
               });
}

}  // namespace

void layOverFaded(CGContext::Impl& impl, cairo_pattern_t* pattern, CGFloat alpha) {
    cairo_t* cr = impl.cr.get();
    cairo_surface_t* pixels = nullptr;
    cairo_matrix_t matrix;
    cairo_pattern_get_matrix(pattern, &matrix);
    const cairo_filter_t filter = cairo_pattern_get_filter(pattern);
    const cairo_extend_t extend = cairo_pattern_get_extend(pattern);
    const cairo_operator_t op = cairoOperator(impl.state().blendMode);
    const bool ofSurface = cairo_pattern_get_surface(pattern, &pixels) == CAIRO_STATUS_SUCCESS;
    // Painted ahead, `reads` is the surface's pixels wrapped again and `pattern` is not touched.
    cairo_set_operator(cr, op);
    // In motion, split through curved clips too (a column fading in under a growing card's corners).
    const StripSplit split = !ofSurface              ? StripSplit::never
                             : impl.state().inMotion ? StripSplit::inMotion
                                                     : StripSplit::whenLarge;
    compositeAheadOrHere(impl, std::nullopt, ofSurface ? pixels : nullptr, split,
                         [=](cairo_t* target, cairo_surface_t* reads) {
                             cairo_save(target);
                             cairo_set_operator(target, op);
                             if (reads == pixels) {
                                 cairo_set_source(target, pattern);
                             } else {
                                 PatternPtr own(cairo_pattern_create_for_surface(reads));
                                 cairo_pattern_set_matrix(own.get(), &matrix);
                                 cairo_pattern_set_filter(own.get(), filter);
                                 cairo_pattern_set_extend(own.get(), extend);
                                 cairo_set_source(target, own.get());
                             }
                             cairo_paint_with_alpha(target, alpha);
                             cairo_restore(target);
                         });
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

std::expected<CGContext, foundation::Error> CGContext::bitmap(std::size_t width, std::size_t height,
                                                              CGFloat scale) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return std::unexpected(graphicsError(1, "bitmap size out of range"));
    if (!(scale > 0) || !std::isfinite(scale))
        return std::unexpected(graphicsError(2, "bitmap scale must be positive"));
    auto impl = std::make_unique<Impl>();
    impl->surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)));
    if (cairo_surface_status(impl->surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::unexpected(graphicsError(3, "out of memory for the bitmap"));
    impl->ownsPixels = true;
    impl->cr.reset(cairo_create(impl->surface.get()));
    impl->scale = scale;
    cairo_scale(impl->cr.get(), scale, scale);
    return CGContext(std::move(impl));
}

std::size_t CGContext::recycledBytesKept() { return PixelMemoryRecycler::keptBytes(); }
void CGContext::releaseRecycledMemory() { PixelMemoryRecycler::releaseKept(); }

std::expected<CGContext, foundation::Error> CGContext::recycledBitmap(std::size_t width, std::size_t height,
                                                                      CGFloat scale) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || !(scale > 0) ||
        !std::isfinite(scale))
        return bitmap(width, height, scale);  // its error
    SurfacePtr surface(PixelMemoryRecycler::makeSurface(int(width), int(height)));
    if (!surface) return bitmap(width, height, scale);  // too small to keep, or out of memory
    auto impl = std::make_unique<Impl>();
    impl->surface = std::move(surface);
    impl->ownsPixels = true;
    impl->cr.reset(cairo_create(impl->surface.get()));
    impl->scale = scale;
    cairo_scale(impl->cr.get(), scale, scale);
    return CGContext(std::move(impl));
}

std::expected<CGContext, foundation::Error> CGContext::bitmap(std::uint8_t* data, std::size_t width,
                                                              std::size_t height, std::size_t bytesPerRow,
                                                              CGFloat scale) {
    if (!data) return std::unexpected(graphicsError(4, "no pixel buffer"));
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return std::unexpected(graphicsError(1, "bitmap size out of range"));
    const int minStride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, int(width));
    if (bytesPerRow < std::size_t(minStride) || bytesPerRow % 4 != 0 || bytesPerRow > std::size_t(INT32_MAX))
        return std::unexpected(graphicsError(5, "bytes per row too small for the width"));
    if (!(scale > 0) || !std::isfinite(scale))
        return std::unexpected(graphicsError(2, "bitmap scale must be positive"));
    auto impl = std::make_unique<Impl>();
    impl->surface.reset(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, int(width),
                                                            int(height), int(bytesPerRow)));
    if (cairo_surface_status(impl->surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::unexpected(graphicsError(3, "the bitmap could not be made"));
    impl->cr.reset(cairo_create(impl->surface.get()));
    impl->scale = scale;
    cairo_scale(impl->cr.get(), scale, scale);
    return CGContext(std::move(impl));
}

CGContext::CGContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
CGContext::CGContext(CGContext&&) noexcept = default;
CGContext& CGContext::operator=(CGContext&&) noexcept = default;
CGContext::~CGContext() = default;

std::size_t CGContext::width() const {
    return std::size_t(cairo_image_surface_get_width(impl_->surface.get()));
}
std::size_t CGContext::height() const {
    return std::size_t(cairo_image_surface_get_height(impl_->surface.get()));
}
std::size_t CGContext::bytesPerRow() const {
    return std::size_t(cairo_image_surface_get_stride(impl_->surface.get()));
}
CGFloat CGContext::scale() const { return impl_->scale; }

std::uint8_t* CGContext::data() {
    impl_->ahead.settleAll();
    cairo_surface_flush(impl_->surface.get());
    return cairo_image_surface_get_data(impl_->surface.get());
}

std::optional<CGImage> CGContext::makeImage() const {
    impl_->ahead.settleAll();
    cairo_surface_flush(impl_->surface.get());
    return CGImage::create(width(), height(), bytesPerRow(),
                           cairo_image_surface_get_data(impl_->surface.get()));
}

std::optional<CGImage> CGContext::takeImage() && {
    if (!impl_ || !impl_->ownsPixels) return impl_ ? makeImage() : std::nullopt;
    impl_->ahead.settleAll();
    // The drawing state goes first, so nothing can draw into the pixels the image now holds.
    impl_->cr.reset();
    CGImage image = imageFromSurface(std::move(impl_->surface));
    impl_.reset();
    return image;
}

void CGContext::saveGState() {
    cairo_save(impl_->cr.get());
    impl_->states.push_back(impl_->state());
}

void CGContext::restoreGState() {
    // An unbalanced restore is ignored, as the platform does.
    if (impl_->states.size() <= 1) return;
    cairo_restore(impl_->cr.get());
    impl_->states.pop_back();
}

void CGContext::translateBy(CGFloat x, CGFloat y) { cairo_translate(impl_->cr.get(), x, y); }
void CGContext::scaleBy(CGFloat sx, CGFloat sy) {
    if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy)) return;  // Cairo would go into error
    cairo_scale(impl_->cr.get(), sx, sy);
}
void CGContext::rotate(CGFloat radians) { cairo_rotate(impl_->cr.get(), radians); }

void CGContext::concatenate(const CGAffineTransform& t) {
    const CGFloat det = t.a * t.d - t.b * t.c;
    if (det == 0 || !std::isfinite(det)) return;
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(impl_->cr.get(), &m);
}

CGAffineTransform CGContext::ctm() const {
    cairo_matrix_t m;
    cairo_get_matrix(impl_->cr.get(), &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void CGContext::setFillColor(const CGColor& color) { impl_->state().fillColor = color; }
void CGContext::setFillColor(const UIColor& color) { setFillColor(color.cgColor()); }
void CGContext::setStrokeColor(const CGColor& color) { impl_->state().strokeColor = color; }
void CGContext::setStrokeColor(const UIColor& color) { setStrokeColor(color.cgColor()); }
void CGContext::setLineWidth(CGFloat width) {
    if (std::isfinite(width) && width >= 0) cairo_set_line_width(impl_->cr.get(), width);
}

void CGContext::setLineCap(CGLineCap cap) {
    cairo_set_line_cap(impl_->cr.get(), cap == CGLineCap::round    ? CAIRO_LINE_CAP_ROUND
                                        : cap == CGLineCap::square ? CAIRO_LINE_CAP_SQUARE
                                                                   : CAIRO_LINE_CAP_BUTT);
}

void CGContext::setLineJoin(CGLineJoin join) {
    cairo_set_line_join(impl_->cr.get(), join == CGLineJoin::round   ? CAIRO_LINE_JOIN_ROUND
                                         : join == CGLineJoin::bevel ? CAIRO_LINE_JOIN_BEVEL
                                                                     : CAIRO_LINE_JOIN_MITER);
}

void CGContext::setMiterLimit(CGFloat limit) { cairo_set_miter_limit(impl_->cr.get(), limit); }

void CGContext::setLineDash(CGFloat phase, const std::vector<CGFloat>& lengths) {
    // Cairo rejects negative lengths and an all-zero pattern; such a pattern means no dashes.
    const bool usable =
        std::all_of(lengths.begin(), lengths.end(), [](CGFloat v) { return v >= 0 && std::isfinite(v); }) &&
        std::any_of(lengths.begin(), lengths.end(), [](CGFloat v) { return v > 0; });
    if (!usable) {
        cairo_set_dash(impl_->cr.get(), nullptr, 0, 0);
        return;
    }
    cairo_set_dash(impl_->cr.get(), lengths.data(), int(lengths.size()), phase);
}

void CGContext::setAlpha(CGFloat alpha) {
    impl_->state().alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1;
}
void CGContext::setBlendMode(CGBlendMode mode) { impl_->state().blendMode = mode; }

void CGContext::setShadow(CGSize offset, CGFloat blur, const CGColor& color) {
    DrawingState& st = impl_->state();
    st.shadowOffset = offset;
    st.shadowBlur = std::isfinite(blur) ? std::clamp(blur, 0.0, 1000.0) : 0;
    st.shadowColor = color;
}

bool CGContext::paintsOpaquePixelsExactly() const {
    const DrawingState& st = impl_->state();
    return st.alpha >= 1 && !st.mask && st.blendMode == CGBlendMode::normal;
}

void CGContext::setInterpolationQuality(CGInterpolationQuality quality) {
    impl_->state().interpolation = quality;
}

CGInterpolationQuality CGContext::interpolationQuality() const { return impl_->state().interpolation; }

void CGContext::setShouldAntialias(bool antialias) {
    cairo_set_antialias(impl_->cr.get(), antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void CGContext::beginPath() { cairo_new_path(impl_->cr.get()); }
void CGContext::move(CGPoint to) { cairo_move_to(impl_->cr.get(), to.x, to.y); }

void CGContext::addLine(CGPoint to) { cairo_line_to(impl_->cr.get(), to.x, to.y); }

void CGContext::addQuadCurve(CGPoint to, CGPoint control) {
    cairo_t* cr = impl_->cr.get();
    if (!cairo_has_current_point(cr)) cairo_move_to(cr, control.x, control.y);
    double x0 = 0, y0 = 0;
    cairo_get_current_point(cr, &x0, &y0);
    // The quadratic as the cubic with control points two thirds of the way to its control point.
    cairo_curve_to(cr, x0 + 2.0 / 3 * (control.x - x0), y0 + 2.0 / 3 * (control.y - y0),
                   to.x + 2.0 / 3 * (control.x - to.x), to.y + 2.0 / 3 * (control.y - to.y), to.x, to.y);
}

void CGContext::addCurve(CGPoint to, CGPoint c1, CGPoint c2) {
    cairo_curve_to(impl_->cr.get(), c1.x, c1.y, c2.x, c2.y, to.x, to.y);
}

void CGContext::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
    cairo_t* cr = impl_->cr.get();
    CGMutablePath path;
    const bool continues = cairo_has_current_point(cr);
    if (continues) {
        double x, y;
        cairo_get_current_point(cr, &x, &y);
        path.move({x, y});
    }
    path.addArc(center, radius, startAngle, endAngle, clockwise);
    // When continuing, the path's first element is the move to the current point: skipped, so
    // the arc joins the current subpath and a later close goes back to that subpath's start.
    const auto& elements = path.elements();
    for (std::size_t i = continues ? 1 : 0; i < elements.size(); ++i) {
        const CGPathElement& e = elements[i];
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                cairo_move_to(cr, e.points[0].x, e.points[0].y);
                break;
            case CGPathElementType::addLineToPoint:
                cairo_line_to(cr, e.points[0].x, e.points[0].y);
                break;
            case CGPathElementType::addCurveToPoint:
                cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x,
                               e.points[2].y);
                break;
            case CGPathElementType::addQuadCurveToPoint:
            case CGPathElementType::closeSubpath:
                break;  // arcs are lines and cubics only
        }
    }
}

void CGContext::addRect(const CGRect& rect) {
    if (rect.isNull()) return;
    cairo_rectangle(impl_->cr.get(), rect.minX(), rect.minY(), rect.width(), rect.height());
}

void CGContext::addEllipse(const CGRect& rect) {
    CGMutablePath path;
    path.addEllipse(rect);
    addPath(path);
}

void CGContext::addPath(const CGPath& path) {
    cairo_t* cr = impl_->cr.get();
    for (const CGPathElement& e : path.elements()) {
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                cairo_move_to(cr, e.points[0].x, e.points[0].y);
                break;
            case CGPathElementType::addLineToPoint:
                cairo_line_to(cr, e.points[0].x, e.points[0].y);
                break;
            case CGPathElementType::addQuadCurveToPoint:
                addQuadCurve(e.points[1], e.points[0]);
                break;
            case CGPathElementType::addCurveToPoint:
                cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x,
                               e.points[2].y);
                break;
            case CGPathElementType::closeSubpath:
                cairo_close_path(cr);
                break;
        }
    }
}

void CGContext::closePath() { cairo_close_path(impl_->cr.get()); }

bool CGContext::isPathEmpty() const {
    cairo_path_t* path = cairo_copy_path(impl_->cr.get());
    const bool empty = path->num_data == 0;
    cairo_path_destroy(path);
    return empty;
}

void CGContext::fillPath(CGPathFillRule rule) {
    cairo_t* cr = impl_->cr.get();
    cairo_set_fill_rule(cr,
                        rule == CGPathFillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    double x1, y1, x2, y2;
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    const CGColor color = impl_->state().fillColor;
    // In motion, split through curved clips too (a growing card's background under its corners).
    const StripSplit split = impl_->state().inMotion ? StripSplit::inMotion : StripSplit::whenLargeFill;
    paintWithEffects(*impl_, deviceBox(cr, x1, y1, x2, y2).insetBy(-1, -1), nullptr, split,
                     [color](cairo_t* target, cairo_surface_t*) {
                         setSource(target, color);
                         cairo_fill(target);
                     });
}

void CGContext::strokePath() {
    cairo_t* cr = impl_->cr.get();
    double x1, y1, x2, y2;
    cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    const CGColor color = impl_->state().strokeColor;
    paintWithEffects(*impl_, deviceBox(cr, x1, y1, x2, y2).insetBy(-1, -1), [color](cairo_t* target) {
        setSource(target, color);
        cairo_stroke(target);
    });
}

void CGContext::fill(const CGRect& rect) {
    beginPath();
    addRect(rect);
    fillPath();
}

void CGContext::stroke(const CGRect& rect) {
    beginPath();
    addRect(rect);
    strokePath();
}

void CGContext::fillEllipse(const CGRect& rect) {
    beginPath();
    addEllipse(rect);
    fillPath();
}

void CGContext::strokeEllipse(const CGRect& rect) {
    beginPath();
    addEllipse(rect);
    strokePath();
}

void CGContext::clear(const CGRect& rect) {
    if (rect.isNull()) return;
    cairo_t* cr = impl_->cr.get();
    settleCurrentTarget(*impl_);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CGContext::draw(const CGImage& image, const CGRect& rect) {
    if (rect.isNull() || rect.isEmpty()) return;
    cairo_t* cr = impl_->cr.get();
    cairo_surface_t* source = paintableSurfaceOf(image);
    const CGRect r = rect.standardized();
    const double sx = r.width() / double(image.width()), sy = r.height() / double(image.height());
    const cairo_filter_t filter = imageFilter(impl_->state());
    cairo_new_path(cr);
    // Split exactly only when drawn at its own size on the device's axes. Scaled, Cairo takes
    // the integer part of the sampling transform's offset from the middle of the composite's
    // extents (so a strip's samples could round one step apart from the whole composite's), and
    // with good or best quality it may sample through a convolution; turned, the image's own
    // clip is no box. A moving layer's bilinear picture is split anyway: a step of rounding in a
    // few pixels of a frame that moves on is not seen.
    const CGAffineTransform m = ctm();
    const bool scaled = std::fabs(m.a * sx) != 1 || std::fabs(m.d * sy) != 1;
    const bool onAxes = m.b == 0 && m.c == 0;
    const bool inMotion = impl_->state().inMotion && (!scaled || filter == CAIRO_FILTER_BILINEAR);
    const StripSplit split = !onAxes    ? StripSplit::never
                             : inMotion ? StripSplit::inMotion
                             : scaled   ? StripSplit::never
                                        : StripSplit::whenLarge;
    const DrawingState& st = impl_->state();
    // In motion, a picture faded by the alpha alone is laid over straight at that alpha: through
    // the effects' scratch surface it costs a second pass, and fresh memory as large as the
    // picture on screen every frame (a growing card's, a little larger each frame).
    const bool fadedInMotion = split == StripSplit::inMotion && st.fadedByAlphaAlone();
    const CGFloat alpha = fadedInMotion ? st.alpha : 1;
    const auto box = deviceBox(cr, r.minX(), r.minY(), r.maxX(), r.maxY()).insetBy(-1, -1);
    const StripPaint paint = [=](cairo_t* target, cairo_surface_t* pixels) {
        cairo_save(target);
        cairo_translate(target, r.minX(), r.minY());
        cairo_scale(target, sx, sy);
        cairo_rectangle(target, 0, 0, double(image.width()), double(image.height()));
        cairo_clip(target);
        cairo_set_source_surface(target, pixels, 0, 0);
        // Padding keeps scaled edges solid instead of fading into transparency.
        cairo_pattern_set_extend(cairo_get_source(target), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(target), filter);
        if (alpha < 1)
            cairo_paint_with_alpha(target, alpha);
        else
            cairo_paint(target);
        cairo_restore(target);
    };
    if (fadedInMotion) {
        paintPlain(*impl_, box, source, split, paint);
        return;
    }
    paintWithEffects(*impl_, box, source, split, paint);
}

void CGContext::drawPadded(const CGImage& image, const CGRect& rect) {
    if (rect.isNull() || rect.isEmpty()) return;
    cairo_t* cr = impl_->cr.get();
    settleCurrentTarget(*impl_);
    const CGRect r = rect.standardized();
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, r.minX(), r.minY());
    cairo_scale(cr, r.width() / double(image.width()), r.height() / double(image.height()));
    cairo_set_source_surface(cr, paintableSurfaceOf(image), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), imageFilter(impl_->state()));
    cairo_paint(cr);
    cairo_restore(cr);
}

void CGContext::drawLinearGradient(const CGGradient& gradient, CGPoint start, CGPoint end,
                                   CGGradientDrawingOptions options) {
    if (gradient.colors.empty()) return;
    PatternPtr pattern(cairo_pattern_create_linear(start.x, start.y, end.x, end.y));
    addStops(pattern.get(), gradient);
    // Cairo extends both ends or neither; either option extends both.
    cairo_pattern_set_extend(
        pattern.get(), options == CGGradientDrawingOptions::none ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_PAD);
    cairo_new_path(impl_->cr.get());
    paintGradient(*impl_, pattern.get());
}

void CGContext::drawRadialGradient(const CGGradient& gradient, CGPoint startCenter, CGFloat startRadius,
                                   CGPoint endCenter, CGFloat endRadius, CGGradientDrawingOptions options) {
    if (gradient.colors.empty()) return;
    PatternPtr pattern(cairo_pattern_create_radial(startCenter.x, startCenter.y, std::max(0.0, startRadius),
                                                   endCenter.x, endCenter.y, std::max(0.0, endRadius)));
    addStops(pattern.get(), gradient);
    cairo_pattern_set_extend(
        pattern.get(), options == CGGradientDrawingOptions::none ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_PAD);
    cairo_new_path(impl_->cr.get());
    paintGradient(*impl_, pattern.get());
}

void CGContext::clip(CGPathFillRule rule) {
    cairo_t* cr = impl_->cr.get();
    cairo_set_fill_rule(cr,
                        rule == CGPathFillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    impl_->state().clips = recordClip(cr, std::move(impl_->state().clips));
    cairo_clip(cr);
}

void CGContext::clip(const CGRect& rect) {
    cairo_t* cr = impl_->cr.get();
    cairo_new_path(cr);
    if (rect.isNull()) {
        cairo_rectangle(cr, 0, 0, 0, 0);
    } else {
        cairo_rectangle(cr, rect.minX(), rect.minY(), rect.width(), rect.height());
    }
    impl_->state().clips = recordClip(cr, std::move(impl_->state().clips));
    cairo_clip(cr);
}

void CGContext::clip(const CGRect& rect, const CGImage& mask) {
    clip(rect);
    if (rect.isNull() || rect.isEmpty()) return;
    cairo_t* cr = impl_->cr.get();
    // The mask pattern maps device pixels to mask pixels: inverse of (mask → rect → device).
    cairo_matrix_t ctm, toRect;
    cairo_get_matrix(cr, &ctm);
    const CGRect r = rect.standardized();
    cairo_matrix_init(&toRect, r.width() / double(mask.width()), 0, 0, r.height() / double(mask.height()),
                      r.minX(), r.minY());
    cairo_matrix_t maskToDevice;
    cairo_matrix_multiply(&maskToDevice, &toRect, &ctm);
    if (cairo_matrix_invert(&maskToDevice) != CAIRO_STATUS_SUCCESS) return;
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surfaceOf(mask));
    cairo_pattern_set_matrix(pattern, &maskToDevice);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    impl_->state().mask = std::shared_ptr<cairo_pattern_t>(pattern, cairo_pattern_destroy);
}

void CGContext::resetClip() {
    cairo_reset_clip(impl_->cr.get());
    impl_->state().mask.reset();
    impl_->state().clips.reset();
}

CGRect CGContext::boundingBoxOfClipPath() const {
    double x1, y1, x2, y2;
    cairo_clip_extents(impl_->cr.get(), &x1, &y1, &x2, &y2);
    return {x1, y1, x2 - x1, y2 - y1};
}

namespace {

// A transparency layer in recycled memory (see recycledInMotion): a context of its own over a
// surface of the clip's device extents, with the clip laid again and the same matrix, as
// Cairo's own group is made. Null where Cairo's group is pushed instead.
CairoPtr recycledGroup(cairo_t* parent, const DrawingState& state) {
    if (state.clips && !state.clips->replayable) return nullptr;
    double x1, y1, x2, y2;
    cairo_save(parent);
    cairo_identity_matrix(parent);
    cairo_clip_extents(parent, &x1, &y1, &x2, &y2);
    cairo_restore(parent);
    const double left = std::floor(x1), top = std::floor(y1);
    SurfacePtr pixels(recycledInMotion(state, int(std::ceil(x2) - left), int(std::ceil(y2) - top)));
    if (!pixels) return nullptr;
    cairo_surface_set_device_offset(pixels.get(), -left, -top);
    CairoPtr group(cairo_create(pixels.get()));
    replayClips(group.get(), state.clips.get());
    cairo_matrix_t ctm;
    cairo_get_matrix(parent, &ctm);
    cairo_set_matrix(group.get(), &ctm);
    copyLineAttributes(parent, group.get());
    cairo_set_tolerance(group.get(), cairo_get_tolerance(parent));
    cairo_set_font_face(group.get(), cairo_get_font_face(parent));
    cairo_matrix_t fontMatrix;
    cairo_get_font_matrix(parent, &fontMatrix);
    cairo_set_font_matrix(group.get(), &fontMatrix);
    return group;
}

}  // namespace

PatternPtr popTransparencyLayer(CGContext::Impl& impl) {
    CairoPtr parent = std::move(impl.layerParents.back());
    impl.layerParents.pop_back();
    if (!parent) return PatternPtr(cairo_pop_group(impl.cr.get()));
    PatternPtr group(cairo_pattern_create_for_surface(cairo_get_target(impl.cr.get())));
    impl.cr = std::move(parent);
    cairo_matrix_t ctm;
    cairo_get_matrix(impl.cr.get(), &ctm);
    cairo_pattern_set_matrix(group.get(), &ctm);
    return group;
}

void CGContext::beginTransparencyLayer() {
    cairo_t* cr = impl_->cr.get();
    impl_->layerStates.push_back(impl_->state());
    saveGState();
    if (CairoPtr group = recycledGroup(cr, impl_->state())) {
        impl_->layerParents.push_back(std::exchange(impl_->cr, std::move(group)));
    } else {
        impl_->layerParents.emplace_back();
        cairo_push_group(cr);
    }
    DrawingState& st = impl_->state();
    st.alpha = 1;
    st.blendMode = CGBlendMode::normal;
    st.shadowColor = CGColor::clear();
    st.mask.reset();
}

void CGContext::endTransparencyLayer() {
    if (impl_->layerStates.empty()) return;
    // What is painted ahead into the group may go on: what reads the group waits for it.
    cairo_surface_t* painted = cairo_get_group_target(impl_->cr.get());
    PatternPtr group = popTransparencyLayer(*impl_);
    restoreGState();
    impl_->layerStates.pop_back();
    cairo_pattern_t* raw = group.get();
    cairo_new_path(impl_->cr.get());
    const DrawingState& st = impl_->state();
    if (st.alpha < 1 && !st.mask && !st.hasShadow()) {
        // A group faded as a whole: its pixels laid over at that alpha, as the effects' scratch
        // surface would (a copy of the same pixels, composited the same way) without the copy.
        layOverFaded(*impl_, raw, st.alpha);
        return;
    }
    impl_->ahead.settle(painted);
    // The group's pattern maps user space to its pixels, so it paints correctly into either
    // the context itself or the effects' scratch surface (same user space, shifted device).
    paintWithEffects(*impl_, std::nullopt, [raw](cairo_t* target) {
        cairo_set_source(target, raw);
        cairo_paint(target);
    });
}

}  // namespace ui
