#pragma once

#include <cstddef>
#include <optional>

namespace differencing {

// What the differencing learns about one source element: the target position it is matched
// to, how many source elements before it were deleted, and whether it has been consumed
// (deleted, or reached by the pass over the target).
template <class Reference>
struct Trace {
    std::optional<Reference> reference{};
    std::ptrdiff_t deleteOffset = 0;
    bool isTracked = false;

    bool operator==(const Trace&) const = default;
};

}  // namespace differencing
