#pragma once

#include "foundation/CodingPath.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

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

// Converted keys by original key, looked up without making a string first.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
using KeyConversions = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

}  // namespace foundation::detail
