#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "ui/UICollectionViewFlowLayout.hpp"
#include "ui/UICollectionViewLayout.hpp"

namespace zova {

class CollectionViewCellPeekingLayout;

// Supplies the peeking layout's geometry.
class CollectionViewCellPeekingLayoutDataSource {
public:
    virtual ~CollectionViewCellPeekingLayoutDataSource() = default;
    // The margin at each end through which the neighbouring items peek in.
    virtual ui::CGFloat cellPeekingLayoutPeekingLength(const CollectionViewCellPeekingLayout& layout) = 0;
    // The gap between items and at both ends.
    virtual ui::CGFloat cellPeekingLayoutSpacingLength(const CollectionViewCellPeekingLayout& layout) = 0;
    // How many items fill the visible length.
    virtual std::ptrdiff_t cellPeekingLayoutNumberOfItemsToShow(
        const CollectionViewCellPeekingLayout& layout) = 0;
};

// One section of equal items in a single row (horizontal scrolling) or column (vertical): a
// fixed number of them fills the visible length, and a margin at each end lets the neighbours
// peek in. Along the axis the content starts with peek + spacing, items of length w follow
// each other `spacing` apart, and it ends peek + 2 × spacing after the last item, so item i
// starts at peek + spacing + i × (w + spacing) and is shown first at offset i × (w + spacing).
// Nothing is cached: every query recomputes from the data source.
class CollectionViewCellPeekingLayout : public ui::UICollectionViewLayout {
public:
    enum class Axis { main, cross };
    using ScrollDirection = ui::UICollectionViewScrollDirection;
    // The size an item is drawn with, centred in its slot.
    using BoundsForRow = std::function<ui::CGSize(std::ptrdiff_t index)>;

    explicit CollectionViewCellPeekingLayout(ScrollDirection scrollDirection = ScrollDirection::horizontal,
                                             BoundsForRow boundsForRow = nullptr);

    BoundsForRow boundsForRow;
    std::weak_ptr<CollectionViewCellPeekingLayoutDataSource> dataSource;
    ScrollDirection scrollDirection;

    // The collection view's visible length along the axis (1 without a collection view).
    ui::CGFloat bounds(Axis axis) const;
    ui::CGFloat itemLength(Axis axis) const;
    ui::CGFloat contentLength(Axis axis, bool allowNegativeValues) const;
    ui::CGRect frameForItem(std::ptrdiff_t index) const;
    // The content offset at which the item is the first one shown; the index is clamped to
    // 0 … count (count itself allowed: the end of the content).
    ui::CGPoint startingPointForItem(std::ptrdiff_t index) const;
    // The item shown first at the point's offset along the axis, nearest wins, clamped to
    // 0 … count; 0 when items have no extent along the axis.
    std::ptrdiff_t indexForItemAtPoint(ui::CGPoint point) const;
    std::vector<foundation::IndexPath> getIndexPaths(const ui::CGRect& rect) const;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> getCollectionViewLayoutAttributes(
        std::ptrdiff_t index) const;

    // UICollectionViewLayout
    ui::CGSize collectionViewContentSize() const override;
    std::vector<std::shared_ptr<ui::UICollectionViewLayoutAttributes>> layoutAttributesForElementsInRect(
        const ui::CGRect& rect) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> layoutAttributesForItem(
        const foundation::IndexPath& indexPath) const override;

private:
    struct Geometry {
        ui::CGFloat peek = 0, spacing = 0;
        std::ptrdiff_t itemsToShow = 1;
    };
    Geometry geometry() const;
    std::ptrdiff_t itemCount() const;
};

}  // namespace zova
