#include <algorithm>
#include <cmath>
#include <vector>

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

// One running-sum box pass of radius r along rows (or columns), edges extended.
void boxPass(const std::uint8_t* src, std::uint8_t* dst, int width, int height, int stride, int r, bool horizontal) {
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int step = horizontal ? 1 : stride;
    const int lineStep = horizontal ? stride : 1;
    const int window = 2 * r + 1;
    for (int line = 0; line < lines; ++line) {
        const std::uint8_t* in = src + line * lineStep;
        std::uint8_t* out = dst + line * lineStep;
        auto at = [&](int i) { return int(in[std::clamp(i, 0, length - 1) * step]); };
        int sum = 0;
        for (int i = -r; i <= r; ++i) sum += at(i);
        for (int i = 0; i < length; ++i) {
            out[i * step] = std::uint8_t((sum + window / 2) / window);
            sum += at(i + r + 1) - at(i - r);
        }
    }
}

}  // namespace

void gaussianBlurAlpha(cairo_surface_t* a8, CGFloat sigma) {
    if (!(sigma > 0)) return;
    cairo_surface_flush(a8);
    const int width = cairo_image_surface_get_width(a8), height = cairo_image_surface_get_height(a8);
    const int stride = cairo_image_surface_get_stride(a8);
    std::uint8_t* data = cairo_image_surface_get_data(a8);
    std::vector<std::uint8_t> scratch(std::size_t(stride) * std::size_t(height));
    for (int size : boxesForGauss(sigma)) {
        const int r = (size - 1) / 2;
        if (r <= 0) continue;
        boxPass(data, scratch.data(), width, height, stride, r, true);
        boxPass(scratch.data(), data, width, height, stride, r, false);
    }
    cairo_surface_mark_dirty(a8);
}

}  // namespace ui
