/*
 * Runs a box filter or a per-pixel colour matrix over buffers of four bytes per pixel. Both
 * functions check their arguments first and return an error before writing any output.
 */
#include "ui/vImage.hpp"

#include "BoxFilter.hpp"

#include <algorithm>
#include <vector>

namespace ui {
namespace {

// A row may be longer than its pixels but not shorter: width 10 needs a rowBytes of at least 40.
bool usable(const vImageBuffer& b) {
    return b.data && b.width > 0 && b.height > 0 && b.rowBytes >= b.width * 4;
}

}  // namespace

vImageError vImageBoxConvolve_ARGB8888(const vImageBuffer& source, const vImageBuffer& destination,
                                       std::size_t kernelHeight, std::size_t kernelWidth) {
    if (!source.data || !destination.data) return vImageError::nullPointerArgument;
    if (!usable(source) || !usable(destination) || source.width != destination.width ||
        source.height != destination.height)
        return vImageError::invalidParameter;
    // An odd size gives the kernel a centre pixel; the test also turns away 0.
    if (kernelHeight % 2 == 0 || kernelWidth % 2 == 0) return vImageError::invalidKernelSize;

    boxFilter(source.data, source.rowBytes, destination.data, destination.rowBytes, source.width,
              source.height, 4, kernelWidth, kernelHeight);
    return vImageError::noError;
}

vImageError vImageMatrixMultiply_ARGB8888(const vImageBuffer& source, const vImageBuffer& destination,
                                          const std::array<std::array<std::int16_t, 4>, 4>& matrix,
                                          std::int32_t divisor) {
    if (!source.data || !destination.data) return vImageError::nullPointerArgument;
    if (!usable(source) || !usable(destination) || source.width != destination.width ||
        source.height != destination.height || divisor == 0)
        return vImageError::invalidParameter;
    for (std::size_t y = 0; y < source.height; ++y) {
        const std::uint8_t* in = source.data + y * source.rowBytes;
        std::uint8_t* out = destination.data + y * destination.rowBytes;
        for (std::size_t x = 0; x < source.width; ++x) {
            std::int32_t pixel[4];
            // All four channels are read before any is written, so source and destination may be
            // the same buffer with the same rowBytes.
            for (int j = 0; j < 4; ++j) pixel[j] = in[x * 4 + std::size_t(j)];
            for (std::size_t i = 0; i < 4; ++i) {
                std::int32_t sum = 0;
                // Row j is the input channel, column i the output. Four products of at most 255 *
                // 32768 total about 33 million, well within 32 bits.
                for (std::size_t j = 0; j < 4; ++j) sum += pixel[j] * matrix[j][i];
                // Division truncates toward zero before the clamp: with divisor 256, a sum of
                // 51200 gives 200, while 102400 gives 400 and is stored as 255.
                out[x * 4 + i] = std::uint8_t(std::clamp(sum / divisor, 0, 255));
            }
        }
    }
    return vImageError::noError;
}

}  // namespace ui
