// The cheaper resampling of images in motion: only the filter changes, so a frame at rest is
// drawn exactly as before.
#include "CairoSupport.hpp"
#include "ui/CGDrawingInMotion.hpp"

namespace ui {

cairo_filter_t imageFilter(const DrawingState& state) {
    const cairo_filter_t filter = cairoFilter(state.interpolation);
    if (!state.inMotion) return filter;
    return filter == CAIRO_FILTER_GOOD || filter == CAIRO_FILTER_BEST ? CAIRO_FILTER_BILINEAR : filter;
}

void CGContextSetDrawingInMotion(CGContext& context, bool inMotion) {
    context.impl().state().inMotion = inMotion;
}

bool CGContextIsDrawingInMotion(const CGContext& context) { return context.impl().state().inMotion; }

}  // namespace ui
