/*
 * Stacks a whole layout from the top down: one running y, `cursor`, passes from the layout headers
 * through the sections to the layout footers, and each step starts where the one before ended.
 * Everything is first placed left to right, then flipped once for right-to-left content. Pinning
 * is a separate later step that changes the y of pinned elements in a solved geometry, so it needs
 * no new solve.
 */
#include "CompositionalLayoutSolver.hpp"

#include <algorithm>
#include <cmath>

#include "GroupLayoutSolver.hpp"
#include "SectionLayoutSolver.hpp"

namespace ui::compositional {

namespace {

void mirror(CGRect& frame, CGFloat width) {
    // In a width of 400, x 20 with width 100 becomes 280. Null frames mark unplaced items and must
    // stay null.
    if (!frame.isNull()) frame.origin.x = width - frame.origin.x - frame.size.width;
}

void mirror(CompositionalLayoutGeometry& geometry) {
    const CGFloat width = geometry.contentSize.width;
    for (auto& section : geometry.sections) {
        mirror(section.frame, width);
        for (auto& item : section.items) mirror(item.frame, width);
        for (auto& supplementary : section.supplementaries) mirror(supplementary.frame, width);
        for (auto& decoration : section.decorations) mirror(decoration.frame, width);
    }
    for (auto& supplementary : geometry.layoutSupplementaries) mirror(supplementary.frame, width);
}

CGFloat pinnedY(const LaidOutSupplementary& element, CGFloat visibleTop, CGFloat visibleBottom, CGFloat low,
                CGFloat high) {
    const CGFloat rest = element.frame.origin.y;
    const CGFloat height = element.frame.size.height;
    // A header follows the visible top but stops at the end of its span and doesn't rise above its
    // rest. With rest 100, height 40 and `high` 500, a visible top of 250 gives 250, 480 gives 460
    // and 50 gives 100.
    if (element.atTop) return std::max(rest, std::min(visibleTop, high - height));
    // The same from below: with rest 460, height 40 and `low` 100, a visible bottom of 300 gives
    // 260.
    return std::min(rest, std::max(visibleBottom - height, low));
}

}  // namespace

CompositionalLayoutGeometry solveCompositionalLayout(const CompositionalLayoutInput& input) {
    CompositionalLayoutGeometry geometry;
    const NSCollectionLayoutContainer& container = input.environment.container;
    const CGSize room = container.effectiveContentSize();
    const CGFloat left = std::isfinite(container.contentInsets.leading)
                             ? std::max<CGFloat>(0, container.contentInsets.leading)
                             : 0;
    const auto& configuration = input.configuration;
    const CGFloat sectionSpacing =
        std::isfinite(configuration.interSectionSpacing) ? configuration.interSectionSpacing : 0;
    const foundation::IndexPath layoutPath(0, 0);

    CGFloat cursor = 0;
    auto placeLayoutBoundaries = [&](bool top) {
        for (const auto& item : configuration.boundarySupplementaryItems) {
            if (!item) continue;
            LaidOutSupplementary laidOut =
                placeBoundaryItem(*item, layoutPath, left, cursor, room, input.fitted);
            // The edge is read from the placed result, so both passes lay out every item and drop
            // those of the other edge before they can move the cursor.
            if (laidOut.atTop != top) continue;
            cursor += laidOut.frame.size.height + itemInsets(*item).vertical();
            geometry.layoutSupplementaries.push_back(std::move(laidOut));
        }
    };

    placeLayoutBoundaries(true);
    bool placedAny = false;
    const auto sectionCount = std::max<std::ptrdiff_t>(input.numberOfSections, 0);
    geometry.sections.reserve(static_cast<std::size_t>(sectionCount));
    for (std::ptrdiff_t index = 0; index < sectionCount; ++index) {
        const std::ptrdiff_t items =
            input.numberOfItems ? std::max<std::ptrdiff_t>(input.numberOfItems(index), 0) : 0;
        const auto section =
            input.sectionProvider ? input.sectionProvider(index, input.environment) : nullptr;
        if (!section) {
            // A section that isn't provided still takes its slot, so positions in the vector match
            // section numbers; its items keep null frames.
            SectionGeometry missing;
            missing.frame = CGRect{left, cursor, room.width, 0};
            missing.items.resize(static_cast<std::size_t>(items));
            geometry.sections.push_back(std::move(missing));
            continue;
        }
        // With spacing 10 and heights 50, none and 30, the two provided sections start at 0 and
        // 60.
        if (placedAny) cursor += sectionSpacing;
        placedAny = true;
        geometry.sections.push_back(solveSection(*section, index, items, {cursor, left, room}, input.fitted));
        cursor = geometry.sections.back().frame.maxY();
    }
    placeLayoutBoundaries(false);

    geometry.contentSize = {container.contentSize.width, std::max<CGFloat>(0, cursor)};
    // Has to follow the content size, whose width is what the frames are reflected in.
    if (input.environment.traitCollection.layoutDirection == UIUserInterfaceLayoutDirection::rightToLeft)
        mirror(geometry);
    return geometry;
}

void pinBoundaryItems(CompositionalLayoutGeometry& geometry, CGFloat visibleTop, CGFloat visibleBottom) {
    for (auto& section : geometry.sections) {
        for (auto& element : section.supplementaries) {
            if (!element.pinned) continue;
            // The frame is read as the resting place and then overwritten, so each new visible
            // span needs a geometry that hasn't been pinned yet.
            element.frame.origin.y =
                pinnedY(element, visibleTop, visibleBottom, section.frame.minY(), section.frame.maxY());
        }
    }
    for (auto& element : geometry.layoutSupplementaries) {
        if (!element.pinned) continue;
        element.frame.origin.y = pinnedY(element, visibleTop, visibleBottom, 0, geometry.contentSize.height);
    }
}

bool hasPinnedBoundaryItems(const CompositionalLayoutGeometry& geometry) {
    auto pinned = [](const auto& elements) {
        return std::any_of(elements.begin(), elements.end(),
                           [](const auto& element) { return element.pinned; });
    };
    return pinned(geometry.layoutSupplementaries) ||
           std::any_of(geometry.sections.begin(), geometry.sections.end(),
                       [&](const auto& section) { return pinned(section.supplementaries); });
}

}  // namespace ui::compositional
