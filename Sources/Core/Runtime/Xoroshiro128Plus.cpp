/*
 * Advances the two state words in place; t keeps their old exclusive or.
 */
#include "Core/Runtime/Xoroshiro128Plus.hpp"

#include <bit>

namespace zova {

void Xoroshiro128Plus::step() {
    const std::uint64_t t = state[1] ^ state[0];
    state[0] = std::rotl(state[0], 55) ^ t ^ (t << 14);
    state[1] = std::rotl(t, 36);
}

}  // namespace zova
