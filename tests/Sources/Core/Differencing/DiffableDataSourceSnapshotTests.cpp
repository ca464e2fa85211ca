/*
 * Checks the snapshot as a list of sections with items: queries, edits, copying and the stops
 * raised for unknown identifiers. Most tests start from a shared filled snapshot and compare the
 * resulting order after a chain of edits, so each edit depends on those before it. Unknown
 * identifiers are treated in different ways, since some calls return nothing or skip them and
 * others stop with a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Differencing/DiffableDataSourceSnapshot.hpp"
#include "foundation/FatalError.hpp"

namespace differencing {
namespace {

using Snapshot = DiffableDataSourceSnapshot<int, std::string>;
using Names = std::vector<std::string>;

// Section 1 with a and b, section 2 with c, d and e.
Snapshot filled() {
    Snapshot snapshot;
    snapshot.appendSections({1, 2});
    snapshot.appendItems({"a", "b"}, 1);
    // Without a section argument the items go to the last section, here 2, so both sections must
    // already have been appended.
    snapshot.appendItems({"c", "d", "e"});
    return snapshot;
}

TEST(DiffableDataSourceSnapshot, NewSnapshotIsEmpty) {
    const Snapshot snapshot;
    EXPECT_EQ(snapshot.numberOfSections(), 0u);
    EXPECT_EQ(snapshot.numberOfItems(), 0u);
    EXPECT_EQ(snapshot.indexOfItem("a"), std::nullopt);
    EXPECT_EQ(snapshot.indexOfSection(1), std::nullopt);
}

TEST(DiffableDataSourceSnapshot, QueriesCountAcrossSections) {
    const Snapshot snapshot = filled();
    EXPECT_EQ(snapshot.numberOfItems(), 5u);
    EXPECT_EQ(snapshot.numberOfItems(2), 3u);
    EXPECT_EQ(snapshot.itemIdentifiers(), (Names{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(snapshot.itemIdentifiers(1), (Names{"a", "b"}));
    EXPECT_EQ(snapshot.sectionIdentifiers(), (std::vector<int>{1, 2}));
    // The index counts through the sections in order: a and b come first, so c is at 2.
    EXPECT_EQ(snapshot.indexOfItem("c"), 2u);
    EXPECT_EQ(snapshot.indexOfSection(2), 1u);
    EXPECT_EQ(snapshot.sectionIdentifier("d"), 2);
    // Looking up an unknown item gives an empty result and does not stop.
    EXPECT_EQ(snapshot.sectionIdentifier("z"), std::nullopt);
}

TEST(DiffableDataSourceSnapshot, MutationsForwardToTheStructure) {
    Snapshot snapshot = filled();
    // The items start as a, b in section 1 and c, d, e in section 2. After the two insertions they
    // are x, a, b and c, d, e, y. Moving x after c carries it across the section border, and
    // moving b before a gives b, a and c, x, d, e, y.
    snapshot.insertItemsBefore({"x"}, "a");
    snapshot.insertItemsAfter({"y"}, "e");
    snapshot.moveItemAfter("x", "c");
    snapshot.moveItemBefore("b", "a");
    // An unknown item in a deletion is skipped, and d is still removed.
    snapshot.deleteItems({"d", "missing"});
    snapshot.reloadItems({"e"});
    EXPECT_EQ(snapshot.itemIdentifiers(1), (Names{"b", "a"}));
    EXPECT_EQ(snapshot.itemIdentifiers(2), (Names{"c", "x", "e", "y"}));
    // With d gone, e is the third element of the second section. Reloading sets a flag on it and
    // leaves its place unchanged.
    EXPECT_TRUE(snapshot.structure.sections[1].elements[2].isReloaded);

    // Sections 1, 2 become 0, 1, 2, 3 after the insertions. Moving 3 before 1 gives 0, 3, 1, 2,
    // moving 0 after 2 gives 3, 1, 2, 0, and deleting 1 leaves 3, 2, 0.
    snapshot.insertSectionsBefore({0}, 1);
    snapshot.insertSectionsAfter({3}, 2);
    snapshot.moveSectionBefore(3, 1);
    snapshot.moveSectionAfter(0, 2);
    snapshot.deleteSections({1, 9});
    // The unknown section 9 is skipped here, whereas reloading an unknown item stops.
    snapshot.reloadSections({2, 9});
    EXPECT_EQ(snapshot.sectionIdentifiers(), (std::vector<int>{3, 2, 0}));
    EXPECT_TRUE(snapshot.structure.sections[1].isReloaded);
}

TEST(DiffableDataSourceSnapshot, DeleteAllItemsKeepsSections) {
    Snapshot snapshot = filled();
    snapshot.deleteAllItems();
    EXPECT_EQ(snapshot.numberOfSections(), 2u);
    EXPECT_EQ(snapshot.numberOfItems(), 0u);
}

TEST(DiffableDataSourceSnapshot, CopiesAreIndependent) {
    const Snapshot original = filled();
    Snapshot copy = original;
    copy.deleteItems({"a"});
    copy.appendSections({3});
    EXPECT_EQ(original.numberOfItems(), 5u);
    EXPECT_EQ(original.numberOfSections(), 2u);
    EXPECT_NE(copy, original);
}

TEST(DiffableDataSourceSnapshot, MissingIdentifiersStop) {
    foundation::ScopedFatalErrorCapture capture;
    Snapshot empty;
    // Runs one operation and returns the message of its stop. The fallback text makes a missing
    // stop show up as a readable mismatch.
    const auto messageOf = [](auto&& operation) -> std::string {
        try {
            operation();
        } catch (const foundation::FatalErrorRaised& stop) {
            return stop.what();
        }
        return "no stop";
    };
    // Appending stops even for an empty item list, because there is no last section to append to.
    EXPECT_EQ(messageOf([&] { empty.appendItems({}); }), "[Velmora] There are currently no sections.");
    Snapshot snapshot = filled();
    // The identifier follows the word directly, without a space, and the comparison covers the
    // exact text.
    EXPECT_EQ(messageOf([&] { snapshot.numberOfItems(7); }), "[Velmora] Specified section7 is not found.");
    EXPECT_EQ(messageOf([&] { snapshot.itemIdentifiers(7); }), "[Velmora] Specified section7 is not found.");
    EXPECT_EQ(messageOf([&] { snapshot.appendItems({"q"}, 7); }),
              "[Velmora] Specified section7 is not found.");
    EXPECT_EQ(messageOf([&] { snapshot.reloadItems({"q"}); }), "[Velmora] Specified itemq is not found.");
    // The moved item exists, so it is the missing destination that is named in the message.
    EXPECT_EQ(messageOf([&] { snapshot.moveItemBefore("a", "q"); }),
              "[Velmora] Specified itemq is not found.");
}

}  // namespace
}  // namespace differencing
