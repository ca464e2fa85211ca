#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/DiffableDataSources/Internal/DiffableDataSourceCore.hpp"
#include "Core/DiffableDataSources/Internal/IndexPathDescription.hpp"
#include "Core/DiffableDataSources/UIKit/UICollectionViewReload.hpp"
#include "Core/Differencing/TextualDescription.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/IndexPath.hpp"
#include "ui/UICollectionReusableView.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewCell.hpp"
#include "ui/UICollectionViewDataSource.hpp"

namespace zova {

namespace detail {

// A collection view as the platform describes it in messages.
inline std::string collectionViewDescription(const ui::UICollectionView& view) {
    const auto frame = view.frame();
    char text[160];
    std::snprintf(text, sizeof text, "<UICollectionView: %p; frame = (%g %g; %g %g)>",
                  static_cast<const void*>(&view), frame.origin.x, frame.origin.y, frame.size.width,
                  frame.size.height);
    return text;
}

}  // namespace detail

// The data source a screen installs on a collection view to drive it by snapshots: it gives a
// cell provider (and, if it wants, a supplementary-view provider) once, then applies
// snapshots. The collection view's questions are answered from what it shows (the core's
// sections), so during an animated update they describe the screen, not the latest snapshot.
//
// `make` installs it as the collection view's data source at once (the view then sees no
// sections until the first apply); the collection view holds it weakly, so its owner keeps it.
template <differencing::Hashable SectionID, differencing::Hashable ItemID>
class CollectionViewDiffableDataSource : public ui::UICollectionViewDataSource {
public:
    using Core = DiffableDataSourceCore<SectionID, ItemID>;
    using Snapshot = typename Core::Snapshot;
    using CellProvider = std::function<std::shared_ptr<ui::UICollectionViewCell>(
        ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath, const ItemID& item)>;
    using SupplementaryViewProvider = std::function<std::shared_ptr<ui::UICollectionReusableView>(
        ui::UICollectionView& collectionView, const std::string& kind,
        const foundation::IndexPath& indexPath)>;

    struct Passkey {
        explicit Passkey() = default;
    };
    CollectionViewDiffableDataSource(Passkey, const std::shared_ptr<ui::UICollectionView>& collectionView,
                                     CellProvider cellProvider)
        : collectionView_(collectionView), cellProvider_(std::move(cellProvider)), core_(Core::make()) {}

    static std::shared_ptr<CollectionViewDiffableDataSource> make(
        const std::shared_ptr<ui::UICollectionView>& collectionView, CellProvider cellProvider) {
        auto source = std::make_shared<CollectionViewDiffableDataSource>(Passkey{}, collectionView,
                                                                         std::move(cellProvider));
        if (collectionView) collectionView->dataSource = source;
        return source;
    }

    // Settable at any time; none gives plain, empty reusable views.
    SupplementaryViewProvider supplementaryViewProvider;

    // From any thread (the work runs on the main thread, in the order asked for). With the
    // collection view gone only the shown sections change and `completion` is not called.
    void apply(Snapshot snapshot, bool animatingDifferences = true,
               std::function<void()> completion = nullptr) {
        core_->template apply<ui::UICollectionView>(
            std::move(snapshot), collectionView_.lock(), animatingDifferences,
            [](ui::UICollectionView& view, const typename Core::Changeset& changeset,
               const typename Core::SetSections& setSections) {
                reload<typename Core::Sections>(view, changeset, nullptr, setSections);
            },
            std::move(completion));
    }

    Snapshot snapshot() const { return core_->snapshot(); }
    std::optional<ItemID> itemIdentifier(const foundation::IndexPath& indexPath) const {
        return core_->itemIdentifier(indexPath);
    }
    std::optional<foundation::IndexPath> indexPath(const ItemID& item) const {
        return core_->indexPath(item);
    }

    // UICollectionViewDataSource
    std::ptrdiff_t numberOfSections(ui::UICollectionView& /*collectionView*/) override {
        return core_->numberOfSections();
    }
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView& /*collectionView*/,
                                          std::ptrdiff_t section) override {
        return core_->numberOfItems(section);
    }
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& collectionView,
                                                            const foundation::IndexPath& indexPath) override {
        const ItemID item = core_->unsafeItemIdentifier(indexPath);
        auto cell = cellProvider_ ? cellProvider_(collectionView, indexPath, item) : nullptr;
        if (!cell) {
            foundation::fatalError(
                "[Velmora] UICollectionView dataSource returned a nil cell for item at index path: " +
                indexPathDescription(indexPath) +
                ", collectionView: " + detail::collectionViewDescription(collectionView) +
                ", itemIdentifier: " + differencing::textualDescription(item));
        }
        return cell;
    }
    std::shared_ptr<ui::UICollectionReusableView> viewForSupplementaryElementOfKind(
        ui::UICollectionView& collectionView, const std::string& kind,
        const foundation::IndexPath& indexPath) override {
        if (supplementaryViewProvider)
            if (auto view = supplementaryViewProvider(collectionView, kind, indexPath)) return view;
        return std::make_shared<ui::UICollectionReusableView>();
    }
    bool canMoveItemAt(ui::UICollectionView& /*collectionView*/,
                       const foundation::IndexPath& /*indexPath*/) override {
        return false;
    }
    void moveItemAt(ui::UICollectionView& /*collectionView*/, const foundation::IndexPath& /*source*/,
                    const foundation::IndexPath& /*destination*/) override {}

    // What the collection view shows now (for tests and lookups).
    const Core& core() const { return *core_; }

private:
    std::weak_ptr<ui::UICollectionView> collectionView_;
    CellProvider cellProvider_;
    std::shared_ptr<Core> core_;
};

}  // namespace zova
