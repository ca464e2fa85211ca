#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Core/Differencing/HashRing.hpp"
#include "Core/Differencing/IdentifierHash.hpp"

namespace differencing::detail {

// How far ahead the table loops prefetch: enough to cover a miss to memory, small enough for
// the prefetched lines to stay in the first-level cache.
inline constexpr std::size_t kPrefetchDistance = 16;

// Asks the cache for what hashing or comparing `identifier` reads: the characters of a string,
// the value itself otherwise.
template <class Identifier>
inline void prefetchIdentifier(const Identifier& identifier) {
    if constexpr (isText<Identifier>) {
        // Short strings may straddle two cache lines.
        __builtin_prefetch(identifier.data());
        if (!identifier.empty()) __builtin_prefetch(identifier.data() + identifier.size() - 1);
    } else {
        __builtin_prefetch(&identifier);
    }
}

// Where each identifier occurs in the source, handed out in order of appearance: the k-th
// `take` of an identifier yields its k-th source position, then nothing.
//
// An open-addressing table with linear probing. A slot holds 32 bits of the identifier's hash
// (computed once per element) and a cursor into a chain of the source positions that share the
// identifier, so identifiers are compared only when the stored hash bits agree, and nothing is
// allocated per element. `Position` is the narrowest integer that holds every position.
// Identifiers are not copied: `IdentifierAt(position)` reads them from wherever the caller
// keeps them.
template <class Identifier, class IdentifierAt, class Position>
class OccurrenceTable {
public:
    // Indexes the source positions [0, count); `count` must leave room for the cursor encoding
    // below (at most the largest `Position` minus 2).
    OccurrenceTable(std::size_t count, IdentifierAt identifierAt)
        : identifierAt_(std::move(identifierAt)), next_(count) {
        if (count == 0) return;
        // At most half full, so three lookups in four end at their first slot and the probe
        // loop's branches stay predictable.
        const std::size_t capacity = std::bit_ceil(2 * count);
        slots_.assign(capacity, Slot{0, kEmpty});
        mask_ = capacity - 1;
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));

        // Walking backwards leaves every chain in ascending order of position. Each step inserts
        // one element, hashes a later one and prefetches its slot, and prefetches the
        // characters of one later still.
        const auto positionAt = [count](std::size_t step) { return static_cast<Position>(count - 1 - step); };
        HashRing hashes;
        for (std::size_t step = 0; step < kPrefetchDistance && step < count; ++step) {
            hashes[step] = hashOf(identifierAt_(positionAt(step)));
            prefetch(hashes[step]);
        }
        for (std::size_t step = 0; step < count; ++step) {
            if (step + 2 * kPrefetchDistance < count)
                prefetchIdentifier(identifierAt_(positionAt(step + 2 * kPrefetchDistance)));
            if (step + kPrefetchDistance < count) {
                hashes[step + kPrefetchDistance] =
                    hashOf(identifierAt_(positionAt(step + kPrefetchDistance)));
                prefetch(hashes[step + kPrefetchDistance]);
            }
            insert(positionAt(step), hashes[step]);
        }
    }

    static std::size_t hashOf(const Identifier& identifier) {
        return IdentifierHash<Identifier>{}(identifier);
    }

    // Asks the cache for the slot where a lookup of `hash` starts.
    void prefetch(std::size_t hash) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[slotIndex(hash)]);
    }

    // The source position held by the first slot a lookup of `hash` reads, or -1: most lookups
    // compare its identifier, so prefetching it ahead of the lookup hides that miss.
    std::ptrdiff_t peekFirstSlot(std::size_t hash) const {
        if (slots_.empty()) return -1;
        const Position cursor = slots_[slotIndex(hash)].cursor;
        return cursor == kEmpty ? -1 : representative(cursor);
    }

    // The next unconsumed source position holding `identifier` (whose hash is `hash`), or -1.
    std::ptrdiff_t take(const Identifier& identifier, std::size_t hash) {
        if (slots_.empty()) return -1;
        const auto tag = static_cast<std::uint32_t>(hash);
        for (std::size_t index = slotIndex(hash);; index = (index + 1) & mask_) {
            Slot& slot = slots_[index];
            if (slot.cursor == kEmpty) return -1;
            if (slot.tag != tag ||
                !IdentifierEqual<Identifier>{}(identifierAt_(representative(slot.cursor)), identifier))
                continue;
            if (slot.cursor < 0) return -1;
            const Position taken = slot.cursor;
            const Position following = next_[static_cast<std::size_t>(taken)];
            slot.cursor = following >= 0 ? following : exhausted(taken);
            return taken;
        }
    }

private:
    // A slot's cursor: kEmpty for a free slot, a position >= 0 for the next one to hand out, or
    // an exhausted chain encoded below -1 (it keeps a position of the identifier, for comparing).
    static constexpr Position kEmpty = -1;
    static constexpr Position exhausted(Position position) { return static_cast<Position>(-position - 2); }
    static constexpr Position representative(Position cursor) {
        return cursor >= 0 ? cursor : static_cast<Position>(-cursor - 2);
    }

    struct Slot {
        std::uint32_t tag;
        Position cursor;
    };

    std::size_t slotIndex(std::size_t hash) const {
        // Fibonacci hashing spreads identity-like hashes (small integers) over the table.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9e3779b97f4a7c15ULL) >> shift_);
    }

    void insert(Position position, std::size_t hash) {
        const auto tag = static_cast<std::uint32_t>(hash);
        for (std::size_t index = slotIndex(hash);; index = (index + 1) & mask_) {
            Slot& slot = slots_[index];
            if (slot.cursor == kEmpty) {
                slot = Slot{tag, position};
                next_[static_cast<std::size_t>(position)] = -1;
                return;
            }
            if (slot.tag == tag &&
                IdentifierEqual<Identifier>{}(identifierAt_(slot.cursor), identifierAt_(position))) {
                next_[static_cast<std::size_t>(position)] = slot.cursor;
                slot.cursor = position;
                return;
            }
        }
    }

    IdentifierAt identifierAt_;
    std::vector<Slot> slots_;
    std::vector<Position> next_;  // the next source position with the same identifier, or -1
    std::size_t mask_ = 0;
    unsigned shift_ = 64;
};

}  // namespace differencing::detail
