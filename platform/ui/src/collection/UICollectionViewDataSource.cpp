/*
 * Supplies the default answer for supplementary views, a null view, for data sources that do not
 * override it.
 */
#include "ui/UICollectionViewDataSource.hpp"

#include "ui/UICollectionReusableView.hpp"

namespace ui {

std::shared_ptr<UICollectionReusableView> UICollectionViewDataSource::viewForSupplementaryElementOfKind(
    UICollectionView& /*collectionView*/, const std::string& /*kind*/,
    const foundation::IndexPath& /*indexPath*/) {
    return nullptr;
}

}  // namespace ui
