#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/UICollectionViewFlowLayout.hpp"

namespace zova {

// A flow layout that keeps the flow's sizes and line breaks but centres every line (each row
// of a vertical collection, each column of a horizontal one), and lets inserted, reloaded and
// deleted items grow from or shrink into their centre.
class CollectionViewCenteredFlowLayout : public ui::UICollectionViewFlowLayout {
public:
    void prepare() override;
    void prepareForCollectionViewUpdates(const std::vector<ui::UICollectionViewUpdateItem>& items) override;
    void finalizeCollectionViewUpdates() override;
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
        const ui::CGRect& rect) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> initialLayoutAttributesForAppearingItem(
        const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> finalLayoutAttributesForDisappearingItem(
        const foundation::IndexPath& indexPath) const override;

private:
    using Attributes = ui::UICollectionViewLayoutAttributes;
    std::vector<foundation::IndexPath> indexPathsToInsert_, indexPathsToReload_, indexPathsToDelete_;
    // What the last answers were, and their snapshot at the start of each pass.
    mutable std::map<foundation::IndexPath, std::shared_ptr<Attributes>> currentCellAttributes_;
    std::map<foundation::IndexPath, std::shared_ptr<Attributes>> cachedCellAttributes_;

    void centre(std::vector<std::shared_ptr<Attributes>>& line) const;
};

}  // namespace zova
