#include <algorithm>
#include <cmath>
#include <vector>

#include "BoxFilter.hpp"
#include "CairoSupport.hpp"

namespace ui {
namespace {

// Box widths whose three passes approximate a Gaussian of `sigma` (the usual construction:
// widths wl and wl + 2 mixed so that the total variance matches).
std::array<int, 3> boxesForGauss(CGFloat sigma) {
    const CGFloat ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int wl = int(std::floor(ideal));
    if (wl % 2 == 0) --wl;
    const int wu = wl + 2;
    const CGFloat mIdeal = (12 * sigma * sigma - 3.0 * wl * wl - 4.0 * 3 * wl - 3.0 * 3) / (-4.0 * wl - 4);
    const int m = int(std::round(mIdeal));
    std::array<int, 3> sizes{};
    for (int i = 0; i < 3; ++i) sizes[std::size_t(i)] = i < m ? wl : wu;
    return sizes;
}

}  // namespace

void gaussianBlurAlpha(cairo_surface_t* a8, CGFloat sigma) {
    if (!(sigma > 0)) return;
    cairo_surface_flush(a8);
    const int width = cairo_image_surface_get_width(a8), height = cairo_image_surface_get_height(a8);
    const int stride = cairo_image_surface_get_stride(a8);
    std::uint8_t* data = cairo_image_surface_get_data(a8);
    for (int size : boxesForGauss(sigma)) {
        if (size <= 1) continue;
        boxFilter(data, std::size_t(stride), data, std::size_t(stride), std::size_t(width),
                  std::size_t(height), 1, std::size_t(size), std::size_t(size));
    }
    cairo_surface_mark_dirty(a8);
}

}  // namespace ui
