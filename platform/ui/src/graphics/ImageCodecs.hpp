#pragma once

// Internal: decoding and encoding of bitmap formats into premultiplied ARGB32 surfaces.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>

#include "CairoSupport.hpp"
#include "foundation/Data.hpp"
#include "foundation/Error.hpp"

namespace ui {

enum class ImageFormat { unknown, png, jpeg, webp, svg };

// Recognised from the first bytes (SVG: an XML text whose root element is svg).
ImageFormat sniffImageFormat(std::span<const std::uint8_t> bytes);

// The pixel budget of one image, wherever it is decoded or rasterised (64 MB as ARGB32): either
// side at most 16384 pixels, 16 Mpx in all. Beyond it an image is decoded or rendered smaller
// where the format allows, or refused.
inline constexpr std::size_t kMaxDecodedSide = 16384;
inline constexpr std::size_t kMaxDecodedPixels = 4096u * 4096u;

struct PixelSize {
    std::size_t width = 0;
    std::size_t height = 0;
};

// `width × height` (rounded up, at least one pixel each) scaled down, keeping the aspect, so that
// it fits `budget` pixels and the side limit; nothing when the size is not a usable number.
std::optional<PixelSize> fitPixelBudget(double width, double height, std::size_t budget = kMaxDecodedPixels);

// A decoded bitmap and the size its file declares: the surface has fewer pixels than that when
// the image was decoded smaller to fit the budget.
struct DecodedImage {
    SurfacePtr surface;
    PixelSize declared;
};

std::expected<DecodedImage, foundation::Error> decodePNG(std::span<const std::uint8_t> bytes);
std::expected<DecodedImage, foundation::Error> decodeJPEG(std::span<const std::uint8_t> bytes);
std::expected<DecodedImage, foundation::Error> decodeWebP(std::span<const std::uint8_t> bytes);

std::expected<foundation::Data, foundation::Error> encodePNG(const CGImage& image);
std::expected<foundation::Data, foundation::Error> encodeJPEG(const CGImage& image, int quality);

foundation::Error imageError(long code, std::string description);

}  // namespace ui
