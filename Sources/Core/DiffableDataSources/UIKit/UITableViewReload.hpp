#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Core/Differencing/Changeset.hpp"
#include "Core/Differencing/ElementPath.hpp"
#include "Core/Differencing/StagedChangeset.hpp"
#include "foundation/IndexPath.hpp"
#include "ui/UITableView.hpp"

namespace zova {

// How a table-view operation animates, read each time an operation is issued (so a change
// made while the update runs is seen).
using TableRowAnimationProvider = std::function<ui::UITableView::RowAnimation()>;

namespace detail {

inline std::vector<foundation::IndexPath> tableIndexPaths(
    const std::vector<differencing::ElementPath>& paths) {
    std::vector<foundation::IndexPath> indexPaths;
    indexPaths.reserve(paths.size());
    for (const auto& path : paths) indexPaths.emplace_back(path.element, path.section);
    return indexPaths;
}

// Whether the stages can share one batch update. A batch reads deletes, reloads and move
// sources against the rows before it and inserts and move targets against the rows after it,
// while a stage's positions are those just before and after that stage. They agree only when
// no earlier stage moved what a stage addresses by its old place, and no later stage moves
// what it addresses by its new place.
template <class Data>
bool stagesShareOneBatch(const differencing::StagedChangeset<Data>& stagedChangeset) {
    const auto& stages = stagedChangeset.changesets;
    const auto movesSections = [](const differencing::Changeset<Data>& stage) {
        return !stage.sectionDeleted.empty() || !stage.sectionInserted.empty() || !stage.sectionMoved.empty();
    };
    const auto movesElements = [&](const differencing::Changeset<Data>& stage) {
        return movesSections(stage) || !stage.elementDeleted.empty() || !stage.elementInserted.empty() ||
               !stage.elementMoved.empty();
    };
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const auto& stage = stages[index];
        const bool sectionsByOldPlace =
            !stage.sectionDeleted.empty() || !stage.sectionUpdated.empty() || !stage.sectionMoved.empty();
        const bool elementsByOldPlace =
            !stage.elementDeleted.empty() || !stage.elementUpdated.empty() || !stage.elementMoved.empty();
        const bool sectionsByNewPlace = !stage.sectionInserted.empty() || !stage.sectionMoved.empty();
        const bool elementsByNewPlace = !stage.elementInserted.empty() || !stage.elementMoved.empty();
        for (std::size_t other = 0; other < stages.size(); ++other) {
            if (other == index) continue;
            const bool earlier = other < index;
            if (earlier && sectionsByOldPlace && movesSections(stages[other])) return false;
            if (earlier && elementsByOldPlace && movesElements(stages[other])) return false;
            if (!earlier && sectionsByNewPlace && movesSections(stages[other])) return false;
            if (!earlier && elementsByNewPlace && movesElements(stages[other])) return false;
        }
    }
    return true;
}

}  // namespace detail

// Plays a staged changeset onto a table view: every stage lands, in order, in one single batch
// update, each stage's data going to `setData` (after which the table's data source must
// answer from it) before its section and row operations. Stages whose positions a shared
// batch would misread (see stagesShareOneBatch) get a batch update each, in order. A table
// outside any window is not animated: it gets the last stage's data and one reload.
// `interrupt`, when given, may ask per stage to give up animating; the table is then reloaded
// with the last data.
template <class Data>
void reload(ui::UITableView& tableView, const differencing::StagedChangeset<Data>& stagedChangeset,
            const TableRowAnimationProvider& deleteSectionsAnimation,
            const TableRowAnimationProvider& insertSectionsAnimation,
            const TableRowAnimationProvider& reloadSectionsAnimation,
            const TableRowAnimationProvider& deleteRowsAnimation,
            const TableRowAnimationProvider& insertRowsAnimation,
            const TableRowAnimationProvider& reloadRowsAnimation,
            const std::function<bool(const differencing::Changeset<Data>&)>& interrupt,
            const std::function<void(const Data&)>& setData) {
    const auto& stages = stagedChangeset.changesets;
    const auto reloadWithLastData = [&] {
        setData(stages.back().data);
        tableView.reloadData();
    };
    if (!tableView.window() && !stages.empty()) {
        reloadWithLastData();
        return;
    }
    if (interrupt) {
        for (const auto& stage : stages) {
            if (interrupt(stage)) {
                reloadWithLastData();
                return;
            }
        }
    }
    const auto play = [&](const differencing::Changeset<Data>& stage) {
        setData(stage.data);
        if (!stage.sectionDeleted.empty())
            tableView.deleteSections(stage.sectionDeleted, deleteSectionsAnimation());
        if (!stage.sectionInserted.empty())
            tableView.insertSections(stage.sectionInserted, insertSectionsAnimation());
        if (!stage.sectionUpdated.empty())
            tableView.reloadSections(stage.sectionUpdated, reloadSectionsAnimation());
        for (const auto& move : stage.sectionMoved) tableView.moveSection(move.source, move.target);
        if (!stage.elementDeleted.empty())
            tableView.deleteRows(detail::tableIndexPaths(stage.elementDeleted), deleteRowsAnimation());
        if (!stage.elementInserted.empty())
            tableView.insertRows(detail::tableIndexPaths(stage.elementInserted), insertRowsAnimation());
        if (!stage.elementUpdated.empty())
            tableView.reloadRows(detail::tableIndexPaths(stage.elementUpdated), reloadRowsAnimation());
        for (const auto& move : stage.elementMoved)
            tableView.moveRow({move.source.element, move.source.section},
                              {move.target.element, move.target.section});
    };
    if (detail::stagesShareOneBatch(stagedChangeset)) {
        tableView.performBatchUpdates([&] {
            for (const auto& stage : stages) play(stage);
        });
    } else {
        for (const auto& stage : stages) tableView.performBatchUpdates([&] { play(stage); });
    }
}

// The same with one animation for all six kinds of operation.
template <class Data>
void reload(ui::UITableView& tableView, const differencing::StagedChangeset<Data>& stagedChangeset,
            const TableRowAnimationProvider& animation,
            const std::function<bool(const differencing::Changeset<Data>&)>& interrupt,
            const std::function<void(const Data&)>& setData) {
    reload(tableView, stagedChangeset, animation, animation, animation, animation, animation, animation,
           interrupt, setData);
}

}  // namespace zova
