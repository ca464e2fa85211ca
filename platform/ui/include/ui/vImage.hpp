#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ui {

// Pixel-buffer operations on 8-bit four-channel pixels (the image effects' building blocks).
// Channels are processed independently, so the byte order does not matter to these.
struct vImageBuffer {
    std::uint8_t* data = nullptr;
    std::size_t height = 0;
    std::size_t width = 0;
    std::size_t rowBytes = 0;
};

enum class vImageError : long {
    noError = 0,
    invalidKernelSize = -21767,
    invalidParameter = -21773,
    nullPointerArgument = -21772,
};

// A box average of `kernelWidth × kernelHeight` (both odd) around each pixel, edges extended
// (pixels beyond the border repeat the border). `source` and `destination` must be the same
// size and must not overlap.
vImageError vImageBoxConvolve_ARGB8888(const vImageBuffer& source, const vImageBuffer& destination,
                                       std::size_t kernelHeight, std::size_t kernelWidth);

// Each output channel i = clamp(Σ_j input channel j × matrix[j][i] / divisor), channels in
// memory order. `source` may be `destination`.
vImageError vImageMatrixMultiply_ARGB8888(const vImageBuffer& source, const vImageBuffer& destination,
                                          const std::array<std::array<std::int16_t, 4>, 4>& matrix,
                                          std::int32_t divisor);

}  // namespace ui
