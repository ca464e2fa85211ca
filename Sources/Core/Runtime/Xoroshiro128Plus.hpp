#pragma once

#include <array>
#include <cstdint>

namespace zova {

// The state of a xoroshiro128+ generator (parameters 55, 14, 36) and its transition.
struct Xoroshiro128Plus {
    std::array<std::uint64_t, 2> state{};  // s0, s1

    // One state transition.
    void step();

    friend bool operator==(const Xoroshiro128Plus&, const Xoroshiro128Plus&) = default;
};

}  // namespace zova
