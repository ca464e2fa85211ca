#include "Core/Runtime/PRNG.hpp"

#include <limits>

namespace zova {
namespace {

// Eleven rounds of a SplitMix64-like scramble; the mixing is shifts and exclusive or only,
// which is what stored figures were generated with, so it must stay exactly this.
std::uint64_t scrambledSeed(std::uint64_t seed) {
    std::uint64_t z = seed;
    for (int round = 0; round < 11; ++round) {
        z += 0x9E3779B97F4A7C15ull;
        z ^= z >> 30;
        z ^= z >> 27;
        z ^= 0x2B880EC1E4DD19F1ull;
        z ^= z >> 31;
    }
    return z;
}

}  // namespace

PRNG::PRNG(std::uint64_t seedValue) : seed(seedValue) {
    const std::uint64_t z = scrambledSeed(seedValue);
    rngState = {0, z};
    generator.state = rngState;
    generator.step();
}

std::expected<std::uint64_t, PRNG::RangeError> PRNG::next(std::uint64_t lowerBound,
                                                          std::uint64_t upperBound) {
    if (upperBound < lowerBound) return std::unexpected(RangeError::reversed);
    if (lowerBound == 0 && upperBound == std::numeric_limits<std::uint64_t>::max()) {
        return std::unexpected(RangeError::fullWidth);
    }
    const std::uint64_t s0 = generator.state[0];
    const std::uint64_t s1 = generator.state[1];
    generator.step();
    const std::uint64_t width = upperBound - lowerBound + 1;
    return lowerBound + (s0 * s1) % width;
}

}  // namespace zova
