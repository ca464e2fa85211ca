#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/UICollectionViewFlowLayout.hpp"

namespace zova {

// A single horizontal strip of square cells: a released drag snaps to a whole cell, and the
// cell at the snap position (the strip's left edge, after the content inset) is enlarged to
// `scaleRatio`, its neighbours shrinking back to normal size over the distance of one slot
// (a cell's side plus the line spacing). Every scroll step recomputes the scales.
class CollectionViewSnapAndScaleFlowLayout : public ui::UICollectionViewFlowLayout {
public:
    bool isPagingEnabled = true;
    ui::CGFloat scaleRatio = 2.0;
    // Scale of cells one slot or more away from the snap position.
    static constexpr ui::CGFloat identityScaleRatio = 1.0;

    bool firstSetupDone() const { return firstSetupDone_; }
    // The side of the square cells, from the first element of the last element query.
    ui::CGFloat cellSide() const { return cellSide_; }
    // The item (section 0) nearest a horizontal content offset; none without a collection view
    // or while the slot has no length.
    std::optional<foundation::IndexPath> indexPath(ui::CGFloat offset) const;

    // UICollectionViewLayout
    void prepare() override;
    bool shouldInvalidateLayoutForBoundsChange(const ui::CGRect& newBounds) const override;
    ui::CGPoint targetContentOffsetForProposedContentOffset(ui::CGPoint proposed,
                                                            ui::CGPoint velocity) const override;
    using ui::UICollectionViewFlowLayout::targetContentOffsetForProposedContentOffset;
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
        const ui::CGRect& rect) const override;

private:
    bool firstSetupDone_ = false;
    mutable ui::CGFloat cellSide_ = 0;

    ui::CGFloat slot() const { return cellSide_ + minimumLineSpacing(); }
    void scale(ui::UICollectionViewLayoutAttributes& attributes) const;
};

}  // namespace zova
