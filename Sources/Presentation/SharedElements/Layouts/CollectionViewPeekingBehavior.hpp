#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "Presentation/SharedElements/Layouts/CollectionViewCellPeekingLayout.hpp"
#include "Presentation/SharedElements/Layouts/CollectionViewPaging.hpp"

namespace ui {
class UICollectionView;
class UIScrollView;
}  // namespace ui

namespace zova {

// Turns a collection view into a pager whose neighbouring items peek in at both ends: it owns
// the peeking layout that places the items and the paging object that snaps released drags to
// whole items, and answers both from its settings. The owner installs `layout` (see
// `configureForPeekingBehavior`) and forwards `scrollViewWillEndDragging` to it.
class CollectionViewPeekingBehavior : public CollectionViewCellPeekingLayoutDataSource,
                                      public CollectionViewPagingDataSource,
                                      public std::enable_shared_from_this<CollectionViewPeekingBehavior> {
public:
    struct Settings {
        ui::CGFloat cellSpacing = 20;
        ui::CGFloat cellPeekWidth = 20;
        std::optional<std::ptrdiff_t> minimumItemsToScroll = std::nullopt;
        std::optional<std::ptrdiff_t> maximumItemsToScroll = std::nullopt;
        std::ptrdiff_t numberOfItemsToShow = 1;
        ui::UICollectionViewScrollDirection scrollDirection = ui::UICollectionViewScrollDirection::horizontal;
        // Points per millisecond, as the scroll view reports its velocity.
        ui::CGFloat velocityThreshold = 0.2;
        CollectionViewCellPeekingLayout::BoundsForRow boundsForRow = nullptr;
    };
    static std::shared_ptr<CollectionViewPeekingBehavior> make(Settings settings);
    static std::shared_ptr<CollectionViewPeekingBehavior> make() { return make(Settings{}); }

    const std::shared_ptr<CollectionViewCellPeekingLayout> layout;
    const std::shared_ptr<CollectionViewPaging> paging = std::make_shared<CollectionViewPaging>();
    ui::CGFloat cellSpacing;
    ui::CGFloat cellPeekWidth;
    std::optional<std::ptrdiff_t> minimumItemsToScroll;
    std::optional<std::ptrdiff_t> maximumItemsToScroll;
    std::ptrdiff_t numberOfItemsToShow;
    ui::UICollectionViewScrollDirection scrollDirection;
    ui::CGFloat velocityThreshold;

    // The item last snapped to or scrolled to.
    std::ptrdiff_t currentIndex() { return paging->currentIndex(); }
    void scrollToItem(std::ptrdiff_t index, bool animated);
    void scrollViewWillEndDragging(ui::UIScrollView& scrollView, ui::CGPoint velocity,
                                   ui::CGPoint& targetContentOffset);

    // CollectionViewCellPeekingLayoutDataSource
    ui::CGFloat cellPeekingLayoutPeekingLength(const CollectionViewCellPeekingLayout&) override {
        return cellPeekWidth;
    }
    ui::CGFloat cellPeekingLayoutSpacingLength(const CollectionViewCellPeekingLayout&) override {
        return cellSpacing;
    }
    std::ptrdiff_t cellPeekingLayoutNumberOfItemsToShow(const CollectionViewCellPeekingLayout&) override {
        return numberOfItemsToShow;
    }
    // CollectionViewPagingDataSource
    ui::CGFloat collectionViewPagingOffsetForItemAtIndex(CollectionViewPaging&,
                                                         std::ptrdiff_t index) override;
    std::ptrdiff_t collectionViewPagingIndexForItemAtOffset(CollectionViewPaging&,
                                                            ui::CGFloat offset) override;
    ui::CGFloat collectionViewPagingVelocityThreshold(CollectionViewPaging&) override {
        return velocityThreshold;
    }
    std::optional<std::ptrdiff_t> collectionViewPagingMinimumItemsToScroll(CollectionViewPaging&) override {
        return minimumItemsToScroll;
    }
    std::optional<std::ptrdiff_t> collectionViewPagingMaximumItemsToScroll(CollectionViewPaging&) override {
        return maximumItemsToScroll;
    }
    std::ptrdiff_t collectionViewNumberOfItems(CollectionViewPaging&) override;

    explicit CollectionViewPeekingBehavior(Settings settings);
};

// Installs the behaviour's layout and the fast deceleration rate.
void configureForPeekingBehavior(ui::UICollectionView& collectionView,
                                 const CollectionViewPeekingBehavior& behavior);
// Fast deceleration, no scroll indicators, no paging, and the direction on the collection
// view's flow layout (nothing to set when its layout is not a flow layout).
void configureForPeekingDelegate(ui::UICollectionView& collectionView,
                                 ui::UICollectionViewScrollDirection direction);

}  // namespace zova
