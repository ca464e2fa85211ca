#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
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

// True when a type is its own identifier and compares content with `==`: then two elements
// matched by identifier are equal, and their content need not be compared again.
template <class E>
inline constexpr bool contentFollowsIdentity =
    !DeclaresIdentifierFunction<E> && !DeclaresIdentifierField<E> && !DeclaresContentEquality<E> &&
    !IsOptional<E>::value;

// Runs `work` with the narrowest position type that holds every position of both lists, so
// the working arrays take half the memory for lists below two billion elements.
template <class Work>
decltype(auto) withPositionType(std::size_t sourceCount, std::size_t targetCount, Work&& work) {
    constexpr auto narrowLimit = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 2);
    if (sourceCount < narrowLimit && targetCount < narrowLimit) return work(std::int32_t{});
    return work(std::int64_t{});
}

// Calls `onMatch(targetPosition, sourcePosition)`, in target order, for every target element
// that has a partner in the source: the k-th target occurrence of an identifier is paired with
// its k-th source occurrence; surplus occurrences stay unmatched. Identifiers that an element
// stores are read in place; computed ones are read once and kept in one array.
template <Differentiable E, class Position, class SourceAt, class TargetAt, class OnMatch>
void matchByIdentifier(std::size_t sourceCount, SourceAt&& sourceAt, std::size_t targetCount,
                       TargetAt&& targetAt, OnMatch&& onMatch) {
    using Identifier = DifferenceIdentifier<E>;
    constexpr bool identifierIsStored =
        std::is_reference_v<decltype(differenceIdentifierOf(std::declval<const E&>()))>;
    constexpr std::size_t distance = kPrefetchDistance;
    constexpr std::size_t window = 64;
    if (sourceCount == 0 || targetCount == 0) return;

    if constexpr (identifierIsStored) {
        auto identifierAt = [&](std::ptrdiff_t position) -> const Identifier& {
            return differenceIdentifierOf(sourceAt(static_cast<std::size_t>(position)));
        };
        const auto targetIdentifier = [&](std::size_t position) -> const Identifier& {
            return differenceIdentifierOf(targetAt(position));
        };
        OccurrenceTable<Identifier, decltype(identifierAt), Position> table(sourceCount, identifierAt);
        // Each lookup works on one element while later ones are prefetched in stages: the
        // characters of a target identifier, then its slot (once hashed), then the source
        // identifier the slot holds, then that identifier's characters. So the lookup itself
        // rarely waits for memory, even when the target is a shuffle of the source.
        HashRing hashes;
        for (std::size_t step = 0; step < 2 * distance && step < targetCount; ++step) {
            hashes[step] = table.hashOf(targetIdentifier(step));
            table.prefetch(hashes[step]);
        }
        // Prefetching the source identifier a slot holds pays off only when the matches jump
        // around the source; when they mostly follow it, the hardware prefetcher already has
        // those lines, so it is switched on and off by how the last window of matches went.
        bool prefetchCandidates = true;
        std::ptrdiff_t previousSource = -2;
        std::size_t followingInWindow = 0;
        for (std::size_t position = 0; position < targetCount; ++position) {
            if (position + 3 * distance < targetCount)
                prefetchIdentifier(targetIdentifier(position + 3 * distance));
            if (position + 2 * distance < targetCount) {
                hashes[position + 2 * distance] = table.hashOf(targetIdentifier(position + 2 * distance));
                table.prefetch(hashes[position + 2 * distance]);
            }
            if (prefetchCandidates) {
                if (position + distance + distance / 4 < targetCount) {
                    const std::ptrdiff_t candidate =
                        table.peekFirstSlot(hashes[position + distance + distance / 4]);
                    if (candidate >= 0) __builtin_prefetch(&identifierAt(candidate));
                }
                if (position + distance / 2 < targetCount) {
                    const std::ptrdiff_t candidate = table.peekFirstSlot(hashes[position + distance / 2]);
                    if (candidate >= 0) prefetchIdentifier(identifierAt(candidate));
                }
            }
            const std::ptrdiff_t source = table.take(targetIdentifier(position), hashes[position]);
            if (source >= 0) {
                followingInWindow += source == previousSource + 1 ? 1 : 0;
                previousSource = source;
                onMatch(static_cast<Position>(position), static_cast<Position>(source));
            }
            if ((position + 1) % window == 0) {
                prefetchCandidates = followingInWindow < window / 2;
                followingInWindow = 0;
            }
        }
    } else {
        std::vector<Identifier> identifiers;
        identifiers.reserve(sourceCount);
        for (std::size_t position = 0; position < sourceCount; ++position)
            identifiers.push_back(differenceIdentifierOf(sourceAt(position)));
        auto identifierAt = [&](std::ptrdiff_t position) -> const Identifier& {
            return identifiers[static_cast<std::size_t>(position)];
        };
        OccurrenceTable<Identifier, decltype(identifierAt), Position> table(sourceCount, identifierAt);
        for (std::size_t position = 0; position < targetCount; ++position) {
            const Identifier identifier = differenceIdentifierOf(targetAt(position));
            const std::ptrdiff_t source = table.take(identifier, table.hashOf(identifier));
            if (source >= 0) onMatch(static_cast<Position>(position), static_cast<Position>(source));
        }
    }
}

// The element diff's lists, with the source-to-target matching that the stage data and the
// traces are built from.
template <class Position, class Index>
struct FlatDifference {
    DiffResult<Index> result;
    std::vector<Position> sourceToTarget;  // the matched target position, or -1 when deleted
};

// The element diff over flat arrays of positions (see `diff`).
template <class Position, Differentiable E, class MapIndex,
          class Index = std::invoke_result_t<MapIndex&, std::ptrdiff_t>>
FlatDifference<Position, Index> differenceOf(std::span<const E> source, std::span<const E> target,
                                             bool useTargetIndexForUpdated, MapIndex& mapIndex) {
    const std::size_t sourceCount = source.size();
    const std::size_t targetCount = target.size();
    FlatDifference<Position, Index> difference;
    DiffResult<Index>& result = difference.result;
    std::vector<Position>& sourceToTarget = difference.sourceToTarget;
    sourceToTarget.assign(sourceCount, -1);
    std::vector<Position> targetToSource(targetCount, -1);
    std::size_t matchedCount = 0;
    matchByIdentifier<E, Position>(
        sourceCount, [&](std::size_t position) -> const E& { return source[position]; }, targetCount,
        [&](std::size_t position) -> const E& { return target[position]; },
        [&](Position targetPosition, Position sourcePosition) {
            targetToSource[static_cast<std::size_t>(targetPosition)] = sourcePosition;
            sourceToTarget[static_cast<std::size_t>(sourcePosition)] = targetPosition;
            ++matchedCount;
        });

    // Deletions. A matched element's position after all deletions is the source of its move,
    // kept by target position for the next pass.
    std::vector<Position> sourceAfterDeletions(targetCount);
    std::vector<std::uint8_t> tracked(sourceCount, 0);
    result.deleted.reserve(sourceCount - matchedCount);
    Position deleteCount = 0;
    for (std::size_t position = 0; position < sourceCount; ++position) {
        const Position matched = sourceToTarget[position];
        if (matched >= 0) {
            sourceAfterDeletions[static_cast<std::size_t>(matched)] =
                static_cast<Position>(position) - deleteCount;
        } else {
            result.deleted.push_back(mapIndex(static_cast<std::ptrdiff_t>(position)));
            tracked[position] = 1;
            ++deleteCount;
        }
    }

    // Insertions, updates and moves. The untracked pointer waits at the first source element
    // not yet consumed; a matched element standing exactly there has not moved. It only moves
    // forward, and once past the end it stays there. Reserving for the worst case costs
    // nothing for the part never written.
    result.inserted.reserve(targetCount - matchedCount);
    result.moved.reserve(matchedCount);
    std::size_t untracked = 0;
    for (std::size_t position = 0; position < targetCount; ++position) {
        while (untracked < sourceCount && tracked[untracked]) ++untracked;
        const auto targetPosition = static_cast<std::ptrdiff_t>(position);
        const Position matched = targetToSource[position];
        if (matched < 0) {
            result.inserted.push_back(mapIndex(targetPosition));
            continue;
        }
        const auto sourcePosition = static_cast<std::size_t>(matched);
        tracked[sourcePosition] = 1;
        if constexpr (!contentFollowsIdentity<E>) {
            if (!contentEquals(target[position], source[sourcePosition])) {
                result.updated.push_back(mapIndex(
                    useTargetIndexForUpdated ? targetPosition : static_cast<std::ptrdiff_t>(matched)));
            }
        }
        if (untracked != sourcePosition) {
            result.moved.push_back(
                Move<Index>{mapIndex(static_cast<std::ptrdiff_t>(sourceAfterDeletions[position])),
                            mapIndex(targetPosition)});
        }
    }
    return difference;
}

enum class DeletedElements { keep, drop };

// The source order with each matched element replaced by its target version; deleted elements
// stay in place or are left out. `count` is the resulting size.
template <class Position, class E>
std::vector<E> sourceOrderElements(std::span<const E> source, std::span<const E> target,
                                   const std::vector<Position>& sourceToTarget, DeletedElements deleted,
                                   std::size_t count) {
    std::vector<E> elements;
    elements.reserve(count);
    for (std::size_t position = 0; position < source.size(); ++position) {
        if (position + kPrefetchDistance < source.size() && sourceToTarget[position + kPrefetchDistance] >= 0)
            __builtin_prefetch(
                &target[static_cast<std::size_t>(sourceToTarget[position + kPrefetchDistance])]);
        const Position matched = sourceToTarget[position];
        if (matched >= 0) {
            elements.push_back(target[static_cast<std::size_t>(matched)]);
        } else if (deleted == DeletedElements::keep) {
            elements.push_back(source[position]);
        }
    }
    return elements;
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
auto diff(std::span<const E> source, std::span<const E> target, bool useTargetIndexForUpdated,
          MapIndex&& mapIndex, std::vector<E>* updatedElements = nullptr,
          std::vector<E>* notDeletedElements = nullptr)
    -> DiffResult<std::invoke_result_t<MapIndex&, std::ptrdiff_t>> {
    return detail::withPositionType(source.size(), target.size(), [&]<class Position>(Position) {
        auto difference = detail::differenceOf<Position>(source, target, useTargetIndexForUpdated, mapIndex);
        const auto& sourceToTarget = difference.sourceToTarget;
        const std::size_t survivors = source.size() - difference.result.deleted.size();
        if (updatedElements) {
            auto elements = detail::sourceOrderElements(source, target, sourceToTarget,
                                                        detail::DeletedElements::keep, source.size());
            updatedElements->insert(updatedElements->end(), elements.begin(), elements.end());
        }
        if (notDeletedElements) {
            auto elements = detail::sourceOrderElements(source, target, sourceToTarget,
                                                        detail::DeletedElements::drop, survivors);
            notDeletedElements->insert(notDeletedElements->end(), elements.begin(), elements.end());
        }
        // Every element ends tracked: deleted, or consumed by the pass over the target.
        auto& result = difference.result;
        result.sourceTraces.resize(source.size());
        result.targetReferences.resize(target.size());
        std::ptrdiff_t deletedBefore = 0;
        for (std::size_t position = 0; position < source.size(); ++position) {
            Trace<std::ptrdiff_t>& trace = result.sourceTraces[position];
            trace.deleteOffset = deletedBefore;
            trace.isTracked = true;
            if (sourceToTarget[position] >= 0) {
                trace.reference = sourceToTarget[position];
                result.targetReferences[static_cast<std::size_t>(sourceToTarget[position])] =
                    static_cast<std::ptrdiff_t>(position);
            } else {
                ++deletedBefore;
            }
        }
        return std::move(result);
    });
}

// The same over whole vectors.
template <Differentiable E, class MapIndex>
auto diff(const std::vector<E>& source, const std::vector<E>& target, bool useTargetIndexForUpdated,
          MapIndex&& mapIndex, std::vector<E>* updatedElements = nullptr,
          std::vector<E>* notDeletedElements = nullptr) {
    return diff(std::span<const E>(source), std::span<const E>(target), useTargetIndexForUpdated,
                std::forward<MapIndex>(mapIndex), updatedElements, notDeletedElements);
}

}  // namespace differencing
