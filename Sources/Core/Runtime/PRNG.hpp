#pragma once

#include <array>
#include <cstdint>
#include <expected>

#include "Core/Runtime/Xoroshiro128Plus.hpp"

namespace zova {

// A seeded pseudo-random generator: the same seed gives the same numbers on every device (the
// number-of-users figures seed it with the start of the day).
struct PRNG {
    enum class RangeError {
        reversed,   // the upper bound is below the lower one
        fullWidth,  // all 2^64 values: the width does not fit the arithmetic
    };

    std::uint64_t seed = 0;
    std::array<std::uint64_t, 2> rngState{};
    Xoroshiro128Plus generator;

    explicit PRNG(std::uint64_t seed);

    // A value in lowerBound...upperBound (both included); advances the generator.
    std::expected<std::uint64_t, RangeError> next(std::uint64_t lowerBound, std::uint64_t upperBound);

    friend bool operator==(const PRNG&, const PRNG&) = default;
};

}  // namespace zova
