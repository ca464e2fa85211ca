#pragma once

#include <cstddef>

namespace differencing::detail {

// Hashes handed from one stage of a prefetching loop to a later one.
class HashRing {
public:
    std::size_t& operator[](std::size_t step) { return hashes_[step & (kSize - 1)]; }

private:
    static constexpr std::size_t kSize = 64;  // more than the distance between the stages
    std::size_t hashes_[kSize] = {};
};

}  // namespace differencing::detail
