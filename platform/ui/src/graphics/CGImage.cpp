/*
 * Keeps bitmaps in cairo image surfaces, built from caller bytes, as blank canvases, from an
 * existing surface or by copying part of another image. The creating functions check sizes first,
 * then hand the surface to imageFromSurface, which wraps it in a shared Impl. Pixel readers go
 * through surfaceOf, while paintableSurfaceOf may return a second view that marks the image as
 * fully opaque. That verdict is worked out once per Impl, so the pixels must not change after the
 * first opacity query.
 */
#include "ui/CGImage.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "CairoSupport.hpp"

namespace ui {
namespace {

constexpr std::size_t kMaxSide = 32767;  // Cairo's limit for image surfaces

}  // namespace

// Maps all four corners because a rotation can make any of them the extreme one. A unit square
// turned by 45° has a box about 1.41 wide, yet the corners (0,0) and (1,1) alone both land on x =
// 0.
CGRect deviceBoundsOf(cairo_t* cr, double x1, double y1, double x2, double y2) {
    double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        minX = std::min(minX, xs[i]), minY = std::min(minY, ys[i]);
        maxX = std::max(maxX, xs[i]), maxY = std::max(maxY, ys[i]);
    }
    return CGRect{minX, minY, maxX - minX, maxY - minY};
}

// Takes ownership of the surface and flushes it, so that pending cairo drawing has reached the
// pixels before they are read directly.
CGImage imageFromSurface(SurfacePtr surface) {
    cairo_surface_flush(surface.get());
    auto impl = std::make_shared<CGImage::Impl>();
    impl->surface = std::move(surface);
    return CGImage(std::move(impl));
}

cairo_surface_t* surfaceOf(const CGImage& image) { return image.impl()->surface.get(); }

namespace {

bool everyPixelOpaque(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* data = cairo_image_surface_get_data(surface);
    if (!data) return false;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = data + std::ptrdiff_t(y) * stride;
        // ANDing a whole row leaves the alpha byte at FF only if each pixel has it: alphas FF and
        // 80 give 80, and the scan stops after that row.
        std::uint32_t all = 0xFF000000u;
        for (int x = 0; x < width; ++x) {
            std::uint32_t word;
            std::memcpy(&word, row + std::ptrdiff_t(x) * 4, 4);
            all &= word;
        }
        if ((all & 0xFF000000u) != 0xFF000000u) return false;
    }
    return true;
}

}  // namespace

cairo_surface_t* paintableSurfaceOf(const CGImage& image) {
    CGImage::Impl& impl = *image.impl();
    std::call_once(impl.opacityChecked, [&impl] {
        cairo_surface_t* surface = impl.surface.get();
        if (!everyPixelOpaque(surface)) return;
        // RGB24 has the same four-byte layout but ignores the top byte, so cairo treats the pixels
        // as opaque. The view borrows the memory of impl.surface, which must outlive it.
        SurfacePtr view(cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(surface), CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(surface),
            cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)));
        if (cairo_surface_status(view.get()) == CAIRO_STATUS_SUCCESS) impl.opaqueView = std::move(view);
    });
    return impl.opaqueView ? impl.opaqueView.get() : impl.surface.get();
}

bool CGImage::isOpaque() const { return paintableSurfaceOf(*this) != impl_->surface.get(); }

std::optional<CGImage> CGImage::create(std::size_t width, std::size_t height, std::size_t bytesPerRow,
                                       const std::uint8_t* data) {
    // The side limit is tested before the multiplication, so width * 4 cannot overflow and the
    // casts to int below lose nothing.
    if (!data || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        bytesPerRow < width * 4)
        return std::nullopt;
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    cairo_surface_flush(surface.get());
    std::uint8_t* pixels = cairo_image_surface_get_data(surface.get());
    const std::size_t stride = std::size_t(cairo_image_surface_get_stride(surface.get()));
    // Rows are copied one by one because the two strides may differ. The bytes are taken as they
    // are, so the caller must supply premultiplied ARGB32 words in native byte order.
    for (std::size_t y = 0; y < height; ++y)
        std::memcpy(pixels + y * stride, data + y * bytesPerRow, width * 4);
    cairo_surface_mark_dirty(surface.get());
    return imageFromSurface(std::move(surface));
}

std::optional<CGImage> CGImage::blank(std::size_t width, std::size_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    // Cairo clears a new image surface to zero, which is transparent in ARGB32.
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return imageFromSurface(std::move(surface));
}

std::size_t CGImage::width() const { return std::size_t(cairo_image_surface_get_width(surfaceOf(*this))); }
std::size_t CGImage::height() const { return std::size_t(cairo_image_surface_get_height(surfaceOf(*this))); }
std::size_t CGImage::bytesPerRow() const {
    return std::size_t(cairo_image_surface_get_stride(surfaceOf(*this)));
}
const std::uint8_t* CGImage::data() const { return cairo_image_surface_get_data(surfaceOf(*this)); }

CGColor CGImage::pixel(std::size_t x, std::size_t y) const {
    if (x >= width() || y >= height()) return CGColor::clear();
    std::uint32_t word;
    std::memcpy(&word, data() + y * bytesPerRow() + x * 4, 4);
    const CGFloat a = ((word >> 24) & 0xFF) / 255.0;
    if (a == 0) return CGColor::clear();
    // Stored colours are premultiplied, so dividing by alpha restores them: red 64 with alpha 128
    // gives 0.5. The cap covers a colour value larger than its alpha.
    auto channel = [&](int shift) { return std::min(1.0, ((word >> shift) & 0xFF) / 255.0 / a); };
    return {channel(16), channel(8), channel(0), a};
}

std::optional<CGImage> CGImage::cropping(const CGRect& rect) const {
    const CGRect bounds{0, 0, CGFloat(width()), CGFloat(height())};
    const CGRect r = rect.integral().intersection(bounds);
    if (r.isNull() || r.isEmpty()) return std::nullopt;
    const std::size_t x = std::size_t(r.minX()), y = std::size_t(r.minY());
    // Passing this image's stride lets create step through the full rows while copying just the
    // cropped width. With a stride of 40, a crop at (2, 3) starts at byte 3 * 40 + 2 * 4 = 128.
    // The result has its own pixels.
    return create(std::size_t(r.width()), std::size_t(r.height()), bytesPerRow(),
                  data() + y * bytesPerRow() + x * 4);
}

}  // namespace ui
