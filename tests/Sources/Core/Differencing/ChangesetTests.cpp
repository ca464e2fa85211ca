/*
 * Checks the value behaviour of a single changeset and of an ordered list of stages: counting,
 * equality, text output, editing and range checks. The changesets are built with designated
 * initializers, so a field left out keeps its default and the expected result depends just on what
 * the test names. Text output is compared as a whole string, which fixes field order, commas and
 * indentation together. The last test runs under a capture that turns a fatal stop into an
 * exception.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Core/Differencing/Changeset.hpp"
#include "Core/Differencing/StagedChangeset.hpp"
#include "foundation/FatalError.hpp"

namespace differencing {
namespace {

using Texts = std::vector<std::string>;

// The single data entry adds nothing to the totals. With two deleted sections, one moved section,
// one moved element and one updated element, the section count is 2 + 1 = 3, the element count is
// 1 + 1 = 2, and the total is 5.
TEST(Changeset, CountsEveryKindOfChangeOnceAndIgnoresData) {
    Changeset<Texts> changeset{.data = {"a"}};
    EXPECT_FALSE(changeset.hasChanges());
    EXPECT_EQ(changeset.changeCount(), 0u);

    // The nested braces read as a list, then one move, then its source and target paths. Paths
    // give the element before the section, so element 1 of section 0 moves to position 0 of the
    // same section.
    changeset.elementMoved = {{{1, 0}, {0, 0}}};
    EXPECT_EQ(changeset.changeCount(), 1u);
    EXPECT_TRUE(changeset.hasElementChanges());
    EXPECT_FALSE(changeset.hasSectionChanges());

    // These assignments build on the move set above, which stays in place and is why the element
    // count reaches 2 after one update is added.
    changeset.sectionDeleted = {0, 1};
    changeset.sectionMoved = {{2, 3}};
    changeset.elementUpdated = {{0, 0}};
    EXPECT_EQ(changeset.sectionChangeCount(), 3u);
    EXPECT_EQ(changeset.elementChangeCount(), 2u);
    EXPECT_EQ(changeset.changeCount(), 5u);
    EXPECT_TRUE(changeset.hasSectionChanges());
}

TEST(Changeset, ComparesListsAsSets) {
    const Changeset<Texts> ordered{.data = {"a"}, .elementDeleted = {{0, 0}, {1, 0}}};
    // The repeated path makes this list three long against two, so neither position nor length may
    // decide equality.
    const Changeset<Texts> shuffledWithRepeat{.data = {"a"}, .elementDeleted = {{1, 0}, {0, 0}, {1, 0}}};
    EXPECT_EQ(ordered, shuffledWithRepeat);

    // Set comparison ignores the order of entries, but not the direction inside a move: 1 to 3 is
    // a different change from 3 to 1.
    EXPECT_NE((Changeset<Texts>{.sectionMoved = {{1, 3}}}), (Changeset<Texts>{.sectionMoved = {{3, 1}}}));
    EXPECT_NE((Changeset<Texts>{.elementMoved = {{{0, 0}, {1, 0}}}}),
              (Changeset<Texts>{.elementMoved = {{{1, 0}, {0, 0}}}}));
    // Data takes part in equality although it is left out of the change counts.
    EXPECT_NE((Changeset<Texts>{.data = {"a"}, .sectionInserted = {0}}),
              (Changeset<Texts>{.data = {"b"}, .sectionInserted = {0}}));
    // The same offset in a different list is a different change, so lists are compared field by
    // field and not pooled.
    EXPECT_NE((Changeset<Texts>{.sectionInserted = {0}}), (Changeset<Texts>{.sectionDeleted = {0}}));
    EXPECT_NE((Changeset<Texts>{.elementUpdated = {{0, 0}}}), (Changeset<Texts>{}));
}

TEST(Changeset, DebugDescriptionOfEmptyChangeset) {
    // The data field is printed even when empty, while the empty change lists are left out. No
    // comma follows the last printed field.
    EXPECT_EQ(Changeset<Texts>{}.debugDescription(), "Changeset(\n    data: []\n)");
}

TEST(Changeset, DebugDescriptionWithEmptyDataAndOneSectionInserted) {
    const Changeset<Texts> changeset{.sectionInserted = {0}};
    EXPECT_EQ(changeset.debugDescription(),
              "Changeset(\n"
              "    data: [],\n"
              "    sectionInserted: [\n"
              "        0\n"
              "    ]\n"
              ")");
}

TEST(Changeset, DebugDescriptionListsFieldsInOrder) {
    const Changeset<Texts> changeset{.data = {"a", "b"},
                                     .sectionMoved = {{1, 3}},
                                     .elementDeleted = {{0, 0}},
                                     .elementMoved = {{{2, 0}, {0, 1}}}};
    // The output follows a fixed field order with section lists ahead of element lists. The
    // updates, insertions and section deletions that are empty here leave no gap and no stray
    // comma.
    EXPECT_EQ(changeset.debugDescription(),
              "Changeset(\n"
              "    data: [\n"
              "        a,\n"
              "        b\n"
              "    ],\n"
              "    sectionMoved: [\n"
              "        (source: 1, target: 3)\n"
              "    ],\n"
              "    elementDeleted: [\n"
              "        [element: 0, section: 0]\n"
              "    ],\n"
              "    elementMoved: [\n"
              "        (source: [element: 2, section: 0], target: [element: 0, section: 1])\n"
              "    ]\n"
              ")");
}

TEST(Changeset, DebugDescriptionIndentsMultiLineDataEntries) {
    using Nested = std::vector<Changeset<Texts>>;
    // The data entry is itself a changeset that prints on several lines. Each of those lines must
    // move right by eight spaces, since indenting just the first would leave the inner fields and
    // closing bracket out of line.
    const Changeset<Nested> changeset{.data = {Changeset<Texts>{}}};
    EXPECT_EQ(changeset.debugDescription(),
              "Changeset(\n"
              "    data: [\n"
              "        Changeset(\n"
              "            data: []\n"
              "        )\n"
              "    ]\n"
              ")");
}

TEST(StagedChangeset, EmptyByDefault) {
    const StagedChangeset<Texts> staged;
    EXPECT_TRUE(staged.empty());
    EXPECT_EQ(staged.startIndex(), 0);
    EXPECT_EQ(staged.endIndex(), 0);
    EXPECT_EQ(staged.debugDescription(), "[]");
}

TEST(StagedChangeset, DebugDescriptionIndentsEachStage) {
    // The second stage holds no changes, yet it is kept and printed as a stage of its own.
    const StagedChangeset<Texts> staged{Changeset<Texts>{.data = {"a"}, .elementInserted = {{0, 0}}},
                                        Changeset<Texts>{}};
    EXPECT_EQ(staged.debugDescription(),
              "[\n"
              "    Changeset(\n"
              "        data: [\n"
              "            a\n"
              "        ],\n"
              "        elementInserted: [\n"
              "            [element: 0, section: 0]\n"
              "        ]\n"
              "    ),\n"
              "    Changeset(\n"
              "        data: []\n"
              "    )\n"
              "]");
}

TEST(StagedChangeset, EqualityRespectsStageOrderButNotEntryOrder) {
    const Changeset<Texts> deletes{.data = {"a"}, .elementDeleted = {{0, 0}, {1, 0}}};
    const Changeset<Texts> deletesReordered{.data = {"a"}, .elementDeleted = {{1, 0}, {0, 0}}};
    const Changeset<Texts> inserts{.data = {"a", "b"}, .elementInserted = {{1, 0}}};
    // Within a stage the deletions may be listed in either order, but the stages are steps in a
    // sequence, so swapping or dropping one makes the lists unequal.
    EXPECT_EQ((StagedChangeset<Texts>{deletes, inserts}),
              (StagedChangeset<Texts>{deletesReordered, inserts}));
    EXPECT_NE((StagedChangeset<Texts>{deletes, inserts}), (StagedChangeset<Texts>{inserts, deletes}));
    EXPECT_NE((StagedChangeset<Texts>{deletes}), (StagedChangeset<Texts>{deletes, inserts}));
}

TEST(StagedChangeset, CopiesAreIndependent) {
    const Changeset<Texts> first{.data = {"a"}};
    StagedChangeset<Texts> original{first, first};
    const StagedChangeset<Texts> copy = original;
    // Writes through the index operator into the original. The copy must still hold the old second
    // stage, so the two may not share storage that this write reaches.
    original[1] = Changeset<Texts>{.data = {"b"}, .sectionInserted = {0}};
    EXPECT_EQ(copy[1], first);
    EXPECT_NE(original, copy);
}

TEST(StagedChangeset, ReplaceSubrangeAndOtherEdits) {
    const Changeset<Texts> a{.data = {"a"}};
    const Changeset<Texts> b{.data = {"b"}};
    const Changeset<Texts> c{.data = {"c"}};
    StagedChangeset<Texts> staged{a};
    // The end position is exclusive: 0 to 1 covers just the one existing stage. The replacement
    // may have another length, so the list grows from one stage to two.
    staged.replaceSubrange(0, 1, {b, c});
    EXPECT_EQ(staged, (StagedChangeset<Texts>{b, c}));

    // Inserting at 0 gives a, b, c, and swapping positions 0 and 2 turns that into c, b, a.
    staged.insert(a, 0);
    staged.swapAt(0, 2);
    EXPECT_EQ(staged, (StagedChangeset<Texts>{c, b, a}));
    // Removal hands back the removed stage. That leaves c, a, and appending b gives c, a, b.
    EXPECT_EQ(staged.remove(1), b);
    staged.append(b);
    EXPECT_EQ(staged, (StagedChangeset<Texts>{c, a, b}));
    EXPECT_EQ(staged.indexAfter(staged.startIndex()), 1);
    staged.removeAll();
    EXPECT_TRUE(staged.empty());
}

TEST(StagedChangeset, PositionsOutOfRangeStop) {
    // The capture has to stay in scope for the whole test, so that a fatal stop arrives as an
    // exception the checks below can catch.
    foundation::ScopedFatalErrorCapture capture;
    StagedChangeset<Texts> staged{Changeset<Texts>{}};
    EXPECT_THROW(staged[1], foundation::FatalErrorRaised);
    EXPECT_THROW(staged[-1], foundation::FatalErrorRaised);
    // The start is valid but the end lies past the single stage. An empty replacement does not
    // excuse a bad range.
    EXPECT_THROW(staged.replaceSubrange(0, 2, {}), foundation::FatalErrorRaised);
    // The largest index has no successor, so stepping past it must stop instead of overflowing.
    EXPECT_THROW(staged.indexAfter(std::numeric_limits<std::ptrdiff_t>::max()), foundation::FatalErrorRaised);
    // Plain index arithmetic is not checked against the list: 3 and 4 lie outside this one-stage
    // list, yet 3 moved by -2 gives 1 and the distance from 1 to 4 is 3.
    EXPECT_EQ(staged.indexOffsetBy(3, -2), 1);
    EXPECT_EQ(staged.distance(1, 4), 3);
}

}  // namespace
}  // namespace differencing
