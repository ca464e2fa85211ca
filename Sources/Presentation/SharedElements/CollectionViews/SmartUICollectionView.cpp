/*
 * Records which kind of update was started last and uses it to steer dequeuing. A reload asks the
 * data source for the cell again, and the data source's call to `dequeueReusableCell` comes back
 * here and receives the cell already shown. Moves, inserts and deletes set their own mode and pass
 * straight to the base class.
 */
#include "Presentation/SharedElements/CollectionViews/SmartUICollectionView.hpp"

#include "ui/UICollectionViewCell.hpp"
#include "ui/UICollectionViewDataSource.hpp"

namespace zova {

std::shared_ptr<ui::UICollectionViewCell> SmartUICollectionView::dequeueReusableCell(
    const std::string& reuseIdentifier, const foundation::IndexPath& indexPath) {
    // An off-screen item or a different identifier falls through to the ordinary dequeue, which is
    // how a changed cell type is noticed in `reloadItems`.
    if (currentMode_ == DequeueMode::reload)
        if (auto shown = cellForItem(indexPath); shown && shown->reuseIdentifier() == reuseIdentifier)
            return shown;
    return ui::UICollectionView::dequeueReusableCell(reuseIdentifier, indexPath);
}

void SmartUICollectionView::reloadItems(const std::vector<foundation::IndexPath>& indexPaths) {
    std::vector<foundation::IndexPath> toReload;
    for (const auto& path : indexPaths) {
        auto shown = cellForItem(path);
        if (!shown) {
            toReload.push_back(path);
            continue;
        }
        // Must be set before the data source is asked, or its dequeue would not be offered the
        // shown cell.
        currentMode_ = DequeueMode::reload;
        auto source = dataSource.lock();
        // The data source configured the shown cell in place when it hands that cell back.
        if (!source || source->cellForItemAt(*this, path) != shown) toReload.push_back(path);
    }
    ui::UICollectionView::reloadItems(toReload);
}

void SmartUICollectionView::moveItem(const foundation::IndexPath& indexPath,
                                     const foundation::IndexPath& newIndexPath) {
    currentMode_ = DequeueMode::move;
    ui::UICollectionView::moveItem(indexPath, newIndexPath);
}

void SmartUICollectionView::insertItems(const std::vector<foundation::IndexPath>& indexPaths) {
    currentMode_ = DequeueMode::insert;
    ui::UICollectionView::insertItems(indexPaths);
}

void SmartUICollectionView::deleteItems(const std::vector<foundation::IndexPath>& indexPaths) {
    currentMode_ = DequeueMode::remove;
    ui::UICollectionView::deleteItems(indexPaths);
}

void SmartUICollectionView::performBatchUpdates(const std::function<void()>& updates, Completion completion) {
    // `shared_from_this` needs the view to be owned by a shared_ptr, as `make` provides. The weak
    // reference keeps a pending completion from prolonging the view's life.
    std::weak_ptr<SmartUICollectionView> weak =
        std::static_pointer_cast<SmartUICollectionView>(shared_from_this());
    ui::UICollectionView::performBatchUpdates(updates,
                                              [weak, completion = std::move(completion)](bool finished) {
                                                  // The mode is cleared before the caller's completion
                                                  // runs, so an update started from there is not
                                                  // overwritten. That completion runs even if the view
                                                  // is gone.
                                                  if (auto self = weak.lock())
                                                      self->currentMode_ = DequeueMode::none;
                                                  if (completion) completion(finished);
                                              });
}

}  // namespace zova
