#pragma once

#include <cstddef>
#include <functional>

#include "CompositionalLayoutGeometry.hpp"
#include "SelfSizingCache.hpp"
#include "ui/NSCollectionLayoutEnvironment.hpp"
#include "ui/UICollectionViewCompositionalLayoutConfiguration.hpp"
#include "ui/UICollectionViewCompositionalLayoutSectionProvider.hpp"

namespace ui::compositional {

// What a compositional layout is laid out from: the counts, the sections the provider makes
// for the environment, the configuration and the sizes self-sizing elements fitted in.
struct CompositionalLayoutInput {
    std::ptrdiff_t numberOfSections = 0;
    std::function<std::ptrdiff_t(std::ptrdiff_t section)> numberOfItems;
    UICollectionViewCompositionalLayoutSectionProvider sectionProvider;
    UICollectionViewCompositionalLayoutConfiguration configuration;
    NSCollectionLayoutEnvironment environment;
    const SelfSizingCache* fitted = nullptr;
};

// Lays out every section from the top of the content down: layout headers, then the sections
// `interSectionSpacing` apart (sections the provider gives none for take no room and no
// spacing), then layout footers. Right-to-left traits mirror the result.
CompositionalLayoutGeometry solveCompositionalLayout(const CompositionalLayoutInput& input);

// Moves pinned headers and footers so they stay inside the visible span [visibleTop,
// visibleBottom] of the content while their section (for a section's own) is in view.
void pinBoundaryItems(CompositionalLayoutGeometry& geometry, CGFloat visibleTop, CGFloat visibleBottom);

bool hasPinnedBoundaryItems(const CompositionalLayoutGeometry& geometry);

}  // namespace ui::compositional
