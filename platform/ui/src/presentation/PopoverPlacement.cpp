/*
 * Works out a popover's frame, its content frame, and its arrow's direction and tip.
 * placePopover() limits the content to the area, cuts the source to its visible part and takes the
 * first permitted side with enough room. If none fits, it shortens the content on the roomiest
 * side; with no usable side or no visible source, it centres the popover without an arrow.
 * Directions say where the arrow points, so `up` means the popover lies below the source.
 */
#include "ui/PopoverPlacement.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace ui {
namespace {

using Direction = UIPopoverArrowDirection;

constexpr std::array<Direction, 4> naturalOrder{Direction::up, Direction::down, Direction::left,
                                                Direction::right};

bool isVertical(Direction arrow) { return arrow == Direction::up || arrow == Direction::down; }

// The part of the source inside the area; null when none of it is (a point on the edge counts).
CGRect visibleSource(const CGRect& source, const CGRect& area) {
    if (source.isNull()) return CGRect::null();
    const auto s = source.standardized();
    // Strict comparisons let a touching source through: in an area ending at x 100, a source
    // starting at 100 becomes a strip of width 0 there.
    if (s.maxX() < area.minX() || s.minX() > area.maxX() || s.maxY() < area.minY() || s.minY() > area.maxY())
        return CGRect::null();
    const auto minX = std::max(s.minX(), area.minX()), maxX = std::min(s.maxX(), area.maxX());
    const auto minY = std::max(s.minY(), area.minY()), maxY = std::min(s.maxY(), area.maxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

// The room between the source and the area's edge on the popover's side, less the arrow.
CGFloat room(Direction arrow, const CGRect& source, const CGRect& area, CGFloat arrowLength) {
    switch (arrow) {
        case Direction::up:
            // With the source ending at y 200, the area at 600 and an arrow of 10, the room is
            // 390. It turns negative when the gap is shorter than the arrow.
            return area.maxY() - source.maxY() - arrowLength;
        case Direction::down:
            return source.minY() - area.minY() - arrowLength;
        case Direction::left:
            return area.maxX() - source.maxX() - arrowLength;
        default:
            return source.minX() - area.minX() - arrowLength;
    }
}

// The sides to try, in order: the preferred one first, then the natural order.
std::vector<Direction> candidates(const PopoverPlacementRequest& request) {
    // An unknown permitted set means no restriction.
    auto permitted = request.permitted == Direction::unknown ? Direction::any : request.permitted;
    std::vector<Direction> order;
    if (request.preferred != Direction::unknown && contains(permitted, request.preferred))
        order.push_back(request.preferred);
    // Skipping the preferred side keeps it from being listed twice: with everything permitted and
    // left preferred, the order is left, up, down, right.
    for (auto direction : naturalOrder)
        if (contains(permitted, direction) && direction != request.preferred) order.push_back(direction);
    return order;
}

PopoverPlacement centred(CGSize size, const CGRect& area) {
    const CGRect frame{area.midX() - size.width / 2, area.midY() - size.height / 2, size.width, size.height};
    return {frame, frame, Direction::unknown, {frame.midX(), frame.midY()}};
}

// Puts a popover of content `size` on the side `arrow` points from, along the source.
PopoverPlacement placeOnSide(Direction arrow, CGSize size, const CGRect& source, const CGRect& area,
                             const PopoverPlacementRequest& request) {
    const auto length = request.arrowLength;
    // The least distance from the tip to the content's corner, so the arrow's base stays clear of
    // the rounding: radius 10 and base 20 give 20.
    const auto inset = request.cornerRadius + request.arrowBase / 2;
    PopoverPlacement placed;
    placed.arrowDirection = arrow;
    if (isVertical(arrow)) {
        // Centred on the source, then pushed back into the area: width 200 and a source middle of
        // 30 give -70, which becomes 0 in an area starting at 0. The width must not exceed the
        // area's, or the clamp bounds would cross; placePopover() caps it.
        const auto x = std::clamp(source.midX() - size.width / 2, area.minX(), area.maxX() - size.width);
        // The tip follows the source but keeps the inset: with x 0 and inset 20, a source middle
        // of 5 moves to 20. Capping the inset at half the width keeps the bounds from crossing on
        // a narrow popover.
        const auto tipX = std::clamp(source.midX(), x + std::min(inset, size.width / 2),
                                     x + size.width - std::min(inset, size.width / 2));
        const bool below = arrow == Direction::up;
        const auto tipY = below ? source.maxY() : source.minY();
        const auto contentY = below ? tipY + length : tipY - length - size.height;
        placed.contentFrame = {x, contentY, size.width, size.height};
        // The frame covers content and arrow, so it starts at the tip when the popover is below
        // and at the content when it is above.
        placed.frame = {x, below ? tipY : contentY, size.width, size.height + length};
        placed.arrowTip = {tipX, tipY};
    } else {
        const auto y = std::clamp(source.midY() - size.height / 2, area.minY(), area.maxY() - size.height);
        const auto tipY = std::clamp(source.midY(), y + std::min(inset, size.height / 2),
                                     y + size.height - std::min(inset, size.height / 2));
        // An arrow pointing left puts the popover on the source's right.
        const bool right = arrow == Direction::left;
        const auto tipX = right ? source.maxX() : source.minX();
        const auto contentX = right ? tipX + length : tipX - length - size.width;
        placed.contentFrame = {contentX, y, size.width, size.height};
        placed.frame = {right ? tipX : contentX, y, size.width + length, size.height};
        placed.arrowTip = {tipX, tipY};
    }
    return placed;
}

}  // namespace

PopoverPlacement placePopover(const PopoverPlacementRequest& request) {
    const auto& area = request.area;
    // The inner max keeps the upper bound from falling under 0, which std::clamp requires.
    CGSize size{std::clamp<CGFloat>(request.contentSize.width, 0, std::max<CGFloat>(area.width(), 0)),
                std::clamp<CGFloat>(request.contentSize.height, 0, std::max<CGFloat>(area.height(), 0))};
    const auto source = visibleSource(request.source, area);
    if (source.isNull()) return centred(size, area);
    const auto order = candidates(request);
    const auto needed = [&](Direction arrow) { return isVertical(arrow) ? size.height : size.width; };
    // The first side that fits wins, even if a later one has more room; an exact fit counts.
    for (auto arrow : order)
        if (room(arrow, source, area, request.arrowLength) >= needed(arrow))
            return placeOnSide(arrow, size, source, area, request);
    // Nowhere fits whole: the side with the most room, the content shortened to it.
    auto best = Direction::unknown;
    // Also the threshold for a usable side: with radius 10 and base 20, a room of 40 is refused.
    // On a tie the earlier candidate stays.
    CGFloat bestRoom = 2 * request.cornerRadius + request.arrowBase;
    for (auto arrow : order)
        if (const auto r = room(arrow, source, area, request.arrowLength); r > bestRoom) {
            best = arrow;
            bestRoom = r;
        }
    if (best == Direction::unknown) return centred(size, area);
    (isVertical(best) ? size.height : size.width) = bestRoom;
    // No side fitted whole, so `bestRoom` is less than the size it replaced; the other dimension
    // is unchanged.
    return placeOnSide(best, size, source, area, request);
}

}  // namespace ui
