#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "Core/Differencing/HashCombine.hpp"

namespace differencing {

// The position of one element in sectioned data: which element of which section, both
// counted from 0. It refers to no collection.
struct ElementPath {
    std::ptrdiff_t element = 0;
    std::ptrdiff_t section = 0;

    bool operator==(const ElementPath&) const = default;

    // "[element: 2, section: 0]"
    std::string debugDescription() const;
};

}  // namespace differencing

template <>
struct std::hash<differencing::ElementPath> {
    std::size_t operator()(const differencing::ElementPath& path) const noexcept {
        std::size_t seed = 0;
        differencing::hashCombine(seed, path.element);
        differencing::hashCombine(seed, path.section);
        return seed;
    }
};
