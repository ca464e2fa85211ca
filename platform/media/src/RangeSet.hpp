#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace media {

// Byte ranges [start, end) that are present, kept sorted and merged.
class RangeSet {
public:
    using Range = std::pair<std::int64_t, std::int64_t>;

    void insert(std::int64_t start, std::int64_t end) {
        if (end <= start) return;
        std::vector<Range> merged;
        merged.reserve(ranges_.size() + 1);
        bool placed = false;
        for (const Range& range : ranges_) {
            if (range.second < start) {
                merged.push_back(range);
            } else if (range.first > end) {
                if (!placed) merged.emplace_back(start, end), placed = true;
                merged.push_back(range);
            } else {
                start = std::min(start, range.first);
                end = std::max(end, range.second);
            }
        }
        if (!placed) merged.emplace_back(start, end);
        ranges_ = std::move(merged);
    }

    // How many bytes from `offset` on are present without a gap (0 when `offset` is missing).
    std::int64_t contiguousFrom(std::int64_t offset) const {
        for (const Range& range : ranges_) {
            if (offset >= range.first && offset < range.second) return range.second - offset;
        }
        return 0;
    }

    // The first missing byte at or after `offset`.
    std::int64_t firstGapFrom(std::int64_t offset) const { return offset + contiguousFrom(offset); }

    const std::vector<Range>& ranges() const { return ranges_; }

private:
    std::vector<Range> ranges_;
};

}  // namespace media
