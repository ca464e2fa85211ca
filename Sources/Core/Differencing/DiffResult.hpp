#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Core/Differencing/Move.hpp"
#include "Core/Differencing/Trace.hpp"

namespace differencing {

// The outcome of differencing one source list against one target list, with positions mapped
// to the caller's index type `I`.
template <class I>
struct DiffResult {
    std::vector<I> deleted;      // unmatched source positions, ascending
    std::vector<I> inserted;     // unmatched target positions, ascending
    std::vector<I> updated;      // matched pairs whose content differs, in target order
    std::vector<Move<I>> moved;  // source after deletions, target position; in target order
    std::vector<Trace<std::ptrdiff_t>> sourceTraces;              // one per source element
    std::vector<std::optional<std::ptrdiff_t>> targetReferences;  // matched source per target

    bool operator==(const DiffResult&) const = default;
};

}  // namespace differencing
