/*
 * Compares the production diff with a simple map-based one on random lists, and checks the hash
 * used for string identifiers. A seeded generator makes a source list, derives a target from it by
 * dropping, shuffling and inserting, and both diffs must then agree on the whole result, traces
 * and references included. The reference works in three passes that depend on their order:
 * matching fills the references, the deletion pass reads them to find unmatched sources, and the
 * target pass uses the deletion offsets and tracked flags left by both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Core/Differencing/Diff.hpp"
#include "Core/Differencing/IdentifierHash.hpp"
#include "TestElements.hpp"

namespace differencing {
namespace {

using Offset = std::ptrdiff_t;

// The element diff written the plain way: an ordered map of identifier to its source positions,
// handed out in order, and the same deletion and target passes. Large random lists checked
// against it exercise the prefetching table on lists far longer than its pipeline.
template <class E>
DiffResult<Offset> referenceDiff(const std::vector<E>& source, const std::vector<E>& target,
                                 bool useTargetIndexForUpdated) {
    using Identifier = DifferenceIdentifier<E>;
    // Both arrays get their full size first, so a position that never finds a partner simply keeps
    // its empty reference.
    DiffResult<Offset> result;
    result.sourceTraces.resize(source.size());
    result.targetReferences.resize(target.size());
    // Positions are appended in ascending order, so repeated identifiers pair first with first and
    // second with second.
    std::map<Identifier, std::vector<Offset>> occurrences;
    std::map<Identifier, std::size_t> handedOut;
    for (std::size_t s = 0; s < source.size(); ++s)
        occurrences[differenceIdentifierOf(source[s])].push_back(Offset(s));
    for (std::size_t t = 0; t < target.size(); ++t) {
        const Identifier identifier = differenceIdentifierOf(target[t]);
        const auto found = occurrences.find(identifier);
        if (found == occurrences.end()) continue;
        // Indexing the map creates a zero count on first use, and the reference lets the increment
        // below persist for the next target with this identifier.
        std::size_t& next = handedOut[identifier];
        // Once the source copies are used up, further targets stay unmatched. With source X and
        // target X X, the second X becomes an insertion.
        if (next == found->second.size()) continue;
        const Offset s = found->second[next++];
        result.targetReferences[t] = s;
        result.sourceTraces[std::size_t(s)].reference = Offset(t);
    }
    Offset deletions = 0;
    for (std::size_t s = 0; s < source.size(); ++s) {
        auto& trace = result.sourceTraces[s];
        // Stored before the counter rises, so the offset counts just the deletions ahead of this
        // position and not the element's own.
        trace.deleteOffset = deletions;
        if (!trace.reference) {
            result.deleted.push_back(Offset(s));
            trace.isTracked = true;
            ++deletions;
        }
    }
    // Cursor to the first source position that is neither deleted nor already matched by an
    // earlier target, or empty when none is left.
    std::optional<std::size_t> untracked = 0;
    for (std::size_t t = 0; t < target.size(); ++t) {
        if (untracked) {
            while (*untracked < source.size() && result.sourceTraces[*untracked].isTracked) ++*untracked;
            if (*untracked == source.size()) untracked.reset();
        }
        if (const auto s = result.targetReferences[t]) {
            auto& trace = result.sourceTraces[std::size_t(*s)];
            trace.isTracked = true;
            if (!contentEquals(target[t], source[std::size_t(*s)]))
                result.updated.push_back(useTargetIndexForUpdated ? Offset(t) : *s);
            // An element taken from the cursor is still in order and needs no move. For A B C to B
            // C A the cursor waits on A, so B and C are reported as moves, and A then matches the
            // cursor. The reported source is lowered by the deletions before it, because moves
            // count positions after deletions.
            if (!untracked || Offset(*untracked) != *s)
                result.moved.push_back({*s - trace.deleteOffset, Offset(t)});
        } else {
            result.inserted.push_back(Offset(t));
        }
    }
    return result;
}

// Builds one random case and compares the two diffs. One generator drives each step, so the seed
// in the failure message is enough to repeat the case with the same standard library.
template <class E, class Make>
void expectMatchesReference(unsigned seed, std::size_t maxCount, Make make) {
    std::mt19937 random(seed);
    std::vector<E> source(std::uniform_int_distribution<std::size_t>(0, maxCount)(random));
    for (auto& element : source) element = make(random);
    std::vector<E> target;
    for (const auto& element : source)
        if (std::bernoulli_distribution(0.8)(random)) target.push_back(element);
    // Shuffling just the first half leaves a run of survivors in their old order, so moved and
    // unmoved elements meet in one list.
    std::shuffle(target.begin(), target.begin() + std::ptrdiff_t(target.size() / 2), random);
    // The count is taken once, before the target starts to grow: 10 survivors give 2 insertions.
    // Adding 1 to the size lets an element land at the very end.
    for (std::size_t count = target.size() / 5; count > 0; --count)
        target.insert(target.begin() + std::ptrdiff_t(random() % (target.size() + 1)), make(random));
    // Even seeds report updates at target positions, odd seeds at source positions.
    const bool useTarget = seed % 2 == 0;
    const auto result = diff(source, target, useTarget, [](Offset index) { return index; });
    // A failed assertion leaves just this helper, so the caller's loop goes on to the next seed.
    ASSERT_EQ(result, referenceDiff(source, target, useTarget)) << "seed " << seed;
}

TEST(DiffAgainstReference, LongListsOfStringsWithRepeats) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        expectMatchesReference<std::string>(seed, 3000, [](std::mt19937& random) {
            // A few hundred distinct texts of varied length, so identifiers repeat.
            const unsigned value = random() % 400;
            // The text is up to 36 letters followed by the number, so 40 gives xxx40. The number
            // at the end keeps different values distinct.
            return std::string(value % 37, 'x') + std::to_string(value);
        });
    }
}

TEST(DiffAgainstReference, LongListsOfLettersWithContentChanges) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        expectMatchesReference<testing::Letter>(seed, 2000, [](std::mt19937& random) {
            // The first value is one of 90 characters from '!' to 'z' and the second a content
            // version. Survivors are plain copies, so updates come from repeated characters that
            // pair with a copy of the other version.
            return testing::Letter{static_cast<char>('!' + random() % 90), static_cast<int>(random() % 2)};
        });
    }
}

TEST(DiffAgainstReference, LongListsOfCollidingKeys) {
    for (unsigned seed = 0; seed < 5; ++seed) {
        // The keys share a hash, so matching must tell them apart by value. With 50 possible keys
        // in up to 300 entries, equal keys repeat as well.
        expectMatchesReference<testing::CollidingKey>(seed, 300, [](std::mt19937& random) {
            return testing::CollidingKey{static_cast<int>(random() % 50)};
        });
    }
}

TEST(IdentifierHash, AgreesForStringsAndViewsAndSeparatesShortTexts) {
    std::vector<std::size_t> hashes;
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string text(length, 'a');
        EXPECT_EQ(IdentifierHash<std::string>{}(text),
                  IdentifierHash<std::string_view>{}(std::string_view(text)));
        hashes.push_back(IdentifierHash<std::string>{}(text));
        std::string changed = text;
        if (!changed.empty()) {
            // Changes the middle character, which is index 0 for a text of length 1. The empty
            // text has no character to change and is skipped.
            changed[length / 2] = 'b';
            EXPECT_NE(IdentifierHash<std::string>{}(changed), hashes.back()) << length;
        }
    }
    // Sorting puts equal hashes side by side, which the duplicate search needs because it compares
    // neighbours only.
    std::sort(hashes.begin(), hashes.end());
    EXPECT_EQ(std::unique(hashes.begin(), hashes.end()), hashes.end());
}

}  // namespace
}  // namespace differencing
