#pragma once

#include <cstddef>
#include <functional>

namespace reactive {

// The output of publishers that carry events but no data ("something happened").
struct Void {
    bool operator==(const Void&) const = default;
};

}  // namespace reactive

template <>
struct std::hash<reactive::Void> {
    std::size_t operator()(const reactive::Void&) const noexcept { return 0; }
};
