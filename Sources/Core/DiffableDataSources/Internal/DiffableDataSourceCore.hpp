#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Core/DiffableDataSources/Internal/IndexPathDescription.hpp"
#include "Core/DiffableDataSources/Internal/MainThreadApplyDispatcher.hpp"
#include "Core/Differencing/DiffableDataSourceSnapshot.hpp"
#include "Core/Differencing/StagedChangeset.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/IndexPath.hpp"
#include "ui/CATransaction.hpp"

namespace zova {

// The engine shared by the table-view and collection-view diffable data sources. It keeps the
// snapshot last applied and the sections the view shows; an apply computes the staged
// changeset from the shown sections to the snapshot's and hands it to the view-specific batch
// update, which stores each stage's sections back through a setter. Every apply runs on the
// main thread, one at a time, in the order asked for (see MainThreadApplyDispatcher).
//
// Lookups and counts read the shown sections, not the latest snapshot: during an animated
// update they describe what the view shows. Always held by `std::shared_ptr` (pending applies
// hold it weakly, so a core released before they run makes them do nothing).
template <differencing::Hashable SectionID, differencing::Hashable ItemID>
class DiffableDataSourceCore
    : public std::enable_shared_from_this<DiffableDataSourceCore<SectionID, ItemID>> {
public:
    using Snapshot = differencing::DiffableDataSourceSnapshot<SectionID, ItemID>;
    using Section = typename Snapshot::Structure::Section;
    using Sections = std::vector<Section>;
    using Changeset = differencing::StagedChangeset<Sections>;
    // Makes the view's data source answer from the given sections from then on.
    using SetSections = std::function<void(const Sections&)>;
    // The view-specific batch update: plays the staged changeset onto the view.
    template <class View>
    using PerformUpdates =
        std::function<void(View& view, const Changeset& changeset, const SetSections& setSections)>;
    using Completion = std::function<void()>;

    struct Passkey {
        explicit Passkey() = default;
    };
    explicit DiffableDataSourceCore(Passkey) {}
    static std::shared_ptr<DiffableDataSourceCore> make() {
        return std::make_shared<DiffableDataSourceCore>(Passkey{});
    }

    // From any thread. With no view (it was released) the shown sections jump to the
    // snapshot's and `completion` is not called; with one, the update runs inside a layer
    // transaction whose completion is `completion` and whose implicit actions are off unless
    // `animatingDifferences`.
    template <class View>
    void apply(Snapshot snapshot, std::shared_ptr<View> view, bool animatingDifferences,
               PerformUpdates<View> performUpdates, Completion completion = nullptr) {
        dispatcher_.dispatch([weakCore = this->weak_from_this(), snapshot = std::move(snapshot),
                              view = std::move(view), animatingDifferences,
                              performUpdates = std::move(performUpdates),
                              completion = std::move(completion)]() mutable {
            const auto core = weakCore.lock();
            if (!core) return;
            core->run(std::move(snapshot), view, animatingDifferences, performUpdates, std::move(completion));
        });
    }

    // A copy of the latest applied snapshot; changing it changes nothing here.
    Snapshot snapshot() const { return currentSnapshot_; }

    // The item shown at `indexPath`, or none when the view shows nothing there.
    std::optional<ItemID> itemIdentifier(const foundation::IndexPath& indexPath) const {
        if (indexPath.section < 0 || indexPath.item < 0) return std::nullopt;
        const auto section = static_cast<std::size_t>(indexPath.section);
        if (section >= sections_.size()) return std::nullopt;
        const auto& items = sections_[section].elements;
        const auto item = static_cast<std::size_t>(indexPath.item);
        if (item >= items.size()) return std::nullopt;
        return items[item].differenceIdentifier;
    }

    // The same, for index paths the view asks about: one the data source never announced is
    // a programming error.
    ItemID unsafeItemIdentifier(const foundation::IndexPath& indexPath,
                                std::source_location where = std::source_location::current()) const {
        auto identifier = itemIdentifier(indexPath);
        if (!identifier) {
            foundation::fatalError("[Velmora] Item not found at the specified index path(" +
                                       indexPathDescription(indexPath) + ").",
                                   where);
        }
        return std::move(*identifier);
    }

    // Where the view shows `identifier`; for a repeated identifier, its last place.
    std::optional<foundation::IndexPath> indexPath(const ItemID& identifier) const {
        std::unordered_map<ItemID, foundation::IndexPath> positions;
        for (std::size_t section = 0; section < sections_.size(); ++section) {
            const auto& items = sections_[section].elements;
            for (std::size_t item = 0; item < items.size(); ++item) {
                positions.insert_or_assign(
                    items[item].differenceIdentifier,
                    foundation::IndexPath(std::ptrdiff_t(item), std::ptrdiff_t(section)));
            }
        }
        const auto found = positions.find(identifier);
        if (found == positions.end()) return std::nullopt;
        return found->second;
    }

    std::ptrdiff_t numberOfSections() const { return std::ptrdiff_t(sections_.size()); }
    // `section` must be one of the sections announced by `numberOfSections()`.
    std::ptrdiff_t numberOfItems(std::ptrdiff_t section,
                                 std::source_location where = std::source_location::current()) const {
        foundation::precondition(section >= 0 && std::size_t(section) < sections_.size(),
                                 "Index out of range", where);
        return std::ptrdiff_t(sections_[std::size_t(section)].elements.size());
    }

    // What the view shows now.
    const Sections& sections() const { return sections_; }
    // Applies running or waiting.
    std::int32_t executingCount() const { return dispatcher_.executingCount(); }

private:
    MainThreadApplyDispatcher dispatcher_;
    Snapshot currentSnapshot_;
    Sections sections_;

    template <class View>
    void run(Snapshot snapshot, const std::shared_ptr<View>& view, bool animatingDifferences,
             const PerformUpdates<View>& performUpdates, Completion completion) {
        currentSnapshot_ = std::move(snapshot);
        if (!view) {
            sections_ = currentSnapshot_.structure.sections;
            return;
        }
        ui::CATransaction::begin();
        ui::CATransaction::setCompletionBlock(std::move(completion));
        if (!animatingDifferences) ui::CATransaction::setDisableActions(true);
        const Changeset changeset(sections_, currentSnapshot_.structure.sections);
        const SetSections setSections = [weakCore = this->weak_from_this()](const Sections& shown) {
            if (const auto core = weakCore.lock()) core->sections_ = shown;
        };
        if (performUpdates) performUpdates(*view, changeset, setSections);
        ui::CATransaction::commit();
    }
};

}  // namespace zova
