#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "ui/CGPoint.hpp"
#include "ui/UICollectionViewFlowLayout.hpp"

namespace zova {

class CollectionViewPaging;

// Answers the pager's geometry and limits.
class CollectionViewPagingDataSource {
public:
    virtual ~CollectionViewPagingDataSource() = default;
    // The offset along the scroll axis at which the item is shown first.
    virtual ui::CGFloat collectionViewPagingOffsetForItemAtIndex(CollectionViewPaging& paging,
                                                                 std::ptrdiff_t index) = 0;
    virtual std::ptrdiff_t collectionViewPagingIndexForItemAtOffset(CollectionViewPaging& paging,
                                                                    ui::CGFloat offset) = 0;
    // Speed (points per millisecond) above which a released drag counts as a fling.
    virtual ui::CGFloat collectionViewPagingVelocityThreshold(CollectionViewPaging& paging) = 0;
    virtual std::optional<std::ptrdiff_t> collectionViewPagingMinimumItemsToScroll(
        CollectionViewPaging& paging) = 0;
    virtual std::optional<std::ptrdiff_t> collectionViewPagingMaximumItemsToScroll(
        CollectionViewPaging& paging) = 0;
    virtual std::ptrdiff_t collectionViewNumberOfItems(CollectionViewPaging& paging) = 0;
};

// Snaps a released drag to a whole item: a fling moves by as many items as it would have
// passed (within the data source's limits, the maximum winning over the minimum) but never
// off either end; a slow release settles on the item nearest where it would have stopped.
class CollectionViewPaging {
public:
    std::weak_ptr<CollectionViewPagingDataSource> dataSource;
    // The offset along the scroll axis the pager last snapped to.
    ui::CGFloat currentContentOffset = 0;

    // The item at `currentContentOffset` (0 without a data source).
    std::ptrdiff_t currentIndex();

    // Replaces the target's part along `direction` by the snapped offset, and records it.
    void collectionViewWillEndDragging(ui::UICollectionViewScrollDirection direction, ui::CGPoint velocity,
                                       ui::CGPoint& targetContentOffset);
    // The snapped offset for a release at `velocity` towards `target`, both along the axis.
    ui::CGFloat snappedOffset(ui::CGFloat velocity, ui::CGFloat target);

private:
    std::optional<std::ptrdiff_t> flingTarget(CollectionViewPagingDataSource& source, ui::CGFloat velocity,
                                              ui::CGFloat target);
};

}  // namespace zova
