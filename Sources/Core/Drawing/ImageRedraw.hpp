#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/CGImage.hpp"

namespace zova {

// Redraws `image` into the caller's buffer (32-bit premultiplied pixels with alpha first, the
// given bytes per row, at least `bytesPerRow × height` bytes) and returns the result as a new
// image; nothing when no bitmap context can be made over the buffer.
std::optional<ui::CGImage> redrawn(std::uint8_t* buffer, const ui::CGImage& image, std::size_t bytesPerRow);

}  // namespace zova
