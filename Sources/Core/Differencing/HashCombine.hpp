#pragma once

#include <cstddef>
#include <functional>

namespace differencing {

// Feeds `value`'s hash into `seed`, so that the order of combination matters.
template <class T>
constexpr void hashCombine(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 12) + (seed >> 4);
}

}  // namespace differencing
