#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "foundation/IndexPath.hpp"

namespace ui {

class UICollectionView;
class UICollectionViewCell;
class UICollectionReusableView;

// What a collection view shows: its sections, their items and the cells and supplementary
// views for them (dequeued from the collection view). Held weakly by the collection view.
class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;

    virtual std::ptrdiff_t numberOfSections(UICollectionView& /*collectionView*/) { return 1; }
    virtual std::ptrdiff_t numberOfItemsInSection(UICollectionView& collectionView,
                                                  std::ptrdiff_t section) = 0;
    // A cell dequeued from `collectionView` for `indexPath`.
    virtual std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                                const foundation::IndexPath& indexPath) = 0;
    // A supplementary view dequeued for `kind` (headers, footers). Required once the layout
    // places supplementary views.
    virtual std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(
        UICollectionView& collectionView, const std::string& kind, const foundation::IndexPath& indexPath);
    // Reordering by the user: whether an item may be moved, and the move once made.
    virtual bool canMoveItemAt(UICollectionView& /*collectionView*/,
                               const foundation::IndexPath& /*indexPath*/) {
        return false;
    }
    virtual void moveItemAt(UICollectionView& /*collectionView*/, const foundation::IndexPath& /*source*/,
                            const foundation::IndexPath& /*destination*/) {}
};

}  // namespace ui
