// Transparency layers kept between frames: a faded layer whose pixels do not change is laid
// over again from them instead of being painted afresh.
#include <atomic>
#include <cmath>

#include "CairoSupport.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGKeptLayer.hpp"

namespace ui {
namespace {

std::atomic<std::size_t> keptBytes{0};

// Whole device pixels apart, to the precision the transforms are computed at.
constexpr double wholePixelTolerance = 1e-9;

// Laid over at its alpha alone (a still layer's group at alpha 1 too).
bool onlyFaded(const DrawingState& st) { return st.alpha <= 1 && !st.mask && !st.hasShadow(); }

}  // namespace

CGKeptLayer::Pixels::Pixels(SurfacePtr pixels, const cairo_matrix_t& painted)
    : surface(std::move(pixels)), ctm(painted) {
    bytes = std::size_t(cairo_image_surface_get_stride(surface.get())) *
            std::size_t(cairo_image_surface_get_height(surface.get()));
    keptBytes += bytes;
}

CGKeptLayer::Pixels::~Pixels() { keptBytes -= bytes; }

std::size_t CGKeptLayer::byteCount() const { return pixels_->bytes; }

CGAffineTransform CGKeptLayer::paintedTransform() const {
    const cairo_matrix_t& m = pixels_->ctm;
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

std::size_t CGKeptLayer::totalBytes() { return keptBytes; }

std::optional<CGKeptLayer> CGContextEndTransparencyLayerKeepingPixels(CGContext& context,
                                                                      std::size_t byteLimit) {
    CGContext::Impl& impl = context.impl();
    if (impl.layerStates.empty()) return std::nullopt;
    if (!onlyFaded(impl.layerStates.back())) {
        context.endTransparencyLayer();
        return std::nullopt;
    }
    settleCurrentTarget(impl);
    PatternPtr group = popTransparencyLayer(impl);
    cairo_t* cr = impl.cr.get();
    cairo_matrix_t painted;
    cairo_get_matrix(cr, &painted);
    context.restoreGState();
    impl.layerStates.pop_back();
    cairo_new_path(cr);
    const DrawingState& st = impl.state();
    // As `endTransparencyLayer` lays a faded group over.
    layOverFaded(impl, group.get(), st.alpha);
    cairo_surface_t* surface = nullptr;
    if (cairo_pattern_get_surface(group.get(), &surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return std::nullopt;
    const std::size_t bytes = std::size_t(cairo_image_surface_get_stride(surface)) *
                              std::size_t(cairo_image_surface_get_height(surface));
    if (bytes > byteLimit) return std::nullopt;
    // The pattern's matrix is the transform the group was painted under, as `painted` is.
    return CGKeptLayer(
        std::make_shared<CGKeptLayer::Pixels>(SurfacePtr(cairo_surface_reference(surface)), painted));
}

bool CGContextDrawKeptLayer(CGContext& context, const CGKeptLayer& layer) {
    const DrawingState& st = context.impl().state();
    if (!onlyFaded(st)) return false;
    cairo_t* cr = context.impl().cr.get();
    cairo_matrix_t now;
    cairo_get_matrix(cr, &now);
    const cairo_matrix_t& then = layer.pixels().ctm;
    if (now.xx != then.xx || now.yx != then.yx || now.xy != then.xy || now.yy != then.yy) return false;
    const double dx = std::round(now.x0 - then.x0), dy = std::round(now.y0 - then.y0);
    if (std::fabs(now.x0 - then.x0 - dx) > wholePixelTolerance ||
        std::fabs(now.y0 - then.y0 - dy) > wholePixelTolerance)
        return false;
    // User space now → device now → device then, where the group's pixels lie.
    cairo_matrix_t toPixels = now;
    toPixels.x0 -= dx;
    toPixels.y0 -= dy;
    PatternPtr pattern(cairo_pattern_create_for_surface(layer.pixels().surface.get()));
    cairo_pattern_set_matrix(pattern.get(), &toPixels);
    cairo_new_path(cr);
    layOverFaded(context.impl(), pattern.get(), st.alpha);
    return true;
}

bool CGContextClipHoldsWhole(const CGContext& context, const CGRect& rect) {
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(context.impl().cr.get());
    bool holds = false;
    if (list->status == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < list->num_rectangles && !holds; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            holds = CGRect{r.x, r.y, r.width, r.height}.contains(rect);
        }
    }
    cairo_rectangle_list_destroy(list);
    return holds;
}

bool CGContextConvexClipHoldsWhole(const CGContext& context, const CGRect& rect) {
    if (CGContextClipHoldsWhole(context, rect)) return true;
    // Each corner a hair inside, so that a clip edge along the rect's own edge still holds it.
    constexpr double inside = 1e-3;
    cairo_t* cr = context.impl().cr.get();
    for (const CGPoint corner : {CGPoint{rect.minX() + inside, rect.minY() + inside},
                                 CGPoint{rect.maxX() - inside, rect.minY() + inside},
                                 CGPoint{rect.minX() + inside, rect.maxY() - inside},
                                 CGPoint{rect.maxX() - inside, rect.maxY() - inside}})
        if (!cairo_in_clip(cr, corner.x, corner.y)) return false;
    return true;
}

}  // namespace ui
