#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace differencing::detail {

// Where each identifier occurs in the source, handed out in order of appearance: the k-th
// `take` of an identifier yields its k-th source position, then nothing.
//
// An open-addressing table with linear probing. A slot holds the identifier's hash (computed
// once per element) and a cursor into a chain of the source positions that share the
// identifier, so identifiers are compared only when two full hashes agree, and nothing is
// allocated per element. Identifiers are not copied: `IdentifierAt(position)` reads them from
// wherever the caller keeps them.
template <class Identifier, class IdentifierAt>
class OccurrenceTable {
public:
    // Indexes the source positions [0, count).
    OccurrenceTable(std::size_t count, IdentifierAt identifierAt)
        : identifierAt_(std::move(identifierAt)), next_(count) {
        if (count == 0) return;
        // At most ~70% full, so probes stay short even for absent identifiers.
        const std::size_t capacity = std::bit_ceil(count + count / 2 + 1);
        slots_.assign(capacity, Slot{0, kEmpty});
        mask_ = capacity - 1;
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
        // Walking backwards leaves every chain in ascending order of position.
        for (std::size_t position = count; position-- > 0;) insert(static_cast<std::ptrdiff_t>(position));
    }

    static std::size_t hashOf(const Identifier& identifier) { return std::hash<Identifier>{}(identifier); }

    // The next unconsumed source position holding `identifier` (whose hash is `hash`), or -1.
    std::ptrdiff_t take(const Identifier& identifier, std::size_t hash) {
        if (slots_.empty()) return -1;
        for (std::size_t index = slotIndex(hash);; index = (index + 1) & mask_) {
            Slot& slot = slots_[index];
            if (slot.cursor == kEmpty) return -1;
            if (slot.hash != hash) continue;
            const std::ptrdiff_t representative = slot.cursor >= 0 ? slot.cursor : exhaustedPosition(slot.cursor);
            if (!(identifierAt_(representative) == identifier)) continue;
            if (slot.cursor < 0) return -1;
            const std::ptrdiff_t taken = slot.cursor;
            const std::ptrdiff_t following = next_[static_cast<std::size_t>(taken)];
            slot.cursor = following >= 0 ? following : exhausted(taken);
            return taken;
        }
    }

private:
    // A slot's cursor: kEmpty for a free slot, a position >= 0 for the next one to hand out, or
    // an exhausted chain encoded below -1 (it keeps a position of the identifier, for comparing).
    static constexpr std::ptrdiff_t kEmpty = -1;
    static constexpr std::ptrdiff_t exhausted(std::ptrdiff_t position) { return -position - 2; }
    static constexpr std::ptrdiff_t exhaustedPosition(std::ptrdiff_t cursor) { return -cursor - 2; }

    struct Slot {
        std::size_t hash;
        std::ptrdiff_t cursor;
    };

    std::size_t slotIndex(std::size_t hash) const {
        // Fibonacci hashing spreads identity-like hashes (small integers) over the table.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9e3779b97f4a7c15ULL) >> shift_);
    }

    void insert(std::ptrdiff_t position) {
        const Identifier& identifier = identifierAt_(position);
        const std::size_t hash = hashOf(identifier);
        for (std::size_t index = slotIndex(hash);; index = (index + 1) & mask_) {
            Slot& slot = slots_[index];
            if (slot.cursor == kEmpty) {
                slot = Slot{hash, position};
                next_[static_cast<std::size_t>(position)] = -1;
                return;
            }
            if (slot.hash == hash && identifierAt_(slot.cursor) == identifier) {
                next_[static_cast<std::size_t>(position)] = slot.cursor;
                slot.cursor = position;
                return;
            }
        }
    }

    IdentifierAt identifierAt_;
    std::vector<Slot> slots_;
    std::vector<std::ptrdiff_t> next_;  // the next source position with the same identifier, or -1
    std::size_t mask_ = 0;
    unsigned shift_ = 64;
};

}  // namespace differencing::detail
