#pragma once

#include <memory>
#include <vector>

#include "ui/CGFloat.hpp"
#include "ui/NSCollectionLayoutBoundarySupplementaryItem.hpp"
#include "ui/UIContentInsetsReference.hpp"

namespace ui {

// Settings of a whole compositional layout (the content scrolls vertically): the space
// between consecutive sections, the insets the sections stay inside, and headers or footers
// of the whole layout (index path: item 0 of section 0).
struct UICollectionViewCompositionalLayoutConfiguration {
    CGFloat interSectionSpacing = 0;
    UIContentInsetsReference contentInsetsReference = UIContentInsetsReference::automatic;
    std::vector<std::shared_ptr<NSCollectionLayoutBoundarySupplementaryItem>> boundarySupplementaryItems;

    friend bool operator==(const UICollectionViewCompositionalLayoutConfiguration&,
                           const UICollectionViewCompositionalLayoutConfiguration&) = default;
};

}  // namespace ui
