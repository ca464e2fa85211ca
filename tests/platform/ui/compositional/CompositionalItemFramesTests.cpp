/*
 * Checks where cells land by giving hand-built sections to Solve and comparing the solved geometry
 * with rectangles worked out by hand. The first test is a table: an entry builds a section, and
 * the loop after the table solves it for that entry's item count. The later tests vary what
 * surrounds a section (container size, container insets, reading direction) or pass measurements
 * that cannot be laid out. Where a test gives no container, the expected numbers rest on one 390
 * wide and 800 tall, so changing that default breaks most rectangles here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "CompositionalTestSupport.hpp"
#include "foundation/FatalError.hpp"

namespace {

using namespace compositionaltest;

// The section is kept as a factory, so it is built when its case runs and nothing is shared
// between cases. The expected frames stand in item order, and comparing whole vectors also catches
// a missing or extra item.
struct FramesCase {
    std::string name;
    std::function<std::shared_ptr<NSCollectionLayoutSection>()> section;
    std::ptrdiff_t items;
    std::vector<CGRect> expected;
};

TEST(CompositionalItemFrames, GroupsPlaceItemsAsTheirSizesSpacingAndInsetsSay) {
    const std::vector<FramesCase> cases{
        {"full-width rows of absolute height",
         [] { return listSection(Dimension::absolute(50)); },
         3,
         {{0, 0, 390, 50}, {0, 50, 390, 50}, {0, 100, 390, 50}}},
        {"estimated rows start at the estimate",
         [] { return listSection(Dimension::estimated(104)); },
         2,
         {{0, 0, 390, 104}, {0, 104, 390, 104}}},
        {"half-width items wrap two to a horizontal group",
         [] {
             // Half of 390 is 195, so two items fill a group exactly. The third opens a second
             // group at y 100 and keeps its 195 instead of stretching over the empty half.
             auto half = item(Dimension::fractionalWidth(0.5), Dimension::fractionalHeight(1));
             return NSCollectionLayoutSection::make(NSCollectionLayoutGroup::horizontal(
                 size(Dimension::fractionalWidth(1), Dimension::absolute(100)), {half}));
         },
         3,
         {{0, 0, 195, 100}, {195, 0, 195, 100}, {0, 100, 195, 100}}},
        {"group spacing and section insets",
         [] {
             auto section = listSection(Dimension::absolute(50));
             section->interGroupSpacing = 24;
             // The sides leave 390 - 24 - 30 = 336 for the rows. The second row starts at 10 + 50
             // + 24 = 84; the bottom inset of 16 moves no item, so this case does not check it.
             section->contentInsets = {10, 24, 16, 30};
             return section;
         },
         2,
         {{24, 10, 336, 50}, {24, 84, 336, 50}}},
        {"a counted group shares its width between its items and their fixed spacing",
         [] {
             auto cell = item(Dimension::fractionalWidth(1), Dimension::fractionalHeight(1));
             // The count decides the width here, not the item's own fraction of 1: (390 - 16) / 2
             // = 187, and the second item starts at 187 + 16 = 203. The lone third item still gets
             // 187, as if its neighbour were there.
             auto group = NSCollectionLayoutGroup::horizontal(
                 size(Dimension::fractionalWidth(1), Dimension::absolute(60)), cell, 2);
             group->interItemSpacing = NSCollectionLayoutSpacing::fixed(16);
             return NSCollectionLayoutSection::make(group);
         },
         3,
         {{0, 0, 187, 60}, {203, 0, 187, 60}, {0, 60, 187, 60}}},
        {"fixed item spacing stops a row before the next item overflows",
         [] {
             auto cell = item(Dimension::absolute(120), Dimension::absolute(40));
             auto group = NSCollectionLayoutGroup::horizontal(
                 size(Dimension::fractionalWidth(1), Dimension::absolute(40)), {cell});
             // Two cells and their gap take 120 + 16 + 120 = 256. A third would end at 256 + 16 +
             // 120 = 392, two points past 390, so it wraps although three bare cells (360) would
             // have fitted.
             group->interItemSpacing = NSCollectionLayoutSpacing::fixed(16);
             return NSCollectionLayoutSection::make(group);
         },
         4,
         {{0, 0, 120, 40}, {136, 0, 120, 40}, {0, 40, 120, 40}, {136, 40, 120, 40}}},
        {"flexible item spacing spreads the room left over",
         [] {
             auto cell = item(Dimension::absolute(100), Dimension::absolute(40));
             auto group = NSCollectionLayoutGroup::horizontal(
                 size(Dimension::fractionalWidth(1), Dimension::absolute(40)), {cell});
             // The 0 is a minimum, so three cells of 100 fit first, and the 90 left over is then
             // split between two gaps of 45. That gives 100 + 45 = 145 and 245 + 45 = 290, with
             // the last cell touching the right edge.
             group->interItemSpacing = NSCollectionLayoutSpacing::flexible(0);
             return NSCollectionLayoutSection::make(group);
         },
         3,
         {{0, 0, 100, 40}, {145, 0, 100, 40}, {290, 0, 100, 40}}},
        {"item content insets shrink the cell, not its room",
         [] {
             auto cell = item(Dimension::fractionalWidth(0.5), Dimension::fractionalHeight(1));
             // The insets are taken out after the items have been placed. The second item's room
             // still starts at 195, so its cell sits at 200, and both cells measure 195 - 10 by
             // 100 - 10.
             cell->contentInsets = {5, 5, 5, 5};
             return NSCollectionLayoutSection::make(NSCollectionLayoutGroup::horizontal(
                 size(Dimension::fractionalWidth(1), Dimension::absolute(100)), {cell}));
         },
         2,
         {{5, 5, 185, 90}, {200, 5, 185, 90}}},
        {"edge spacing keeps room around an item; flexible edges centre it across the group",
         [] {
             auto cell = item(Dimension::absolute(100), Dimension::absolute(20));
             // The arguments run leading, top, trailing, bottom. The leading 10 is added before
             // both cells, which puts the second at 10 + 100 + 10 = 120. The flexible top and
             // bottom share the spare 60 - 20 = 40 equally, hence y 20.
             cell->edgeSpacing = NSCollectionLayoutEdgeSpacing::spacing(
                 NSCollectionLayoutSpacing::fixed(10), NSCollectionLayoutSpacing::flexible(0), std::nullopt,
                 NSCollectionLayoutSpacing::flexible(0));
             return NSCollectionLayoutSection::make(NSCollectionLayoutGroup::horizontal(
                 size(Dimension::fractionalWidth(1), Dimension::absolute(60)), {cell}));
         },
         2,
         {{10, 20, 100, 20}, {120, 20, 100, 20}}},
        {"fractional height refers to the container",
         [] {
             auto cell = item(Dimension::fractionalWidth(1), Dimension::fractionalHeight(1));
             // The group takes a quarter of the container's height of 800, which is 200, and the
             // item's fraction of 1 then refers to that group.
             return NSCollectionLayoutSection::make(NSCollectionLayoutGroup::vertical(
                 size(Dimension::fractionalWidth(1), Dimension::fractionalHeight(0.25)), {cell}));
         },
         2,
         {{0, 0, 390, 200}, {0, 200, 390, 200}}},
        {"a square item from a fractional height inside its group",
         [] {
             // The width is given as a fraction of the height, so both sides come to 130. Three
             // squares take exactly 390, which checks that an exact fit does not wrap; the fourth
             // does.
             auto cell = item(Dimension::fractionalHeight(1), Dimension::fractionalHeight(1));
             return NSCollectionLayoutSection::make(NSCollectionLayoutGroup::horizontal(
                 size(Dimension::fractionalWidth(1), Dimension::absolute(130)), {cell}));
         },
         4,
         {{0, 0, 130, 130}, {130, 0, 130, 130}, {260, 0, 130, 130}, {0, 130, 130, 130}}},
        {"cards: an item filling a horizontal group inside a vertical group, groups 16 apart, inset sides",
         [] {
             const auto card = size(Dimension::absolute(342), Dimension::absolute(80));
             auto inner = NSCollectionLayoutGroup::horizontal(
                 card, {item(Dimension::fractionalWidth(1), Dimension::fractionalHeight(1))});
             // This spacing never shows, because one item already fills the inner group. The 16
             // between cards comes from the section's group spacing: 80 + 16 = 96, then 192.
             inner->interItemSpacing = NSCollectionLayoutSpacing::fixed(16);
             auto section = NSCollectionLayoutSection::make(NSCollectionLayoutGroup::vertical(card, {inner}));
             section->interGroupSpacing = 16;
             section->contentInsets = {0, 24, 16, 24};
             return section;
         },
         3,
         {{24, 0, 342, 80}, {24, 96, 342, 80}, {24, 192, 342, 80}}},
        {"a vertical group of fixed height repeats its item while it fits",
         [] {
             auto cell = item(Dimension::fractionalWidth(1), Dimension::absolute(30));
             // Two rows use 60 of the 70 points and a third would need 90. The next group starts
             // at 70, not 60, because the group keeps its fixed height with 10 points empty.
             return NSCollectionLayoutSection::make(NSCollectionLayoutGroup::vertical(
                 size(Dimension::fractionalWidth(0.5), Dimension::absolute(70)), {cell}));
         },
         3,
         {{0, 0, 195, 30}, {0, 30, 195, 30}, {0, 70, 195, 30}}},
    };
    for (const auto& c : cases) {
        const auto geometry = Solve{{c.items}, every(c.section())}();
        // An ASSERT, because the next line indexes the section. A failure here ends the test and
        // skips the remaining cases, while a wrong frame below lets them go on.
        ASSERT_EQ(geometry.sections.size(), 1u) << c.name;
        EXPECT_EQ(itemFrames(geometry.sections[0]), c.expected) << c.name;
    }
}

TEST(CompositionalItemFrames, ContentSizeIsTheContainerWidthAndTheSectionsHeight) {
    auto section = listSection(Dimension::absolute(50));
    section->contentInsets = {8, 0, 12, 0};
    const auto geometry = Solve{{4}, every(section), {375, 600}}();
    EXPECT_EQ(geometry.contentSize, (CGSize{375, 8 + 200 + 12}));
    EXPECT_EQ(geometry.sections[0].frame, (CGRect{0, 0, 375, 220}));
}

TEST(CompositionalItemFrames, SafeAreaSidesOfTheContainerKeepSectionsInside) {
    auto section = listSection(Dimension::absolute(50));
    section->contentInsets = {0, 10, 0, 10};
    Solve solve{{1}, every(section), {844, 390}};
    // The container insets come off first, then the section's own: x is 47 + 10 = 57 and the width
    // 844 - 81 - 20 = 743. The content width stays the full 844.
    solve.containerInsets = {0, 47, 0, 34};
    const auto geometry = solve();
    EXPECT_EQ(geometry.sections[0].items[0].frame, (CGRect{57, 0, 844 - 47 - 34 - 20, 50}));
    EXPECT_EQ(geometry.contentSize.width, 844);
}

TEST(CompositionalItemFrames, RightToLeftMirrorsLeadingAndTheOrderInARow) {
    auto cell = item(Dimension::absolute(100), Dimension::absolute(40));
    auto section = NSCollectionLayoutSection::make(NSCollectionLayoutGroup::horizontal(
        size(Dimension::fractionalWidth(1), Dimension::absolute(40)), {cell}));
    section->contentInsets = {0, 24, 0, 0};
    Solve solve{{2}, every(section)};
    // Leading now means the right side: the first cell starts at 390 - 24 - 100 = 266 and the
    // second stands to its left at 166.
    solve.traits.layoutDirection = UIUserInterfaceLayoutDirection::rightToLeft;
    const auto geometry = solve();
    EXPECT_EQ(itemFrames(geometry.sections[0]), (std::vector<CGRect>{{266, 0, 100, 40}, {166, 0, 100, 40}}));
}

TEST(CompositionalItemFrames, BadSizesLayOutAsNothingInsteadOfBackwards) {
    // One bad value goes into the width, height, insets, estimate and group spacing together. No
    // exact frame is expected, just placed items, finite origins and height, and widths not below
    // zero; a NaN width fails that comparison too.
    for (CGFloat bad : {CGFloat(-0.5), CGFloat(NAN), CGFloat(INFINITY)}) {
        auto cell = item(Dimension::fractionalWidth(bad), Dimension::absolute(bad));
        cell->contentInsets = {bad, bad, bad, bad};
        auto section = NSCollectionLayoutSection::make(NSCollectionLayoutGroup::horizontal(
            size(Dimension::fractionalWidth(1), Dimension::estimated(bad)), {cell}));
        section->interGroupSpacing = bad;
        const auto geometry = Solve{{3}, every(section)}();
        for (const auto& laidOut : geometry.sections[0].items) {
            ASSERT_TRUE(laidOut.isPlaced()) << bad;
            EXPECT_GE(laidOut.frame.size.width, 0) << bad;
            EXPECT_TRUE(std::isfinite(laidOut.frame.origin.x) && std::isfinite(laidOut.frame.origin.y))
                << bad;
        }
        EXPECT_TRUE(std::isfinite(geometry.contentSize.height)) << bad;
    }
}

TEST(CompositionalItemFrames, GroupsWithoutSubitemsOrWithANonPositiveCountAreProgrammingErrors) {
    // Must be in place before the calls below, which are expected to surface their fatal errors as
    // an exception the test can catch.
    foundation::ScopedFatalErrorCapture capture;
    const auto anySize = size(Dimension::fractionalWidth(1), Dimension::absolute(10));
    EXPECT_THROW(NSCollectionLayoutGroup::horizontal(anySize, std::vector<ItemPtr>{}),
                 foundation::FatalErrorRaised);
    // A list holding one null item is not empty, so it exercises a different check from the empty
    // list above.
    EXPECT_THROW(NSCollectionLayoutGroup::vertical(anySize, std::vector<ItemPtr>{nullptr}),
                 foundation::FatalErrorRaised);
    EXPECT_THROW(
        NSCollectionLayoutGroup::horizontal(anySize, item(Dimension::absolute(1), Dimension::absolute(1)), 0),
        foundation::FatalErrorRaised);
    EXPECT_THROW(NSCollectionLayoutSection::make(nullptr), foundation::FatalErrorRaised);
}

}  // namespace
