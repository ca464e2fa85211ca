#pragma once

// Internal: the box average behind both the image effects' convolution and shadow blur.

#include <cstddef>
#include <cstdint>

namespace ui {

// Averages each pixel over a kernelWidth × kernelHeight box (both odd), edges extended, with
// one rounding per output value. `channels` interleaved 8-bit channels; source and destination
// may be the same buffer.
void boxFilter(const std::uint8_t* source, std::size_t sourceRowBytes, std::uint8_t* destination,
               std::size_t destinationRowBytes, std::size_t width, std::size_t height, std::size_t channels,
               std::size_t kernelWidth, std::size_t kernelHeight);

}  // namespace ui
