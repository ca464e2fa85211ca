#pragma once

#include <functional>
#include <vector>

#include "Core/Differencing/Changeset.hpp"
#include "Core/Differencing/ElementPath.hpp"
#include "Core/Differencing/StagedChangeset.hpp"
#include "foundation/IndexPath.hpp"
#include "ui/UICollectionView.hpp"

namespace zova {

namespace detail {

inline std::vector<foundation::IndexPath> indexPaths(const std::vector<differencing::ElementPath>& paths) {
    std::vector<foundation::IndexPath> result;
    result.reserve(paths.size());
    for (const auto& path : paths)
        result.push_back(foundation::IndexPath::forItem(path.element, path.section));
    return result;
}

}  // namespace detail

// Plays a staged changeset onto a collection view: each stage's data goes to `setData` (after
// which the view's data source must answer from it) and its operations to the view, one batch
// update per stage. A view outside any window is not animated: it gets the last stage's data
// and one reload. A changeset that deletes sections in one stage and inserts sections in
// another is played as reloads, stage by stage, without animation. `interrupt`, when given,
// may ask per stage to give up animating; the view is then reloaded with the last data.
template <class Data>
void reload(ui::UICollectionView& collectionView, const differencing::StagedChangeset<Data>& stagedChangeset,
            const std::function<bool(const differencing::Changeset<Data>&)>& interrupt,
            const std::function<void(const Data&)>& setData) {
    const auto& stages = stagedChangeset.changesets;
    if (!collectionView.window()) {
        if (!stages.empty()) {
            setData(stages.back().data);
            collectionView.reloadData();
        }
        return;
    }
    for (const auto& stage : stages) {
        if (interrupt && interrupt(stage)) {
            setData(stages.back().data);
            collectionView.reloadData();
            return;
        }
    }
    bool deletesSections = false;
    bool insertsSections = false;
    for (const auto& stage : stages) {
        deletesSections = deletesSections || !stage.sectionDeleted.empty();
        insertsSections = insertsSections || !stage.sectionInserted.empty();
    }
    if (deletesSections && insertsSections) {
        for (const auto& stage : stages) {
            setData(stage.data);
            collectionView.reloadData();
        }
        return;
    }
    for (const auto& stage : stages) {
        collectionView.performBatchUpdates([&] {
            setData(stage.data);
            if (!stage.sectionDeleted.empty()) collectionView.deleteSections(stage.sectionDeleted);
            if (!stage.sectionInserted.empty()) collectionView.insertSections(stage.sectionInserted);
            if (!stage.sectionUpdated.empty()) collectionView.reloadSections(stage.sectionUpdated);
            for (const auto& move : stage.sectionMoved) collectionView.moveSection(move.source, move.target);
            if (!stage.elementDeleted.empty())
                collectionView.deleteItems(detail::indexPaths(stage.elementDeleted));
            if (!stage.elementInserted.empty())
                collectionView.insertItems(detail::indexPaths(stage.elementInserted));
            if (!stage.elementUpdated.empty())
                collectionView.reloadItems(detail::indexPaths(stage.elementUpdated));
            for (const auto& move : stage.elementMoved)
                collectionView.moveItem(
                    foundation::IndexPath::forItem(move.source.element, move.source.section),
                    foundation::IndexPath::forItem(move.target.element, move.target.section));
        });
    }
}

}  // namespace zova
