#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/DiffableDataSources/Internal/DiffableDataSourceCore.hpp"
#include "Core/DiffableDataSources/Internal/IndexPathDescription.hpp"
#include "Core/DiffableDataSources/UIKit/UITableViewReload.hpp"
#include "Core/Differencing/TextualDescription.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/IndexPath.hpp"
#include "ui/UITableView.hpp"
#include "ui/UITableViewCell.hpp"
#include "ui/UITableViewDataSource.hpp"

namespace zova {

namespace detail {

// A table view as the platform describes it in messages.
inline std::string tableViewDescription(const ui::UITableView& view) {
    const auto frame = view.frame();
    char text[160];
    std::snprintf(text, sizeof text, "<UITableView: %p; frame = (%g %g; %g %g)>",
                  static_cast<const void*>(&view), frame.origin.x, frame.origin.y, frame.size.width,
                  frame.size.height);
    return text;
}

}  // namespace detail

// The data source a screen installs on a table view to drive it by snapshots: it gives a cell
// provider once, then applies snapshots. An apply plays its staged changeset onto the table
// (see `reload`): in one batch update when the stages' positions agree, otherwise one batch
// update per stage, in order; a table outside any window gets one reload of the last data. The
// table's questions are answered from what it shows (the core's sections).
// Rows are never editable or movable through it, and it gives headers and footers no titles.
//
// `make` installs it as the table's data source at once (the table then sees no sections
// until the first apply); the table holds it weakly, so its owner keeps it.
template <differencing::Hashable SectionID, differencing::Hashable ItemID>
class TableViewDiffableDataSource
    : public ui::UITableViewDataSource,
      public std::enable_shared_from_this<TableViewDiffableDataSource<SectionID, ItemID>> {
public:
    using Core = DiffableDataSourceCore<SectionID, ItemID>;
    using Snapshot = typename Core::Snapshot;
    using CellProvider = std::function<std::shared_ptr<ui::UITableViewCell>(
        ui::UITableView& tableView, const foundation::IndexPath& indexPath, const ItemID& item)>;

    struct Passkey {
        explicit Passkey() = default;
    };
    TableViewDiffableDataSource(Passkey, const std::shared_ptr<ui::UITableView>& tableView,
                                CellProvider cellProvider)
        : tableView_(tableView), cellProvider_(std::move(cellProvider)), core_(Core::make()) {}

    static std::shared_ptr<TableViewDiffableDataSource> make(
        const std::shared_ptr<ui::UITableView>& tableView, CellProvider cellProvider) {
        auto source =
            std::make_shared<TableViewDiffableDataSource>(Passkey{}, tableView, std::move(cellProvider));
        if (tableView) tableView->setDataSource(source);
        return source;
    }

    // Used for every kind of row and section operation; settable at any time (an update in
    // progress reads it as it issues each operation).
    ui::UITableView::RowAnimation defaultRowAnimation = ui::UITableView::RowAnimation::automatic;

    // From any thread (the work runs on the main thread, in the order asked for). With the
    // table gone only the shown sections change and `completion` is not called.
    void apply(Snapshot snapshot, bool animatingDifferences = true,
               std::function<void()> completion = nullptr) {
        core_->template apply<ui::UITableView>(
            std::move(snapshot), tableView_.lock(), animatingDifferences,
            [weakSelf = this->weak_from_this()](ui::UITableView& view,
                                                const typename Core::Changeset& changeset,
                                                const typename Core::SetSections& setSections) {
                const TableRowAnimationProvider animation = [weakSelf] {
                    const auto self = weakSelf.lock();
                    return self ? self->defaultRowAnimation : ui::UITableView::RowAnimation::automatic;
                };
                reload<typename Core::Sections>(view, changeset, animation, nullptr, setSections);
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

    // UITableViewDataSource
    std::ptrdiff_t numberOfSections(ui::UITableView& /*tableView*/) override {
        return core_->numberOfSections();
    }
    std::ptrdiff_t numberOfRowsInSection(ui::UITableView& /*tableView*/, std::ptrdiff_t section) override {
        return core_->numberOfItems(section);
    }
    std::optional<std::string> titleForHeaderInSection(ui::UITableView& /*tableView*/,
                                                       std::ptrdiff_t /*section*/) override {
        return std::nullopt;
    }
    std::optional<std::string> titleForFooterInSection(ui::UITableView& /*tableView*/,
                                                       std::ptrdiff_t /*section*/) override {
        return std::nullopt;
    }
    std::shared_ptr<ui::UITableViewCell> cellForRowAt(ui::UITableView& tableView,
                                                      const foundation::IndexPath& indexPath) override {
        const ItemID item = core_->unsafeItemIdentifier(indexPath);
        auto cell = cellProvider_ ? cellProvider_(tableView, indexPath, item) : nullptr;
        if (!cell) {
            foundation::fatalError(
                "[Velmora] UITableView dataSource returned a nil cell for row at index path: " +
                indexPathDescription(indexPath) + ", tableView: " + detail::tableViewDescription(tableView) +
                ", itemIdentifier: " + differencing::textualDescription(item));
        }
        return cell;
    }
    bool canEditRowAt(ui::UITableView& /*tableView*/, const foundation::IndexPath& /*indexPath*/) override {
        return false;
    }
    bool canMoveRowAt(ui::UITableView& /*tableView*/, const foundation::IndexPath& /*indexPath*/) override {
        return false;
    }
    void commitEditingStyle(ui::UITableView& /*tableView*/, ui::UITableViewCellEditingStyle /*style*/,
                            const foundation::IndexPath& /*indexPath*/) override {}
    void moveRowAt(ui::UITableView& /*tableView*/, const foundation::IndexPath& /*source*/,
                   const foundation::IndexPath& /*destination*/) override {}
    std::ptrdiff_t sectionForSectionIndexTitle(ui::UITableView& /*tableView*/, const std::string& /*title*/,
                                               std::ptrdiff_t index) override {
        return index;
    }

    // What the table shows now (for tests and lookups).
    const Core& core() const { return *core_; }

private:
    std::weak_ptr<ui::UITableView> tableView_;
    CellProvider cellProvider_;
    std::shared_ptr<Core> core_;
};

}  // namespace zova
