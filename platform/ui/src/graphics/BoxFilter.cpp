/*
 * Averages interleaved 8-bit pixels over a box in two passes, sliding each window with one
 * addition and one subtraction per value. The first pass stores unrounded horizontal sums in a
 * 32-bit buffer; the second slides down that buffer and divides once per output. The source is
 * fully read before any output is written, so filtering in place works.
 */
#include "BoxFilter.hpp"

#include <algorithm>
#include <vector>

namespace ui {

void boxFilter(const std::uint8_t* source, std::size_t sourceRowBytes, std::uint8_t* destination,
               std::size_t destinationRowBytes, std::size_t width, std::size_t height, std::size_t channels,
               std::size_t kernelWidth, std::size_t kernelHeight) {
    if (width == 0 || height == 0 || channels == 0 || channels > 4) return;
    const std::size_t rx = kernelWidth / 2, ry = kernelHeight / 2;
    const std::size_t rowValues = width * channels;

    // Rows: running sums of the horizontal window, kept unrounded.
    std::vector<std::uint32_t> sums(rowValues * height);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* in = source + y * sourceRowBytes;
        std::uint32_t* out = sums.data() + y * rowValues;
        std::uint32_t running[4] = {0, 0, 0, 0};
        for (std::size_t c = 0; c < channels; ++c) {
            // Seeds the window at x = 0, the first pixel standing in for the rx missing on its
            // left. With kernelWidth 3 and values 10 20 30 40 this gives 2·10 + 20 = 40; the next
            // step adds 30 and drops 10, giving 60.
            running[c] = std::uint32_t(rx + 1) * in[c];
            for (std::size_t i = 1; i <= rx; ++i) running[c] += in[std::min(i, width - 1) * channels + c];
        }
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t add = std::min(x + rx + 1, width - 1) * channels;
            const std::size_t remove = (x >= rx ? x - rx : 0) * channels;
            for (std::size_t c = 0; c < channels; ++c) {
                out[x * channels + c] = running[c];
                // The unsigned difference may wrap, but the sum modulo 2^32 still comes out right.
                running[c] += std::uint32_t(in[add + c]) - std::uint32_t(in[remove + c]);
            }
        }
    }

    // Columns, row by row (cache-friendly): a running sum per column of the row sums.
    const std::uint64_t divisor = std::uint64_t(kernelWidth) * kernelHeight;
    // Division by a reciprocal: exact for these magnitudes (sum < 2^24, divisor < 2^16).
    const bool reciprocal = divisor < (1u << 16);
    // Rounded up so exact multiples do not fall short: for a 3×3 box and sum 41, n is 45 and
    // yields 5, where a truncated reciprocal would yield 4.
    const std::uint64_t inverse = (std::uint64_t(1) << 40) / divisor + 1;
    std::vector<std::uint32_t> column(rowValues);
    auto row = [&](std::size_t y) { return sums.data() + std::min(y, height - 1) * rowValues; };
    for (std::size_t i = 0; i < rowValues; ++i) column[i] = std::uint32_t(ry + 1) * row(0)[i];
    for (std::size_t k = 1; k <= ry; ++k) {
        const std::uint32_t* r = row(k);
        for (std::size_t i = 0; i < rowValues; ++i) column[i] += r[i];
    }
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* out = destination + y * destinationRowBytes;
        for (std::size_t i = 0; i < rowValues; ++i) {
            const std::uint64_t n = column[i] + divisor / 2;
            out[i] = std::uint8_t(reciprocal ? (n * inverse) >> 40 : n / divisor);
        }
        const std::uint32_t* add = row(y + ry + 1);
        const std::uint32_t* remove = row(y >= ry ? y - ry : 0);
        for (std::size_t i = 0; i < rowValues; ++i) column[i] += add[i] - remove[i];
    }
}

}  // namespace ui
