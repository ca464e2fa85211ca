#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "foundation/NSRange.hpp"

namespace foundation {

// One match of a regular expression: the range of the whole match (index 0) and of each
// capture group (1…), in UTF-8 bytes of the searched text. A group that took no part in the
// match has a range whose location is `NSNotFound`.
struct NSTextCheckingResult {
    std::vector<NSRange> ranges;

    NSRange range() const { return ranges.empty() ? NSRange{} : ranges.front(); }
    std::size_t numberOfRanges() const { return ranges.size(); }
    NSRange range(std::size_t index) const { return index < ranges.size() ? ranges[index] : NSRange{}; }
    // The text of group `index` in `text` (the text that was searched); empty when it did not take part.
    std::string_view substring(std::string_view text, std::size_t index = 0) const {
        const NSRange part = range(index);
        if (!part.found() || part.end() > text.size()) return {};
        return text.substr(part.location, part.length);
    }

    friend bool operator==(const NSTextCheckingResult&, const NSTextCheckingResult&) = default;
};

}  // namespace foundation
