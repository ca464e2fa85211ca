#pragma once

// Internal: decoding and encoding of bitmap formats into premultiplied ARGB32 surfaces.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>

#include "CairoSupport.hpp"
#include "foundation/Data.hpp"
#include "foundation/Error.hpp"

namespace ui {

enum class ImageFormat { unknown, png, jpeg, webp, svg };

// Recognised from the first bytes (SVG: an XML text whose root element is svg).
ImageFormat sniffImageFormat(std::span<const std::uint8_t> bytes);

// Limits against decompression bombs: either side at most 16384 pixels, 64 Mpx in all.
inline constexpr std::size_t kMaxDecodedSide = 16384;
inline constexpr std::size_t kMaxDecodedPixels = 64u * 1024u * 1024u;

std::expected<SurfacePtr, foundation::Error> decodePNG(std::span<const std::uint8_t> bytes);
std::expected<SurfacePtr, foundation::Error> decodeJPEG(std::span<const std::uint8_t> bytes);
std::expected<SurfacePtr, foundation::Error> decodeWebP(std::span<const std::uint8_t> bytes);

std::expected<foundation::Data, foundation::Error> encodePNG(const CGImage& image);
std::expected<foundation::Data, foundation::Error> encodeJPEG(const CGImage& image, int quality);

foundation::Error imageError(long code, std::string description);

}  // namespace ui
