#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/UICollectionView.hpp"

namespace zova {

// The list view of screens fed by diffable snapshots: reloading an item whose cell is on
// screen asks the data source for it again while dequeuing hands back that very cell (when
// the identifier matches), so the row is reconfigured in place without a flash; only items
// off screen or whose cell type changed are really reloaded.
class SmartUICollectionView : public ui::UICollectionView {
public:
    // The kind of update last started; only `reload` changes dequeuing.
    enum class DequeueMode { reload, move, insert, remove, none };

    using ui::UICollectionView::UICollectionView;
    static std::shared_ptr<SmartUICollectionView> make(const ui::CGRect& frame,
                                                       std::shared_ptr<ui::UICollectionViewLayout> layout) {
        return std::make_shared<SmartUICollectionView>(frame, std::move(layout));
    }

    DequeueMode currentMode() const { return currentMode_; }

    std::shared_ptr<ui::UICollectionViewCell> dequeueReusableCell(
        const std::string& reuseIdentifier, const foundation::IndexPath& indexPath) override;
    void reloadItems(const std::vector<foundation::IndexPath>& indexPaths) override;
    void moveItem(const foundation::IndexPath& indexPath, const foundation::IndexPath& newIndexPath) override;
    void insertItems(const std::vector<foundation::IndexPath>& indexPaths) override;
    void deleteItems(const std::vector<foundation::IndexPath>& indexPaths) override;
    void performBatchUpdates(const std::function<void()>& updates, Completion completion = nullptr) override;

private:
    DequeueMode currentMode_ = DequeueMode::none;
};

}  // namespace zova
