#pragma once

#include <cstddef>
#include <limits>

namespace ui {

inline constexpr std::size_t NSNotFound = std::numeric_limits<std::size_t>::max();

// A range of a text, counted in UTF-8 bytes of the string (not UTF-16 units as on the
// platform). Every text API of this layer counts the same way; ranges that the layer hands
// back always start and end on character boundaries.
struct NSRange {
    std::size_t location = 0;
    std::size_t length = 0;

    constexpr std::size_t end() const { return location + length; }
    constexpr bool contains(std::size_t index) const { return index >= location && index < end(); }
    constexpr bool isNotFound() const { return location == NSNotFound; }
    static constexpr NSRange notFound() { return {NSNotFound, 0}; }

    friend constexpr bool operator==(NSRange, NSRange) = default;
};

}  // namespace ui
