/*
 * Runs edits on a SnapshotStructure and compares the sections, items and reload flags that result
 * with literal expectations. Many tests start from the same two-section fixture, and edit calls
 * build on one another, so their order within a test matters. Operations expected to stop run
 * under a ScopedFatalErrorCapture and are checked through the exception's text, with a table of
 * parameterized cases covering missing identifiers. The last tests pass the sections on to
 * Changeset and StagedChangeset, which ties the reload flags to the updates that differencing
 * reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Differencing/SnapshotStructure.hpp"
#include "Core/Differencing/StagedChangeset.hpp"
#include "foundation/FatalError.hpp"

namespace differencing {
namespace {

using Structure = SnapshotStructure<std::string, int>;
using IDs = std::vector<int>;
using SectionIDs = std::vector<std::string>;

// Checked at compile time, so a Section that no longer meets the concept breaks the build before a
// test can run.
static_assert(DifferentiableSection<Structure::Section>);

// Sections "a" with 1 2 3 and "b" with 4 5.
Structure twoSections() {
    Structure structure;
    // The sections have to come first: appending items to a section that is absent stops, as the
    // AppendToMissingSection case shows.
    structure.appendSections({"a", "b"});
    structure.appendItems({1, 2, 3}, "a");
    structure.appendItems({4, 5}, "b");
    return structure;
}

IDs items(const Structure& structure, const std::string& section) { return structure.itemIDs(section); }

TEST(SnapshotStructure, NewStructureIsEmptyAndIgnoresRemovals) {
    // Needed for the append to no section further down, whose stop is caught here as
    // FatalErrorRaised.
    foundation::ScopedFatalErrorCapture capture;
    Structure structure;
    EXPECT_TRUE(structure.allSectionIDs().empty());
    EXPECT_TRUE(structure.allItemIDs().empty());
    // None of these four calls may leave a trace, so the result still equals a fresh structure.
    // Reloading an unknown section is ignored, whereas reloading an unknown item stops.
    structure.appendSections({});
    structure.deleteSections({"a"});
    structure.deleteItems({1});
    structure.reloadSections({"a"});
    EXPECT_EQ(structure, Structure{});
    try {
        // Even an empty list needs a last section to go to, so having nothing to append does not
        // avoid the stop.
        structure.appendItems({});
        // Reached only if nothing was thrown. Without it the test would pass silently when the
        // stop is lost.
        ADD_FAILURE() << "appending to no section must stop";
    } catch (const foundation::FatalErrorRaised& stop) {
        EXPECT_STREQ(stop.what(), "[Velmora] There are currently no sections.");
    }
}

TEST(SnapshotStructure, AppendWithoutSectionFillsTheLastSection) {
    Structure structure = twoSections();
    // With no section named, 6 goes to "b", the last section, and "a" stays as it was.
    structure.appendItems({6});
    EXPECT_EQ(items(structure, "a"), (IDs{1, 2, 3}));
    EXPECT_EQ(items(structure, "b"), (IDs{4, 5, 6}));
    EXPECT_EQ(structure.allItemIDs(), (IDs{1, 2, 3, 4, 5, 6}));
}

TEST(SnapshotStructure, InsertsBeforeAndAfterTheReference) {
    Structure structure = twoSections();
    // The new items go in as a block in the order given: 1 2 3 with 7 8 before 2 becomes 1 7 8 2
    // 3.
    structure.insertItemsBefore({7, 8}, 2);
    structure.insertItemsAfter({9}, 5);
    // An empty list changes nothing when the reference exists. With a missing reference the same
    // call stops, as InsertEmptyBeforeMissingItem checks.
    structure.insertItemsBefore({}, 4);
    EXPECT_EQ(items(structure, "a"), (IDs{1, 7, 8, 2, 3}));
    EXPECT_EQ(items(structure, "b"), (IDs{4, 5, 9}));

    structure.insertSectionsBefore({"x"}, "a");
    structure.insertSectionsAfter({"y", "z"}, "a");
    EXPECT_EQ(structure.allSectionIDs(), (SectionIDs{"x", "a", "y", "z", "b"}));
}

TEST(SnapshotStructure, MovesKeepFlagsAndItems) {
    Structure structure = twoSections();
    // The flag is set before the move, so that the check below can tell whether the item keeps it
    // on its way to another section.
    structure.reloadItems({1});
    structure.moveItemAfter(1, 5);
    structure.moveItemBefore(3, 2);
    EXPECT_EQ(items(structure, "a"), (IDs{3, 2}));
    EXPECT_EQ(items(structure, "b"), (IDs{4, 5, 1}));
    // Item 1 now sits at index 2 of "b", behind 4 and 5, and still carries its flag.
    EXPECT_TRUE(structure.sections[1].elements[2].isReloaded);

    structure.reloadSections({"a"});
    structure.appendSections({"c"});
    // The order goes from a b c to b c a here, and the next move turns it into c b a.
    structure.moveSectionAfter("a", "c");
    structure.moveSectionBefore("c", "b");
    EXPECT_EQ(structure.allSectionIDs(), (SectionIDs{"c", "b", "a"}));
    EXPECT_TRUE(structure.sections[2].isReloaded);
    EXPECT_EQ(items(structure, "a"), (IDs{3, 2}));
}

TEST(SnapshotStructure, DeletesExactlyTheListedItems) {
    Structure structure;
    structure.appendSections({"a"});
    structure.appendItems({1, 2, 3, 4, 5, 6});
    // Covers a repeated identifier (2), an unknown one (99) and two neighbours at the end (5 and
    // 6). The repeat and the unknown one are ignored, which leaves 1 3 4.
    structure.deleteItems({2, 5, 6, 2, 99});
    EXPECT_EQ(items(structure, "a"), (IDs{1, 3, 4}));
}

TEST(SnapshotStructure, DeleteAllItemsKeepsSectionsAndFlags) {
    Structure structure = twoSections();
    structure.reloadSections({"b"});
    structure.deleteAllItems();
    EXPECT_EQ(structure.allSectionIDs(), (SectionIDs{"a", "b"}));
    EXPECT_TRUE(structure.allItemIDs().empty());
    // Section "b" has lost its items but must still be marked for reload.
    EXPECT_TRUE(structure.sections[1].isReloaded);
}

TEST(SnapshotStructure, DuplicateItemsAreAddressedByTheirLastOccurrence) {
    Structure structure = twoSections();
    // Identifier 1 now exists twice, at index 0 of "a" and at index 2 of "b". The lookups, reload
    // and deletion below must all pick the one in "b".
    structure.appendItems({1}, "b");
    EXPECT_EQ(structure.allItemIDs(), (IDs{1, 2, 3, 4, 5, 1}));
    EXPECT_EQ(structure.sectionID(1), "b");
    // Asking for the section of an unknown item gives no value and does not stop, unlike itemIDs
    // with an unknown section.
    EXPECT_EQ(structure.sectionID(42), std::nullopt);

    structure.reloadItems({1});
    EXPECT_FALSE(structure.sections[0].elements[0].isReloaded);
    EXPECT_TRUE(structure.sections[1].elements[2].isReloaded);

    // One deletion removes one occurrence, so the 1 in "a" survives.
    structure.deleteItems({1});
    EXPECT_EQ(items(structure, "a"), (IDs{1, 2, 3}));
    EXPECT_EQ(items(structure, "b"), (IDs{4, 5}));
}

TEST(SnapshotStructure, DuplicateSectionsAreAddressedByTheirFirstOccurrence) {
    Structure structure;
    structure.appendSections({"a", "b", "a"});
    structure.reloadSections({"a"});
    EXPECT_TRUE(structure.sections[0].isReloaded);
    EXPECT_FALSE(structure.sections[2].isReloaded);

    // Works on a copy so that both deletions start from the same a b a.
    Structure once = structure;
    once.deleteSections({"a"});
    EXPECT_EQ(once.allSectionIDs(), (SectionIDs{"b", "a"}));
    // Each listing takes away one occurrence: "a" once leaves b a, and "a" twice leaves b.
    structure.deleteSections({"a", "a"});
    EXPECT_EQ(structure.allSectionIDs(), (SectionIDs{"b"}));
}

TEST(SnapshotStructure, EqualityAndContentEquality) {
    const Structure::Item plain(1);
    const Structure::Item reloaded(1, true);
    EXPECT_NE(plain, reloaded);
    // Content equality is one-sided: the flag of the object it is called on decides, so plain
    // against reloaded is equal but reloaded against plain is not. Swapping the operands changes
    // the answer.
    EXPECT_TRUE(plain.isContentEqual(reloaded));
    EXPECT_FALSE(reloaded.isContentEqual(plain));

    Structure::Section first("a");
    Structure::Section second("a");
    second.elements.emplace_back(1);
    EXPECT_NE(first, second);
    // Different elements make sections unequal but not different in content. Only the section's
    // own flag counts for that here.
    EXPECT_TRUE(first.isContentEqual(second));
    first.isReloaded = true;
    EXPECT_FALSE(first.isContentEqual(second));
    EXPECT_TRUE(second.isContentEqual(first));

    // Building a section from another one with new elements keeps the identifier and the reload
    // flag and replaces the elements.
    const Structure::Section rebuilt(first, {Structure::Item(7)});
    EXPECT_EQ(rebuilt.differenceIdentifier, "a");
    EXPECT_TRUE(rebuilt.isReloaded);
    EXPECT_EQ(rebuilt.elements, (std::vector<Structure::Item>{Structure::Item(7)}));
}

// One operation that must stop, with the full text it must stop with. The name becomes part of the
// generated test name, so it has to be unique and made of letters, digits or underscores. In the
// message the identifier follows "section" or "item" without a space.
struct StopCase {
    const char* name;
    std::function<void(Structure&)> operation;
    const char* message;
};

// Adds no state of its own; it exists to hand each StopCase to the test body.
class SnapshotStructureStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(SnapshotStructureStops, NamesTheMissingIdentifier) {
    foundation::ScopedFatalErrorCapture capture;
    // Built anew for every case, so an operation cannot affect the next one.
    Structure structure = twoSections();
    try {
        GetParam().operation(structure);
        ADD_FAILURE() << "expected a stop";
    } catch (const foundation::FatalErrorRaised& stop) {
        EXPECT_STREQ(stop.what(), GetParam().message);
    }
}

// Moving something before or after itself is reported as its own identifier not being found, as if
// it had already been taken out when the destination is looked up. Callers therefore can't use
// such a move as a no-op.
INSTANTIATE_TEST_SUITE_P(
    SnapshotStructure, SnapshotStructureStops,
    ::testing::Values(
        StopCase{"ItemsOfMissingSection", [](Structure& s) { s.itemIDs("zz"); },
                 "[Velmora] Specified sectionzz is not found."},
        StopCase{"AppendToMissingSection", [](Structure& s) { s.appendItems({}, "zz"); },
                 "[Velmora] Specified sectionzz is not found."},
        StopCase{"InsertEmptyBeforeMissingItem", [](Structure& s) { s.insertItemsBefore({}, 42); },
                 "[Velmora] Specified item42 is not found."},
        StopCase{"InsertAfterMissingItem", [](Structure& s) { s.insertItemsAfter({7}, 42); },
                 "[Velmora] Specified item42 is not found."},
        StopCase{"MoveMissingItem", [](Structure& s) { s.moveItemBefore(42, 1); },
                 "[Velmora] Specified item42 is not found."},
        StopCase{"MoveItemBeforeMissingItem", [](Structure& s) { s.moveItemAfter(1, 42); },
                 "[Velmora] Specified item42 is not found."},
        StopCase{"MoveItemBeforeItself", [](Structure& s) { s.moveItemBefore(2, 2); },
                 "[Velmora] Specified item2 is not found."},
        StopCase{"MoveItemAfterItself", [](Structure& s) { s.moveItemAfter(5, 5); },
                 "[Velmora] Specified item5 is not found."},
        StopCase{"ReloadMissingItem",
                 [](Structure& s) {
                     // Both 42 and 43 are missing, and the message names 42, so the first missing
                     // identifier in list order ends the call.
                     s.reloadItems({1, 42, 43});
                 },
                 "[Velmora] Specified item42 is not found."},
        StopCase{"InsertBeforeMissingSection", [](Structure& s) { s.insertSectionsBefore({"x"}, "zz"); },
                 "[Velmora] Specified sectionzz is not found."},
        StopCase{"InsertAfterMissingSection", [](Structure& s) { s.insertSectionsAfter({}, "zz"); },
                 "[Velmora] Specified sectionzz is not found."},
        StopCase{"MoveMissingSection", [](Structure& s) { s.moveSectionAfter("zz", "a"); },
                 "[Velmora] Specified sectionzz is not found."},
        StopCase{"MoveSectionBeforeMissingSection", [](Structure& s) { s.moveSectionBefore("a", "zz"); },
                 "[Velmora] Specified sectionzz is not found."},
        StopCase{"MoveSectionBeforeItself", [](Structure& s) { s.moveSectionBefore("b", "b"); },
                 "[Velmora] Specified sectionb is not found."},
        StopCase{"MoveSectionAfterItself", [](Structure& s) { s.moveSectionAfter("a", "a"); },
                 "[Velmora] Specified sectiona is not found."}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST(SnapshotStructure, ReloadStopKeepsTheFlagsSetBeforeIt) {
    foundation::ScopedFatalErrorCapture capture;
    Structure structure = twoSections();
    // Identifiers are handled in list order without a rollback: 1 is flagged, 42 stops the call,
    // and 4 is not reached although it exists.
    EXPECT_THROW(structure.reloadItems({1, 42, 4}), foundation::FatalErrorRaised);
    EXPECT_TRUE(structure.sections[0].elements[0].isReloaded);
    EXPECT_FALSE(structure.sections[1].elements[0].isReloaded);
}

TEST(SnapshotStructure, SectionsDescribeThemselvesInChangesets) {
    Structure::Section section("a");
    section.elements.emplace_back(7, true);
    // String identifiers are printed in quotes and integers without them.
    EXPECT_EQ(
        section.debugDescription(),
        "Section(differenceIdentifier: \"a\", elements: [Item(differenceIdentifier: 7, isReloaded: true)], "
        "isReloaded: false)");
    // Only data is set. The change lists stay empty, and the expected text below shows that empty
    // lists are left out of the description.
    const Changeset<std::vector<Structure::Section>> stage{.data = {section}};
    EXPECT_EQ(stage.debugDescription(),
              "Changeset(\n    data: [\n        " + section.debugDescription() + "\n    ]\n)");
}

TEST(SnapshotStructure, ReloadFlagsBecomeUpdatesWhenDifferenced) {
    const Structure before = twoSections();
    Structure after = before;
    // Item 2 is element 1 of section 0, and a path puts the element first, hence {1, 0} below. No
    // identifier or position differs between the two sides, so the flags alone cause both stages.
    after.reloadItems({2});
    after.reloadSections({"b"});
    const StagedChangeset<std::vector<Structure::Section>> staged(before.sections, after.sections);
    // Has to end the test on failure, because staged[0] and staged[1] are read next.
    ASSERT_EQ(staged.size(), 2u);
    EXPECT_EQ(staged[0].elementUpdated, (std::vector<ElementPath>{{1, 0}}));
    EXPECT_EQ(staged[1].sectionUpdated, (std::vector<std::ptrdiff_t>{1}));
    // The final stage carries the target as it is, reload flags included.
    EXPECT_EQ(staged[1].data, after.sections);
}

}  // namespace
}  // namespace differencing
