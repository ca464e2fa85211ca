/*
 * Splits the difference between two flat collections into at most three stages, in the order
 * updates, deletions, insertions together with moves. Each stage carries the data as it stands
 * once that stage is applied, and the last one carries the target itself. When one side is empty a
 * single stage is enough and no diff is run; when nothing differs the result has no stage.
 */
#pragma once

// Builds the stages between two flat collections (included by StagedChangeset.hpp).

#include <cstddef>
#include <span>
#include <vector>

#include "Core/Differencing/ContiguousView.hpp"
#include "Core/Differencing/Diff.hpp"
#include "Core/Differencing/StagedChangeset.hpp"

namespace differencing::detail {

template <class Data>
StagedChangeset<Data> stagedChangesetForElements(const Data& sourceData, const Data& targetData,
                                                 std::ptrdiff_t section) {
    using Element = std::ranges::range_value_t<Data>;
    const ContiguousView<Data> sourceView(sourceData);
    const ContiguousView<Data> targetView(targetData);
    const std::span<const Element> source = sourceView.span();
    const std::span<const Element> target = targetView.span();
    // Paths for a whole side: a count of 2 in section 1 gives elements 0 and 1, both with section
    // 1.
    const auto allPaths = [section](std::size_t count) {
        std::vector<ElementPath> paths;
        paths.reserve(count);
        for (std::size_t element = 0; element < count; ++element)
            paths.push_back(ElementPath{static_cast<std::ptrdiff_t>(element), section});
        return paths;
    };

    StagedChangeset<Data> result;
    if (source.empty() && target.empty()) return result;
    if (target.empty()) {
        result.append(Changeset<Data>{.data = targetData, .elementDeleted = allPaths(source.size())});
        return result;
    }
    if (source.empty()) {
        result.append(Changeset<Data>{.data = targetData, .elementInserted = allPaths(target.size())});
        return result;
    }

    withPositionType(source.size(), target.size(), [&]<class Position>(Position) {
        auto pathInSection = [section](std::ptrdiff_t element) { return ElementPath{element, section}; };
        // Updates are reported by source index because their stage comes first, while the elements
        // still stand in source order.
        auto difference =
            differenceOf<Position>(source, target, /*useTargetIndexForUpdated=*/false, pathInSection);
        DiffResult<ElementPath>& found = difference.result;
        // Read before the vectors are moved into stages below; a moved-from vector could no longer
        // tell whether a later stage follows.
        const bool hasUpdates = !found.updated.empty();
        const bool hasDeletions = !found.deleted.empty();
        const bool hasInsertionsOrMoves = !found.inserted.empty() || !found.moved.empty();
        // The last stage's data is the target; an earlier stage's data is built only when it is
        // not the last one.
        if (hasUpdates) {
            Changeset<Data> stage{.elementUpdated = std::move(found.updated)};
            if (hasDeletions || hasInsertionsOrMoves)
                stage.data = Data(sourceOrderElements(source, target, difference.sourceToTarget,
                                                      DeletedElements::keep, source.size()));
            result.append(std::move(stage));
        }
        if (hasDeletions) {
            Changeset<Data> stage{.elementDeleted = std::move(found.deleted)};
            if (hasInsertionsOrMoves) {
                // Counted from the stage, since `found.deleted` was moved into it: 5 source
                // elements with 2 deletions leave 3.
                const std::size_t survivors = source.size() - stage.elementDeleted.size();
                stage.data = Data(sourceOrderElements(source, target, difference.sourceToTarget,
                                                      DeletedElements::drop, survivors));
            }
            result.append(std::move(stage));
        }
        if (hasInsertionsOrMoves) {
            // This stage is last whenever it exists, so its data is left to the assignment after
            // the diff.
            result.append(Changeset<Data>{.elementInserted = std::move(found.inserted),
                                          .elementMoved = std::move(found.moved)});
        }
    });
    // Without any stage there is no last one to assign to.
    if (!result.empty()) result.changesets.back().data = targetData;
    return result;
}

}  // namespace differencing::detail
