/*
 * Checks the diff on small hand-worked lists, where the expected deletions, insertions, updates
 * and moves can be followed by eye. A table of letter lists covers the rules for order, duplicates
 * and update positions. Separate tests look at the parts the table leaves out: the stored traces
 * and references, the index mapping, the optional element arrays, colliding hashes and plain
 * strings as elements.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Core/Differencing/Diff.hpp"
#include "Core/Differencing/ElementPath.hpp"
#include "TestElements.hpp"

namespace differencing {
namespace {

using testing::letters;
using Offset = std::ptrdiff_t;

// One row of the table. The lists are written as letters separated by spaces, and an apostrophe
// marks the same letter with changed content.
struct DiffCase {
    const char* name;
    const char* source;
    const char* target;
    // Chooses which position an update is reported at. For A B C D to B D', the changed D is
    // reported as 3 in the source or as 1 in the target.
    bool useTargetIndexForUpdated;
    std::vector<Offset> deleted;
    std::vector<Offset> inserted;
    std::vector<Offset> updated;
    // The source of a move counts positions after the deletions, while its target is the position
    // in the final list.
    std::vector<Move<Offset>> moved;
};

class DiffCases : public ::testing::TestWithParam<DiffCase> {};

TEST_P(DiffCases, FindsDeletionsInsertionsUpdatesAndMoves) {
    const DiffCase& example = GetParam();
    // The mapping returns each offset unchanged, so the table can state plain positions.
    const auto result = diff(letters(example.source), letters(example.target),
                             example.useTargetIndexForUpdated, [](Offset index) { return index; });
    EXPECT_EQ(result.deleted, example.deleted);
    EXPECT_EQ(result.inserted, example.inserted);
    EXPECT_EQ(result.updated, example.updated);
    EXPECT_EQ(result.moved, example.moved);
}

// In DuplicatesPairInOrder the first X pairs with source 0 and X' with source 2, so the update is
// 2; the deleted Y between them causes no move. In DeletionLowersMoveSource C sits at 2, but the
// deletion of A lowers its move source to 1. The last argument uses the case name as the test
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Diff, DiffCases,
    ::testing::Values(DiffCase{"BothEmpty", "", "", false, {}, {}, {}, {}},
                      DiffCase{"EmptySourceInsertsAll", "", "A B C", false, {}, {0, 1, 2}, {}, {}},
                      DiffCase{"EmptyTargetDeletesAll", "A B C", "", false, {0, 1, 2}, {}, {}, {}},
                      DiffCase{"Identical", "A B C", "A B C", false, {}, {}, {}, {}},
                      DiffCase{"SurplusSourceDuplicateDeleted", "X X", "X", false, {1}, {}, {}, {}},
                      DiffCase{"SurplusTargetDuplicateInserted", "X", "X X", false, {}, {1}, {}, {}},
                      DiffCase{"DuplicatesPairInOrder", "X Y X", "X X'", false, {1}, {}, {2}, {}},
                      DiffCase{"SwapIsOneMove", "A B", "B A", false, {}, {}, {}, {{1, 0}}},
                      DiffCase{"RotateLeftIsTwoMoves", "A B C", "B C A", false, {}, {}, {}, {{1, 0}, {2, 1}}},
                      DiffCase{"RotateRightIsOneMove", "A B C", "C A B", false, {}, {}, {}, {{2, 0}}},
                      DiffCase{"DeletionLowersMoveSource", "A B C", "C B", false, {0}, {}, {}, {{1, 0}}},
                      DiffCase{
                          "DeletionsAndUpdateWithoutMoves", "A B C D", "A C'", false, {1, 3}, {}, {2}, {}},
                      DiffCase{"UpdateReportedAtSource", "A B C D", "B D'", false, {0, 2}, {}, {3}, {}},
                      DiffCase{"UpdateReportedAtTarget", "A B C D", "B D'", true, {0, 2}, {}, {1}, {}},
                      DiffCase{"MovedAndUpdated", "A B", "B' A", false, {}, {}, {1}, {{1, 0}}},
                      DiffCase{"InsertDoesNotDisturbOrder", "A B", "A N B", false, {}, {1}, {}, {}},
                      DiffCase{"ReplaceEverything", "A B", "C D", false, {0, 1}, {0, 1}, {}, {}}),
    [](const ::testing::TestParamInfo<DiffCase>& info) { return std::string(info.param.name); });

TEST(Diff, KeepsTracesAndReferencesAndMapsIndices) {
    // The mapping places each reported index in section 4. It shapes the reported lists only, as
    // the traces and references checked below stay plain offsets.
    const auto result = diff(letters("A B C"), letters("C B"), false, [](Offset index) {
        return ElementPath{index, 4};
    });
    EXPECT_EQ(result.deleted, (std::vector<ElementPath>{{0, 4}}));
    EXPECT_EQ(result.moved, (std::vector<Move<ElementPath>>{{{1, 4}, {0, 4}}}));
    ASSERT_EQ(result.sourceTraces.size(), 3u);
    // A trace holds the matching target position, the deletions before this source position, and
    // whether it has been accounted for. A is deleted, so it has no target, and nothing was
    // deleted ahead of it.
    EXPECT_EQ(result.sourceTraces[0], (Trace<Offset>{std::nullopt, 0, true}));
    EXPECT_EQ(result.sourceTraces[1], (Trace<Offset>{1, 1, true}));
    EXPECT_EQ(result.sourceTraces[2], (Trace<Offset>{0, 1, true}));
    // The references run the other way: target 0 is C from source 2, and target 1 is B from source
    // 1.
    EXPECT_EQ(result.targetReferences, (std::vector<std::optional<Offset>>{2, 1}));
}

TEST(Diff, FillsTheStageElementArrays) {
    std::vector<testing::Letter> updated;
    std::vector<testing::Letter> notDeleted;
    // A and D survive in swapped order while B and C are deleted. Both arrays must keep source
    // order, so the swap does not show in either.
    diff(
        letters("A B C D"), letters("D' A"), false, [](Offset index) { return index; }, &updated,
        &notDeleted);
    // One element per source position: target versions where matched, source where deleted.
    EXPECT_EQ(updated, letters("A B C D'"));
    // Target versions of the survivors in source order.
    EXPECT_EQ(notDeleted, letters("A D'"));
}

TEST(Diff, EqualHashesWithDifferentValuesNeverMatch) {
    using testing::CollidingKey;
    const std::vector<CollidingKey> source{{1}, {2}, {3}};
    const std::vector<CollidingKey> target{{3}, {4}, {1}};
    // Key 3 comes from source 2, and the deletion of key 2 lowers its move source to 1. Key 4 has
    // no equal in the source and is inserted despite the shared hash.
    const auto result = diff(source, target, false, [](Offset index) { return index; });
    EXPECT_EQ(result.deleted, (std::vector<Offset>{1}));
    EXPECT_EQ(result.inserted, (std::vector<Offset>{1}));
    EXPECT_EQ(result.moved, (std::vector<Move<Offset>>{{1, 0}}));
    EXPECT_EQ(result.targetReferences, (std::vector<std::optional<Offset>>{2, std::nullopt, 0}));
}

TEST(Diff, StringsAreTheirOwnIdentifiers) {
    const std::vector<std::string> source{"apple", "pear", "plum"};
    const std::vector<std::string> target{"plum", "apple", "fig"};
    // Pear is deleted, so plum moves from 2 - 1 = 1 to 0, and apple is then next in order and does
    // not move. A matched string has equal content by definition, which leaves no room for
    // updates.
    const auto result = diff(source, target, false, [](Offset index) { return index; });
    EXPECT_EQ(result.deleted, (std::vector<Offset>{1}));
    EXPECT_EQ(result.inserted, (std::vector<Offset>{2}));
    EXPECT_EQ(result.moved, (std::vector<Move<Offset>>{{1, 0}}));
    EXPECT_TRUE(result.updated.empty());
}

}  // namespace
}  // namespace differencing
