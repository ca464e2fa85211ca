#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "Core/Differencing/HashCombine.hpp"

namespace differencing {

// One moved section or element: where it was (`source`) and where it ends up (`target`).
// The direction matters: a move from 1 to 3 is not a move from 3 to 1.
template <class Index>
struct Move {
    Index source{};
    Index target{};

    bool operator==(const Move&) const = default;
};

}  // namespace differencing

template <class Index>
struct std::hash<differencing::Move<Index>> {
    std::size_t operator()(const differencing::Move<Index>& move) const noexcept {
        std::size_t seed = 0;
        differencing::hashCombine(seed, move.source);
        differencing::hashCombine(seed, move.target);
        return seed;
    }
};
