#include "Presentation/SharedElements/Layouts/CollectionViewPeekingBehavior.hpp"

#include <algorithm>

#include "ui/UICollectionView.hpp"

namespace zova {

using Direction = ui::UICollectionViewScrollDirection;

CollectionViewPeekingBehavior::CollectionViewPeekingBehavior(Settings settings)
    : layout(std::make_shared<CollectionViewCellPeekingLayout>(settings.scrollDirection,
                                                               std::move(settings.boundsForRow))),
      cellSpacing(settings.cellSpacing),
      cellPeekWidth(settings.cellPeekWidth),
      minimumItemsToScroll(settings.minimumItemsToScroll),
      maximumItemsToScroll(settings.maximumItemsToScroll),
      numberOfItemsToShow(settings.numberOfItemsToShow),
      scrollDirection(settings.scrollDirection),
      velocityThreshold(settings.velocityThreshold) {}

std::shared_ptr<CollectionViewPeekingBehavior> CollectionViewPeekingBehavior::make(Settings settings) {
    auto behavior = std::make_shared<CollectionViewPeekingBehavior>(std::move(settings));
    behavior->layout->dataSource = behavior;
    behavior->paging->dataSource = behavior;
    return behavior;
}

void CollectionViewPeekingBehavior::scrollToItem(std::ptrdiff_t index, bool animated) {
    if (auto view = layout->collectionView())
        view->setContentOffset(layout->startingPointForItem(index), animated);
    auto source = paging->dataSource.lock();
    paging->currentContentOffset =
        source ? source->collectionViewPagingOffsetForItemAtIndex(*paging, index) : 0;
}

void CollectionViewPeekingBehavior::scrollViewWillEndDragging(ui::UIScrollView&, ui::CGPoint velocity,
                                                              ui::CGPoint& targetContentOffset) {
    paging->collectionViewWillEndDragging(scrollDirection, velocity, targetContentOffset);
}

ui::CGFloat CollectionViewPeekingBehavior::collectionViewPagingOffsetForItemAtIndex(CollectionViewPaging&,
                                                                                    std::ptrdiff_t index) {
    auto start = layout->startingPointForItem(index);
    return scrollDirection == Direction::horizontal ? start.x : start.y;
}

std::ptrdiff_t CollectionViewPeekingBehavior::collectionViewPagingIndexForItemAtOffset(CollectionViewPaging&,
                                                                                       ui::CGFloat offset) {
    using Axis = CollectionViewCellPeekingLayout::Axis;
    auto end = std::max<ui::CGFloat>(layout->contentLength(Axis::main, true), 0);
    auto clamped = std::clamp<ui::CGFloat>(offset, 0, end);
    auto point = scrollDirection == Direction::horizontal ? ui::CGPoint{clamped, 0} : ui::CGPoint{0, clamped};
    return layout->indexForItemAtPoint(point);
}

std::ptrdiff_t CollectionViewPeekingBehavior::collectionViewNumberOfItems(CollectionViewPaging&) {
    auto view = layout->collectionView();
    return view && view->numberOfSections() > 0 ? view->numberOfItemsInSection(0) : 0;
}

void configureForPeekingBehavior(ui::UICollectionView& collectionView,
                                 const CollectionViewPeekingBehavior& behavior) {
    collectionView.setCollectionViewLayout(behavior.layout, false);
    collectionView.decelerationRate = ui::UIScrollViewDecelerationRate::fast;
}

void configureForPeekingDelegate(ui::UICollectionView& collectionView,
                                 ui::UICollectionViewScrollDirection direction) {
    collectionView.decelerationRate = ui::UIScrollViewDecelerationRate::fast;
    collectionView.showsHorizontalScrollIndicator = false;
    collectionView.showsVerticalScrollIndicator = false;
    collectionView.isPagingEnabled = false;
    if (auto flow =
            std::dynamic_pointer_cast<ui::UICollectionViewFlowLayout>(collectionView.collectionViewLayout()))
        flow->setScrollDirection(direction);
}

}  // namespace zova
