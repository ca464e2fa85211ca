#pragma once

#include <memory>
#include <vector>

#include "ui/UICollectionViewFlowLayout.hpp"

namespace zova {

// A flow layout with a separator before every item but the first of its section: a line
// across the collection view in the gap above an item that starts a row, or a bar in the gap
// before one that stands beside another. Separators (`ActionSeparatorView`) fade in and out
// with inserted and deleted items.
class SeparatorCollectionViewFlowLayout : public ui::UICollectionViewFlowLayout {
public:
    static constexpr const char* separatorKind = "com.lumenor.ActionSeparatorView.reusableIdentifier";
    static constexpr ui::CGFloat changingAlpha = 0.1;
    static constexpr long separatorZIndex = 1000;

    SeparatorCollectionViewFlowLayout();

    void prepareForCollectionViewUpdates(const std::vector<ui::UICollectionViewUpdateItem>& items) override;
    void finalizeCollectionViewUpdates() override;
    std::vector<foundation::IndexPath> indexPathsToInsertForDecorationViewOfKind(
        const std::string& kind) const override;
    std::vector<foundation::IndexPath> indexPathsToDeleteForDecorationViewOfKind(
        const std::string& kind) const override;
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
        const ui::CGRect& rect) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> layoutAttributesForDecorationView(
        const std::string& kind, const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes>
    initialLayoutAttributesForAppearingDecorationElement(
        const std::string& kind, const foundation::IndexPath& indexPath) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes>
    finalLayoutAttributesForDisappearingDecorationElement(
        const std::string& kind, const foundation::IndexPath& indexPath) const override;

private:
    enum class State { current, appearing, disappearing };
    std::vector<foundation::IndexPath> indexPathsToInsert_;
    std::vector<foundation::IndexPath> indexPathsToDelete_;

    // The separator for the item at `indexPath` whose frame is `item`; none for a first item.
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> separator(const foundation::IndexPath& indexPath,
                                                                    const ui::CGRect& item,
                                                                    State state) const;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> separatorFor(
        const foundation::IndexPath& indexPath,
        const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& item, State state) const;
};

}  // namespace zova
