#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

// One step of a coding path: a member name, or an index into an array.
struct CodingKey {
    std::string stringValue;
    std::optional<std::size_t> intValue;

    static CodingKey key(std::string name) { return CodingKey{std::move(name), std::nullopt}; }
    static CodingKey index(std::size_t index) { return CodingKey{"Index " + std::to_string(index), index}; }

    friend bool operator==(const CodingKey&, const CodingKey&) = default;
};

// Where in a document a value sits, from the top.
using CodingPath = std::vector<CodingKey>;

// "data[3].cover.url" (empty for the top-level value).
std::string describeCodingPath(const CodingPath& path);

}  // namespace foundation
