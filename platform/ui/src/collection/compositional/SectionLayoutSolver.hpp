#pragma once

#include <cstddef>

#include "CompositionalLayoutGeometry.hpp"
#include "SelfSizingCache.hpp"
#include "ui/NSCollectionLayoutBoundarySupplementaryItem.hpp"
#include "ui/NSCollectionLayoutSection.hpp"

namespace ui::compositional {

// The room a section is laid out in: its top, and the container's left edge and effective size
// (the section's content insets come off that).
struct SectionRoom {
    CGFloat top = 0;
    CGFloat left = 0;
    CGSize container;
};

// Lays out one section: top headers, then the content insets around the group's repetitions
// (`interGroupSpacing` apart), then footers; backgrounds cover the whole section.
SectionGeometry solveSection(const NSCollectionLayoutSection& section, std::ptrdiff_t sectionIndex,
                             std::ptrdiff_t itemCount, const SectionRoom& room,
                             const SelfSizingCache* fitted);

// A header or footer `width`-wide room starting at `left`, placed at `y`. Returns the element,
// whose height the caller adds to its cursor.
LaidOutSupplementary placeBoundaryItem(const NSCollectionLayoutBoundarySupplementaryItem& item,
                                       const foundation::IndexPath& indexPath, CGFloat left, CGFloat y,
                                       CGSize room, const SelfSizingCache* fitted);

}  // namespace ui::compositional
