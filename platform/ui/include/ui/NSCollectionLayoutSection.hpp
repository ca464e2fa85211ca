#pragma once

#include <memory>
#include <vector>

#include "ui/CGFloat.hpp"
#include "ui/NSCollectionLayoutBoundarySupplementaryItem.hpp"
#include "ui/NSCollectionLayoutDecorationItem.hpp"
#include "ui/NSCollectionLayoutGroup.hpp"
#include "ui/NSDirectionalEdgeInsets.hpp"
#include "ui/UICollectionLayoutSectionOrthogonalScrollingBehavior.hpp"

namespace ui {

// One section of a compositional layout: its group repeated down the section, `interGroupSpacing`
// apart, until the section's items run out, inside `contentInsets`; headers and footers above
// and below, and backgrounds behind. With an orthogonal scrolling behaviour the groups stand in
// one row instead, `interGroupSpacing` apart, that scrolls sideways across the section.
class NSCollectionLayoutSection {
public:
    explicit NSCollectionLayoutSection(std::shared_ptr<NSCollectionLayoutGroup> group);
    NSCollectionLayoutSection(const NSCollectionLayoutSection&) = delete;
    NSCollectionLayoutSection& operator=(const NSCollectionLayoutSection&) = delete;

    static std::shared_ptr<NSCollectionLayoutSection> make(std::shared_ptr<NSCollectionLayoutGroup> group) {
        return std::make_shared<NSCollectionLayoutSection>(std::move(group));
    }

    const std::shared_ptr<NSCollectionLayoutGroup>& group() const { return group_; }

    CGFloat interGroupSpacing = 0;
    UICollectionLayoutSectionOrthogonalScrollingBehavior orthogonalScrollingBehavior =
        UICollectionLayoutSectionOrthogonalScrollingBehavior::none;
    NSDirectionalEdgeInsets contentInsets;
    std::vector<std::shared_ptr<NSCollectionLayoutBoundarySupplementaryItem>> boundarySupplementaryItems;
    std::vector<std::shared_ptr<NSCollectionLayoutDecorationItem>> decorationItems;

private:
    std::shared_ptr<NSCollectionLayoutGroup> group_;
};

}  // namespace ui
