/*
 * Tests StagedChangeset on thousands of seeded random lists instead of fixed examples. RandomEdits
 * makes a source and derives a target from it, and each resulting stage is replayed on the data
 * the stage before it left, until the last one has to leave the target. Flat lists are wrapped
 * into a single section so that they go through the same replay as sectioned ones. The seed is put
 * in the failure trace, and a test ends at the first seed that fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Core/Differencing/ArraySection.hpp"
#include "Core/Differencing/StagedChangeset.hpp"
#include "StageReplay.hpp"
#include "TestElements.hpp"

namespace differencing {
namespace {

using testing::Letter;
using Letters = std::vector<Letter>;
using Section = ArraySection<Letter, Letter>;
using Sections = std::vector<Section>;

// Draws everything from one generator, so the lists depend on the seed and on the order of the
// draws. Adding or removing a draw changes all later ones for that seed. The standard
// distributions and std::shuffle may also give other results with another standard library.
class RandomEdits {
public:
    explicit RandomEdits(unsigned seed) : random_(seed) {}

    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    std::size_t below(std::size_t bound) {
        // The bound must be at least 1, as 0 - 1 would wrap to the largest value. Callers add 1 to
        // a size or make sure first that the list is not empty.
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

    // Letters from a small alphabet, so identifiers repeat.
    Letters randomLetters(std::size_t maxCount, char first, int alphabet) {
        // Adding 1 makes maxCount itself possible, and an empty list as well.
        Letters result(below(maxCount + 1));
        for (auto& letter : result)
            letter = Letter{static_cast<char>(first + below(static_cast<std::size_t>(alphabet))), 0};
        return result;
    }

    // Deletions, content changes, insertions and moves, sometimes a full shuffle.
    Letters edit(Letters list, char first, int alphabet) {
        std::erase_if(list, [&](const Letter&) { return chance(0.2); });
        // Toggles the version between 0 and 1, which changes the content while the identifier
        // stays.
        for (auto& letter : list)
            if (chance(0.2)) letter.version ^= 1;
        // Adds up to three letters. They may repeat identifiers already in the list, and adding 1
        // to the size allows a position at the very end.
        for (std::size_t count = below(4); count > 0; --count)
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(below(list.size() + 1)),
                        Letter{static_cast<char>(first + below(static_cast<std::size_t>(alphabet))), 0});
        if (chance(0.2)) {
            std::shuffle(list.begin(), list.end(), random_);
        } else if (list.size() > 1) {
            // At most two swaps; both indices may be equal, in which case the swap does nothing.
            for (std::size_t count = below(3); count > 0; --count)
                std::swap(list[below(list.size())], list[below(list.size())]);
        }
        return list;
    }

    Sections randomSections(std::size_t maxCount) {
        Sections result;
        // Section identifiers come from ten letters, a to j, so they can repeat too. Elements come
        // from twelve, A to L, in every section, so the same identifier can occur in several of
        // them.
        for (std::size_t count = below(maxCount + 1); count > 0; --count)
            result.emplace_back(Letter{static_cast<char>('a' + below(10)), 0}, randomLetters(5, 'A', 12));
        return result;
    }

    Sections edit(Sections list) {
        std::erase_if(list, [&](const Section&) { return chance(0.2); });
        for (auto& section : list) {
            if (chance(0.2)) section.model.version ^= 1;
            // Runs the flat edit on each section with the alphabet used to create it.
            section.elements = edit(section.elements, 'A', 12);
        }
        // Elements moving between sections.
        for (std::size_t count = list.size() > 1 ? below(3) : 0; count > 0; --count) {
            // Both references may name the same section, which makes this a move within it. They
            // stay valid because sections are added only after this loop.
            auto& from = list[below(list.size())].elements;
            auto& to = list[below(list.size())].elements;
            if (from.empty()) continue;
            const auto taken = from.begin() + static_cast<std::ptrdiff_t>(below(from.size()));
            // Copied before the erase, which invalidates the iterator. The insert position is
            // drawn after the erase, so it fits even when both lists are the same one.
            const Letter letter = *taken;
            from.erase(taken);
            to.insert(to.begin() + static_cast<std::ptrdiff_t>(below(to.size() + 1)), letter);
        }
        for (std::size_t count = below(3); count > 0; --count)
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(below(list.size() + 1)),
                        Section(Letter{static_cast<char>('a' + below(10)), 0}, randomLetters(4, 'A', 12)));
        if (chance(0.3)) std::shuffle(list.begin(), list.end(), random_);
        return list;
    }

private:
    std::mt19937 random_;
};

// Replays every stage on what the previous one left and checks that the last leaves the target.
void expectStagesTurnSourceIntoTarget(const Sections& source, const Sections& target,
                                      const StagedChangeset<Sections>& staged) {
    Sections shown = source;
    for (const auto& stage : staged) {
        testing::expectStageLeadsToItsData(shown, stage);
        // A stage without changes counts as a failure.
        EXPECT_TRUE(stage.hasChanges());
        // Goes on from the stage's data and not from the replayed copy, since listed updates bring
        // in the new content that the replay leaves old.
        shown = stage.data;
    }
    // Also covers the case of no stages at all, where the source must already equal the target,
    // versions included.
    EXPECT_EQ(shown, target);
}

// Wraps a flat stage into one section. The paths can be copied as they are, because a flat
// changeset made without a section argument uses section 0, the index of the only section here.
// The model is the same in each stage, so no section change appears.
Changeset<Sections> asOneSection(const Changeset<Letters>& stage) {
    return Changeset<Sections>{.data = {Section(Letter{'s', 0}, stage.data)},
                               .elementDeleted = stage.elementDeleted,
                               .elementInserted = stage.elementInserted,
                               .elementUpdated = stage.elementUpdated,
                               .elementMoved = stage.elementMoved};
}

TEST(StagedChangesetProperty, FlatStagesTurnSourceIntoTarget) {
    for (unsigned seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE(seed);
        RandomEdits random(seed);
        const Letters source = random.chance(0.1) ? Letters{} : random.randomLetters(20, 'A', 10);
        // About one target in ten is empty and has nothing to do with the source, which covers
        // removing everything at once.
        const Letters target = random.chance(0.1) ? Letters{} : random.edit(source, 'A', 12);
        const StagedChangeset<Letters> staged(source, target);
        // At most one stage each for updates, for deletions, and for insertions together with
        // moves.
        ASSERT_LE(staged.size(), 3u);

        StagedChangeset<Sections> asSections;
        for (const auto& stage : staged) asSections.append(asOneSection(stage));
        expectStagesTurnSourceIntoTarget({Section(Letter{'s', 0}, source)}, {Section(Letter{'s', 0}, target)},
                                         asSections);
        // SCOPED_TRACE names the seed only on failures, and stopping here keeps one defect from
        // being reported for thousands of seeds.
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(StagedChangesetProperty, SectionedStagesTurnSourceIntoTarget) {
    for (unsigned seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE(seed);
        RandomEdits random(seed);
        const Sections source = random.chance(0.1) ? Sections{} : random.randomSections(5);
        const Sections target = random.chance(0.1) ? Sections{} : random.edit(source);
        const StagedChangeset<Sections> staged(source, target);
        // Up to five stages: element updates, deletions, section insertions and moves, element
        // insertions and moves, and section updates.
        ASSERT_LE(staged.size(), 5u);
        expectStagesTurnSourceIntoTarget(source, target, staged);
        if (::testing::Test::HasFailure()) {
            // Prints both lists and the stages, so the case can be turned into a fixed test
            // without running the generator again.
            ADD_FAILURE() << "source " << textualDescription(source) << "\ntarget "
                          << textualDescription(target) << "\n"
                          << staged.debugDescription();
            return;
        }
    }
}

}  // namespace
}  // namespace differencing
