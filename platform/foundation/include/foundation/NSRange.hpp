#pragma once

#include <cstddef>
#include <limits>

namespace foundation {

inline constexpr std::size_t NSNotFound = std::numeric_limits<std::size_t>::max();

// A stretch of a text. In this platform texts are UTF-8, so `location` and `length` count
// bytes, and every range that the text functions hand out starts and ends on a character
// boundary. `location == NSNotFound` means "nothing found".
struct NSRange {
    std::size_t location = NSNotFound;
    std::size_t length = 0;

    bool found() const { return location != NSNotFound; }
    std::size_t end() const { return location + length; }

    friend bool operator==(const NSRange&, const NSRange&) = default;
};

}  // namespace foundation
