#pragma once

#include <cstddef>

#include "foundation/NSRange.hpp"

namespace ui {

// Text ranges are foundation's: UTF-8 byte offsets (not UTF-16 units as on the platform), on
// character boundaries wherever the layer hands them out; `location == NSNotFound` is "none".
using foundation::NSNotFound;
using foundation::NSRange;

constexpr bool NSLocationInRange(std::size_t location, NSRange range) {
    return location >= range.location && location - range.location < range.length;
}

}  // namespace ui
