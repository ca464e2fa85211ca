#pragma once

#include "foundation/IndexPath.hpp"
#include "ui/CGPoint.hpp"
#include "ui/UICollectionView.hpp"

namespace zova {

// A point near (x, y): each coordinate plus its own uniformly random whole number between 0 and
// the whole part of `maxOffset` (between it and 0 when negative), both ends included.
// `maxOffset` must be finite.
ui::CGPoint randomPointNear(ui::CGFloat x, ui::CGFloat y, ui::CGFloat maxOffset);

// Scrolls to the item only when the index path names an item the collection view has; any
// other index path does nothing.
void safeScrollToItem(ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath,
                      ui::UICollectionViewScrollPosition position, bool animated);

}  // namespace zova
