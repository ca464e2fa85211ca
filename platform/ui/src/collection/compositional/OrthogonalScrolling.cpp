/*
 * Works out where a sideways row stops after a scroll and moves its items there. `restingOffset`
 * picks among the candidates of `boundaries` according to the behaviour and clamps the choice to
 * what the row can scroll. Offsets count from the row at rest.
 */
#include "OrthogonalScrolling.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace ui::compositional {
namespace {

using Behavior = UICollectionLayoutSectionOrthogonalScrollingBehavior;

// A move shorter than this is no move: the row rests at the nearest boundary.
constexpr CGFloat moveThreshold = 1;

// The offsets a row may rest at, ascending.
std::vector<CGFloat> boundaries(const OrthogonalRow& row) {
    std::vector<CGFloat> found;
    const auto width = row.band.width();
    if (row.behavior == Behavior::paging) {
        // A page without width would not advance the loop below.
        if (width <= 0) return {0};
        // Runs past the maximum so that the row's end can be reached: band 300 and content 700
        // give 0, 300 and 600, and 600 is later clamped to 400.
        for (CGFloat page = 0; page < maximumOffset(row) + width; page += width) found.push_back(page);
        return found;
    }
    for (std::size_t i = 0; i < row.groupLefts.size(); ++i) {
        const auto left = row.groupLefts[i];
        // A group at 200, 100 wide, is centred in a band of 300 at offset 100.
        found.push_back(row.behavior == Behavior::groupPagingCentered
                            ? left + row.groupWidths[i] / 2 - width / 2
                            : left - row.leadingInset);
    }
    // Callers take the nearest, first or last candidate unchecked, so the list must not be empty.
    if (found.empty()) found.push_back(0);
    std::ranges::sort(found);
    return found;
}

CGFloat nearest(const std::vector<CGFloat>& candidates, CGFloat value) {
    return *std::ranges::min_element(candidates, {}, [value](CGFloat c) { return std::abs(c - value); });
}

}  // namespace

CGFloat maximumOffset(const OrthogonalRow& row) {
    return std::max<CGFloat>(0, row.contentWidth - row.band.width());
}

CGFloat restingOffset(const OrthogonalRow& row, CGFloat start, CGFloat proposed) {
    const auto clamp = [&](CGFloat offset) { return std::clamp<CGFloat>(offset, 0, maximumOffset(row)); };
    if (!std::isfinite(proposed)) return clamp(start);
    if (row.behavior == Behavior::continuous || row.behavior == Behavior::none) return clamp(proposed);
    const auto candidates = boundaries(row);
    const auto moved = proposed - start;
    if (row.behavior == Behavior::continuousGroupLeadingBoundary || std::abs(moved) < moveThreshold)
        return clamp(nearest(candidates, proposed));
    if (moved > 0) {
        // With boundaries 0, 110 and 220, a scroll from 0 to 40 goes on to 110, and one from 220
        // to 200 goes back to 110.
        auto next = std::ranges::find_if(candidates, [&](CGFloat c) { return c >= proposed; });
        return clamp(next == candidates.end() ? candidates.back() : *next);
    }
    auto previous = std::ranges::find_if(candidates.rbegin(), candidates.rend(),
                                         [&](CGFloat c) { return c <= proposed; });
    return clamp(previous == candidates.rend() ? candidates.front() : *previous);
}

void scrollRow(SectionGeometry& section, CGFloat offset) {
    // Expects frames at rest, since a second call would add its offset to the first.
    if (offset == 0) return;
    for (auto& item : section.items)
        if (item.isPlaced()) item.frame.origin.x -= offset;
}

}  // namespace ui::compositional
