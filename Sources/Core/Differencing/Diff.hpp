#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Differencing/DiffResult.hpp"
#include "Core/Differencing/Differentiable.hpp"
#include "Core/Differencing/OccurrenceTable.hpp"

namespace differencing {

namespace detail {

// Calls `onMatch(targetPosition, sourcePosition)` for every target element that has a partner
// in the source: the k-th target occurrence of an identifier is paired with its k-th source
// occurrence; surplus occurrences stay unmatched. Each identifier is read once; identifiers
// that an element stores are read in place, computed ones are kept in one array.
template <Differentiable E, class SourceAt, class TargetAt, class OnMatch>
void matchByIdentifier(std::size_t sourceCount, SourceAt&& sourceAt, std::size_t targetCount, TargetAt&& targetAt,
                       OnMatch&& onMatch) {
    using Identifier = DifferenceIdentifier<E>;
    constexpr bool identifierIsStored = std::is_reference_v<decltype(differenceIdentifierOf(std::declval<const E&>()))>;

    const auto matchTargets = [&](auto& table) {
        for (std::size_t position = 0; position < targetCount; ++position) {
            decltype(auto) identifier = differenceIdentifierOf(targetAt(position));
            const std::ptrdiff_t source = table.take(identifier, table.hashOf(identifier));
            if (source >= 0) onMatch(static_cast<std::ptrdiff_t>(position), source);
        }
    };

    if constexpr (identifierIsStored) {
        auto identifierAt = [&](std::ptrdiff_t position) -> const Identifier& {
            return differenceIdentifierOf(sourceAt(static_cast<std::size_t>(position)));
        };
        OccurrenceTable<Identifier, decltype(identifierAt)> table(sourceCount, identifierAt);
        matchTargets(table);
    } else {
        std::vector<Identifier> identifiers;
        identifiers.reserve(sourceCount);
        for (std::size_t position = 0; position < sourceCount; ++position)
            identifiers.push_back(differenceIdentifierOf(sourceAt(position)));
        auto identifierAt = [&](std::ptrdiff_t position) -> const Identifier& {
            return identifiers[static_cast<std::size_t>(position)];
        };
        OccurrenceTable<Identifier, decltype(identifierAt)> table(sourceCount, identifierAt);
        matchTargets(table);
    }
}

}  // namespace detail

// Which source positions are deleted, which target positions inserted, which matched values
// changed content and which moved, in linear time: elements are matched by identifier through
// a hash table over the source (repeated identifiers pair up in order of appearance), and moves
// are found with one pointer that walks the source forward, waiting for the next source element
// not yet consumed; a matched element standing exactly there has not moved.
//
// `mapIndex` turns every position entering the result into the caller's index type.
// `useTargetIndexForUpdated` makes `updated` carry target positions instead of source ones.
// When given, `updatedElements` receives one element per source position (the target version
// where matched, the source element where deleted) and `notDeletedElements` the target
// versions of the surviving elements, in source order.
template <Differentiable E, class MapIndex>
auto diff(std::span<const E> source, std::span<const E> target, bool useTargetIndexForUpdated, MapIndex&& mapIndex,
          std::vector<E>* updatedElements = nullptr, std::vector<E>* notDeletedElements = nullptr)
    -> DiffResult<std::invoke_result_t<MapIndex&, std::ptrdiff_t>> {
    using Index = std::invoke_result_t<MapIndex&, std::ptrdiff_t>;
    DiffResult<Index> result;
    result.sourceTraces.resize(source.size());
    result.targetReferences.resize(target.size());
    auto& traces = result.sourceTraces;
    auto& references = result.targetReferences;

    std::size_t matchedCount = 0;
    detail::matchByIdentifier<E>(
        source.size(), [&](std::size_t position) -> const E& { return source[position]; }, target.size(),
        [&](std::size_t position) -> const E& { return target[position]; },
        [&](std::ptrdiff_t targetPosition, std::ptrdiff_t sourcePosition) {
            references[static_cast<std::size_t>(targetPosition)] = sourcePosition;
            traces[static_cast<std::size_t>(sourcePosition)].reference = targetPosition;
            ++matchedCount;
        });

    // Deletions.
    result.deleted.reserve(source.size() - matchedCount);
    if (updatedElements) updatedElements->reserve(updatedElements->size() + source.size());
    if (notDeletedElements) notDeletedElements->reserve(notDeletedElements->size() + matchedCount);
    std::ptrdiff_t deleteCount = 0;
    for (std::size_t position = 0; position < source.size(); ++position) {
        Trace<std::ptrdiff_t>& trace = traces[position];
        trace.deleteOffset = deleteCount;
        if (trace.reference) {
            const E& targetElement = target[static_cast<std::size_t>(*trace.reference)];
            if (updatedElements) updatedElements->push_back(targetElement);
            if (notDeletedElements) notDeletedElements->push_back(targetElement);
        } else {
            result.deleted.push_back(mapIndex(static_cast<std::ptrdiff_t>(position)));
            trace.isTracked = true;
            ++deleteCount;
            if (updatedElements) updatedElements->push_back(source[position]);
        }
    }

    // Insertions, updates and moves.
    result.inserted.reserve(target.size() - matchedCount);
    std::optional<std::size_t> untracked = 0;
    for (std::size_t position = 0; position < target.size(); ++position) {
        if (untracked) {
            while (*untracked < source.size() && traces[*untracked].isTracked) ++*untracked;
            if (*untracked == source.size()) untracked.reset();
        }
        const std::ptrdiff_t targetPosition = static_cast<std::ptrdiff_t>(position);
        if (const auto& reference = references[position]) {
            const std::size_t sourcePosition = static_cast<std::size_t>(*reference);
            Trace<std::ptrdiff_t>& trace = traces[sourcePosition];
            trace.isTracked = true;
            if (!contentEquals(target[position], source[sourcePosition]))
                result.updated.push_back(mapIndex(useTargetIndexForUpdated ? targetPosition : *reference));
            if (!untracked || *untracked != sourcePosition)
                result.moved.push_back(Move<Index>{mapIndex(*reference - trace.deleteOffset), mapIndex(targetPosition)});
        } else {
            result.inserted.push_back(mapIndex(targetPosition));
        }
    }
    return result;
}

// The same over whole vectors.
template <Differentiable E, class MapIndex>
auto diff(const std::vector<E>& source, const std::vector<E>& target, bool useTargetIndexForUpdated,
          MapIndex&& mapIndex, std::vector<E>* updatedElements = nullptr, std::vector<E>* notDeletedElements = nullptr) {
    return diff(std::span<const E>(source), std::span<const E>(target), useTargetIndexForUpdated,
                std::forward<MapIndex>(mapIndex), updatedElements, notDeletedElements);
}

}  // namespace differencing
