#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/CGColor.hpp"
#include "ui/CGRect.hpp"

namespace ui {

enum class CGImageAlphaInfo {
    none,
    premultipliedLast,
    premultipliedFirst,
    last,
    first,
    noneSkipLast,
    noneSkipFirst
};

// An immutable bitmap of 8-bit premultiplied ARGB pixels, each a native-endian 32-bit word
// with alpha in the high byte (the platform's premultipliedFirst with 32-bit host byte
// order; in memory B, G, R, A on this machine). Copies share the pixels; two images are
// equal when they are the same bitmap.
class CGImage {
public:
    // A copy of `width × height` pixels from `data` with `bytesPerRow` bytes per row (at least
    // 4 × width). Nothing for an empty or oversized image or a short row.
    static std::optional<CGImage> create(std::size_t width, std::size_t height, std::size_t bytesPerRow,
                                         const std::uint8_t* data);
    // A fully transparent image.
    static std::optional<CGImage> blank(std::size_t width, std::size_t height);

    std::size_t width() const;
    std::size_t height() const;
    std::size_t bytesPerRow() const;
    std::size_t bitsPerComponent() const { return 8; }
    std::size_t bitsPerPixel() const { return 32; }
    CGImageAlphaInfo alphaInfo() const { return CGImageAlphaInfo::premultipliedFirst; }
    const std::uint8_t* data() const;

    // Whether every pixel is fully opaque (looked at once, then remembered).
    bool isOpaque() const;
    // One pixel, un-premultiplied; transparent outside the image.
    CGColor pixel(std::size_t x, std::size_t y) const;
    // The part inside `rect` (pixels, clamped to the image); nothing when that is empty.
    std::optional<CGImage> cropping(const CGRect& rect) const;

    friend bool operator==(const CGImage& a, const CGImage& b) { return a.impl_ == b.impl_; }

    struct Impl;
    explicit CGImage(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
    const std::shared_ptr<Impl>& impl() const { return impl_; }

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace ui
