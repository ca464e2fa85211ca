/*
 * Turns the point where a released drag would stop into the offset of one item. The axis is picked
 * first, then the speed decides between settling on the nearest item and counting items from the
 * last snap. Conversions between offset and index go through the data source, which is held weakly
 * and may be gone.
 */
#include "Presentation/SharedElements/Layouts/CollectionViewPaging.hpp"

#include <cmath>
#include <cstdlib>

namespace zova {

std::ptrdiff_t CollectionViewPaging::currentIndex() {
    auto source = dataSource.lock();
    return source ? source->collectionViewPagingIndexForItemAtOffset(*this, currentContentOffset) : 0;
}

void CollectionViewPaging::collectionViewWillEndDragging(ui::UICollectionViewScrollDirection direction,
                                                         ui::CGPoint velocity, ui::CGPoint& target) {
    bool horizontal = direction == ui::UICollectionViewScrollDirection::horizontal;
    auto& part = horizontal ? target.x : target.y;
    part = snappedOffset(horizontal ? velocity.x : velocity.y, part);
    // Stored only after snapping, because a fling is counted from the previous value.
    currentContentOffset = part;
}

ui::CGFloat CollectionViewPaging::snappedOffset(ui::CGFloat velocity, ui::CGFloat target) {
    auto source = dataSource.lock();
    // Without a data source the target becomes 0, the start of the content.
    if (!source) return 0;
    bool fling = std::abs(velocity) > source->collectionViewPagingVelocityThreshold(*this);
    std::ptrdiff_t index = 0;
    if (!fling) {
        index = source->collectionViewPagingIndexForItemAtOffset(*this, target);
    } else if (auto next = flingTarget(*source, velocity, target)) {
        index = *next;
    } else {
        // A fling outwards at either end returns to the last snapped offset.
        return currentContentOffset;
    }
    return source->collectionViewPagingOffsetForItemAtIndex(*this, index);
}

// The item a fling ends on: from the last snapped item, as many items as the fling would have
// passed (at least one), bounded by the limits; none at either end, where the pager stays put.
std::optional<std::ptrdiff_t> CollectionViewPaging::flingTarget(CollectionViewPagingDataSource& source,
                                                                ui::CGFloat velocity, ui::CGFloat target) {
    auto current = source.collectionViewPagingIndexForItemAtOffset(*this, currentContentOffset);
    auto proposed = source.collectionViewPagingIndexForItemAtOffset(*this, target);
    auto count = source.collectionViewNumberOfItems(*this);
    if ((current == 0 && velocity < 0) || (current == count - 1 && velocity > 0)) return std::nullopt;
    // At least one, so a short, quick flick whose target is still nearest the current item moves
    // on anyway.
    auto steps = std::max<std::ptrdiff_t>(std::abs(proposed - current), 1);
    if (auto minimum = source.collectionViewPagingMinimumItemsToScroll(*this))
        steps = std::max(steps, *minimum);
    // Applied after the minimum so that it has the last word: a minimum of 4 with a maximum of 2
    // gives 2 steps.
    if (auto maximum = source.collectionViewPagingMaximumItemsToScroll(*this); maximum && *maximum < steps)
        steps = *maximum;
    // The velocity's sign alone gives the direction. From item 2, a forward fling proposed to
    // reach item 5 with a maximum of 1 goes to item 3.
    auto next = velocity > 0 ? current + steps : current - steps;
    return next < count ? next : current;
}

}  // namespace zova
