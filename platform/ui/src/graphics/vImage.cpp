#include "ui/vImage.hpp"

#include <algorithm>
#include <vector>

namespace ui {
namespace {

bool usable(const vImageBuffer& b) { return b.data && b.width > 0 && b.height > 0 && b.rowBytes >= b.width * 4; }

}  // namespace

vImageError vImageBoxConvolve_ARGB8888(const vImageBuffer& source, const vImageBuffer& destination,
                                       std::size_t kernelHeight, std::size_t kernelWidth) {
    if (!source.data || !destination.data) return vImageError::nullPointerArgument;
    if (!usable(source) || !usable(destination) || source.width != destination.width ||
        source.height != destination.height)
        return vImageError::invalidParameter;
    if (kernelHeight % 2 == 0 || kernelWidth % 2 == 0) return vImageError::invalidKernelSize;

    const std::size_t w = source.width, h = source.height;
    std::vector<std::uint32_t> horizontal(w * h * 4);
    const long rx = long(kernelWidth / 2), ry = long(kernelHeight / 2);
    // Rows first, keeping sums (not averages) so rounding happens once at the end.
    for (std::size_t y = 0; y < h; ++y) {
        const std::uint8_t* row = source.data + y * source.rowBytes;
        for (int c = 0; c < 4; ++c) {
            auto at = [&](long x) { return std::uint32_t(row[std::size_t(std::clamp(x, 0L, long(w) - 1)) * 4 + c]); };
            std::uint32_t sum = 0;
            for (long x = -rx; x <= rx; ++x) sum += at(x);
            for (std::size_t x = 0; x < w; ++x) {
                horizontal[(y * w + x) * 4 + std::size_t(c)] = sum;
                sum += at(long(x) + rx + 1) - at(long(x) - rx);
            }
        }
    }
    const std::uint64_t divisor = std::uint64_t(kernelWidth) * kernelHeight;
    for (std::size_t x = 0; x < w; ++x) {
        for (int c = 0; c < 4; ++c) {
            auto at = [&](long y) {
                return std::uint64_t(horizontal[(std::size_t(std::clamp(y, 0L, long(h) - 1)) * w + x) * 4 + std::size_t(c)]);
            };
            std::uint64_t sum = 0;
            for (long y = -ry; y <= ry; ++y) sum += at(y);
            for (std::size_t y = 0; y < h; ++y) {
                destination.data[y * destination.rowBytes + x * 4 + std::size_t(c)] =
                    std::uint8_t((sum + divisor / 2) / divisor);
                sum += at(long(y) + ry + 1) - at(long(y) - ry);
            }
        }
    }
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
            for (int j = 0; j < 4; ++j) pixel[j] = in[x * 4 + std::size_t(j)];
            for (std::size_t i = 0; i < 4; ++i) {
                std::int32_t sum = 0;
                for (std::size_t j = 0; j < 4; ++j) sum += pixel[j] * matrix[j][i];
                out[x * 4 + i] = std::uint8_t(std::clamp(sum / divisor, 0, 255));
            }
        }
    }
    return vImageError::noError;
}

}  // namespace ui
