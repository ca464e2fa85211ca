/*
 * Lays out one section by moving a single vertical cursor downwards: top boundary items, the top
 * content inset, the groups, the bottom inset, then the other boundary items. GroupLayoutSolver
 * sizes each group and keeps count of the items, while placeColumn or placeRow decides where the
 * next group starts. Each step begins where the cursor stands, so changing the order moves
 * everything below. The section's frame comes from the final cursor, and the decorations are cut
 * from that frame last.
 */
#include "SectionLayoutSolver.hpp"

#include <algorithm>
#include <cmath>

#include "GroupLayoutSolver.hpp"

namespace ui::compositional {

namespace {

bool isTop(NSRectAlignment alignment) {
    return alignment == NSRectAlignment::top || alignment == NSRectAlignment::topLeading ||
           alignment == NSRectAlignment::topTrailing;
}

// Left edge for something `width` wide in the room. With left 10, room 300 and width 100, a
// leading alignment gives 10, a trailing one 210 and a centred one 110. If the width exceeds the
// room, the difference is negative: a trailing item sticks out on the left, a centred one on both
// sides.
CGFloat horizontalPlace(NSRectAlignment alignment, CGFloat left, CGFloat roomWidth, CGFloat width) {
    switch (alignment) {
        case NSRectAlignment::topLeading:
        case NSRectAlignment::bottomLeading:
            return left;
        case NSRectAlignment::topTrailing:
        case NSRectAlignment::bottomTrailing:
            return left + roomWidth - width;
        case NSRectAlignment::top:
        case NSRectAlignment::bottom:
            break;
    }
    return left + (roomWidth - width) / 2;
}

// An infinite or NaN spacing would spread to the position of every later group, so it counts as
// none. A negative spacing passes through and draws the groups closer or over each other.
CGFloat finiteOrZero(CGFloat value) { return std::isfinite(value) ? value : 0; }

// Places the section's groups one under the other from `origin`, `interGroupSpacing` apart;
// returns the height they take.
CGFloat placeColumn(const NSCollectionLayoutSection& section, GroupLayoutSolver& groups, CGPoint origin,
                    CGSize content) {
    const CGFloat spacing = finiteOrZero(section.interGroupSpacing);
    CGFloat y = origin.y;
    while (groups.hasItemsLeft()) {
        const auto before = groups.placedCount();
        const CGSize taken = groups.place(*section.group(), {origin.x, y}, content);
        if (groups.placedCount() == before) break;  // a group that holds nothing would repeat for ever
        y += taken.height;
        // Spacing goes between groups and not after the last: three groups 50 high and 10 apart
        // take 170.
        if (groups.hasItemsLeft()) y += spacing;
    }
    return y - origin.y;
}

// Places the section's groups side by side from `origin`, `interGroupSpacing` apart, recording
// each group's left edge (from `origin`) and width, and the row's width. Returns the row's height: its
// tallest group.
CGFloat placeRow(const NSCollectionLayoutSection& section, GroupLayoutSolver& groups, CGPoint origin,
                 CGSize content, OrthogonalRow& row) {
    const CGFloat spacing = finiteOrZero(section.interGroupSpacing);
    CGFloat x = origin.x, height = 0;
    while (groups.hasItemsLeft()) {
        const auto before = groups.placedCount();
        const CGSize taken = groups.place(*section.group(), {x, origin.y}, content);
        if (groups.placedCount() == before) break;  // a group that holds nothing would repeat for ever
        // Lefts are relative to the row's start here: two groups 100 wide and 10 apart record 0
        // and 110, with a content width of 210. solveSection adds the section's insets afterwards.
        row.groupLefts.push_back(x - origin.x);
        row.groupWidths.push_back(taken.width);
        x += taken.width;
        height = std::max(height, taken.height);
        if (groups.hasItemsLeft()) x += spacing;
    }
    row.contentWidth = x - origin.x;
    return height;
}

}  // namespace

LaidOutSupplementary placeBoundaryItem(const NSCollectionLayoutBoundarySupplementaryItem& item,
                                       const foundation::IndexPath& indexPath, CGFloat left, CGFloat y,
                                       CGSize room, const SelfSizingCache* fitted) {
    const UIEdgeInsets insets = itemInsets(item);
    const CGSize slot = resolvedSize(item.layoutSize(), room);
    // The element is the slot less its insets. This inner size is the one to look up, because
    // sizes are recorded from laid-out frames, which leave the insets out.
    CGSize size{std::max<CGFloat>(0, slot.width - insets.horizontal()),
                std::max<CGFloat>(0, slot.height - insets.vertical())};
    const SelfSizingAxes axes{item.layoutSize().widthDimension.isEstimated(),
                              item.layoutSize().heightDimension.isEstimated()};
    if (fitted) {
        if (auto fit =
                fitted->fitted(LayoutElementKey::supplementary(item.elementKind(), indexPath), size, axes))
            size = *fit;
    }
    // The slot is rebuilt from the final size, so that a fitted width rather than the estimate
    // decides where the item is aligned.
    const CGFloat slotWidth = size.width + insets.horizontal();
    const CGFloat x = horizontalPlace(item.alignment(), left, room.width, slotWidth);
    LaidOutSupplementary laidOut;
    laidOut.kind = item.elementKind();
    laidOut.indexPath = indexPath;
    laidOut.frame = CGRect{{x + insets.left, y + insets.top}, size};
    laidOut.zIndex = item.zIndex;
    laidOut.pinned = item.pinToVisibleBounds;
    laidOut.atTop = isTop(item.alignment());
    laidOut.selfSizing = axes;
    return laidOut;
}

SectionGeometry solveSection(const NSCollectionLayoutSection& section, std::ptrdiff_t sectionIndex,
                             std::ptrdiff_t itemCount, const SectionRoom& room,
                             const SelfSizingCache* fitted) {
    SectionGeometry geometry;
    geometry.provided = true;
    const UIEdgeInsets insets = leftToRight(section.contentInsets);
    // Boundary items get this left edge and `content` too, so the section's horizontal insets
    // narrow headers and footers along with the groups.
    const CGFloat contentLeft = room.left + insets.left;
    const CGSize content{std::max<CGFloat>(0, room.container.width - insets.horizontal()),
                         std::max<CGFloat>(0, room.container.height - insets.vertical())};
    // Boundary items and decorations all sit at item 0 of the section; their kind tells them
    // apart.
    const foundation::IndexPath boundaryPath(0, sectionIndex);

    CGFloat cursor = room.top;
    auto placeBoundaries = [&](bool top) {
        for (const auto& item : section.boundarySupplementaryItems) {
            if (!item || isTop(item->alignment()) != top) continue;
            LaidOutSupplementary laidOut =
                placeBoundaryItem(*item, boundaryPath, contentLeft, cursor, content, fitted);
            // The frame leaves the item's insets out, so they are added back: a frame 40 high with
            // vertical insets of 8 and 4 moves the cursor by 52.
            cursor += laidOut.frame.size.height + itemInsets(*item).vertical();
            geometry.supplementaries.push_back(std::move(laidOut));
        }
    };

    placeBoundaries(true);
    const CGFloat bandTop = cursor;
    cursor += insets.top;
    GroupLayoutSolver groups(sectionIndex, itemCount, fitted);
    if (section.orthogonalScrollingBehavior != UICollectionLayoutSectionOrthogonalScrollingBehavior::none) {
        cursor += placeRow(section, groups, {contentLeft, cursor}, content, geometry.orthogonal);
        geometry.orthogonal.behavior = section.orthogonalScrollingBehavior;
        geometry.orthogonal.leadingInset = insets.left;
        geometry.orthogonal.trailingInset = insets.right;
        // The insets become part of what scrolls: with 16 on each side, a width of 210 turns into
        // 242 and lefts of 0 and 110 into 16 and 126. Item frames need no such shift, as the row
        // was placed from contentLeft.
        geometry.orthogonal.contentWidth += insets.left + insets.right;
        for (auto& left : geometry.orthogonal.groupLefts) left += insets.left;
    } else {
        cursor += placeColumn(section, groups, {contentLeft, cursor}, content);
    }
    geometry.items = groups.takeItems();
    cursor += insets.bottom;
    // Taken before the footers move the cursor, so the band holds the row with its vertical
    // insets, across the container's full width, but no boundary item.
    if (geometry.orthogonal.scrolls())
        geometry.orthogonal.band = {room.left, bandTop, room.container.width, cursor - bandTop};
    placeBoundaries(false);

    // Negative insets can pull the cursor above the section's top; the height then stops at 0.
    geometry.frame =
        CGRect{room.left, room.top, room.container.width, std::max<CGFloat>(0, cursor - room.top)};
    for (const auto& decoration : section.decorationItems) {
        if (!decoration) continue;
        const UIEdgeInsets decorationInsets = leftToRight(decoration->contentInsets);
        const CGRect& frame = geometry.frame;
        geometry.decorations.push_back(
            {decoration->elementKind(), boundaryPath,
             CGRect{frame.origin.x + decorationInsets.left, frame.origin.y + decorationInsets.top,
                    std::max<CGFloat>(0, frame.size.width - decorationInsets.horizontal()),
                    std::max<CGFloat>(0, frame.size.height - decorationInsets.vertical())},
             decoration->zIndex});
    }
    return geometry;
}

}  // namespace ui::compositional
