#pragma once

#include "foundation/CodingPath.hpp"

#include <cstddef>
#include <string>

namespace foundation::detail {

// One step of the path to the value being coded, linked to its parent, so that a path is only
// put together when an error needs it.
struct CodingPathNode {
    const CodingPathNode* parent = nullptr;
    std::string key;
    std::size_t index = 0;
    enum class Kind { root, key, index } kind = Kind::root;

    CodingPath path() const;
};

}  // namespace foundation::detail
