/*
 * Checks how whole sections are arranged: stacking and spacing, headers, footers, backgrounds,
 * missing or empty sections, and headers that stay in view. Most tests fill in a Solve with item
 * counts and a section provider, adjust its configuration or container, run it and compare the
 * resulting frames. Pinning is a separate step applied to geometry that is already solved, so it
 * moves headers without laying the sections out again. Vertical positions add up from section to
 * section, so a change to one height shifts the numbers expected further down.
 */
#include <gtest/gtest.h>

#include "CompositionalTestSupport.hpp"

namespace {

using namespace compositionaltest;

// Sections like a settings list: full-width rows, sides inset 24, a card behind each section
// with the same sides, a 40-point header on the sections that have a title.
std::shared_ptr<NSCollectionLayoutSection> cardSection(bool titled) {
    // The rows keep the estimate as their height, since solving here involves no cells that could
    // report another one.
    auto section = listSection(Dimension::estimated(112));
    section->contentInsets = {0, 24, 0, 24};
    auto background = NSCollectionLayoutDecorationItem::background("TableDecorationView");
    // The background's insets count from the section's full frame, not from its content area: 390
    // - 48 = 342, the same as the rows. They have to be kept equal to the section's sides by hand.
    background->contentInsets = {0, 24, 0, 24};
    section->decorationItems = {background};
    if (titled) section->boundarySupplementaryItems = {header(Dimension::absolute(40))};
    return section;
}

TEST(CompositionalSections, SectionsStackWithInterSectionSpacingHeadersAndBackgrounds) {
    Solve solve{{2, 1}, [](std::ptrdiff_t index, const NSCollectionLayoutEnvironment&) {
                    return cardSection(index == 1);
                }};
    solve.configuration.interSectionSpacing = 24;
    const auto geometry = solve();
    ASSERT_EQ(geometry.sections.size(), 2u);
    const auto& first = geometry.sections[0];
    const auto& second = geometry.sections[1];

    EXPECT_EQ(itemFrames(first), (std::vector<CGRect>{{24, 0, 342, 112}, {24, 112, 342, 112}}));
    EXPECT_EQ(first.frame, (CGRect{0, 0, 390, 224}));
    ASSERT_EQ(first.decorations.size(), 1u);
    EXPECT_EQ(first.decorations[0].frame, (CGRect{24, 0, 342, 224}));
    EXPECT_EQ(first.decorations[0].indexPath, foundation::IndexPath(0, 0));
    EXPECT_LT(first.decorations[0].zIndex, 0) << "backgrounds lie behind the cells";
    EXPECT_TRUE(first.supplementaries.empty());

    // The second section starts 24 below the first; its header comes first, inside the insets.
    ASSERT_EQ(second.supplementaries.size(), 1u);
    EXPECT_EQ(second.supplementaries[0].frame, (CGRect{24, 248, 342, 40}));
    // Index paths are written item first, then section, so this is item 0 of section 1.
    EXPECT_EQ(second.supplementaries[0].indexPath, foundation::IndexPath(0, 1));
    EXPECT_EQ(second.supplementaries[0].kind, "header");
    EXPECT_EQ(itemFrames(second), (std::vector<CGRect>{{24, 288, 342, 112}}));
    EXPECT_EQ(second.decorations[0].frame, (CGRect{24, 248, 342, 152})) << "the card covers the header too";
    // The sum is 224 + 24 + (40 + 112) = 400, which also shows that the spacing falls between
    // sections and not after the last.
    EXPECT_EQ(geometry.contentSize.height, 400);
}

TEST(CompositionalSections, HeadersAndFootersTakeRoomAroundTheContentInsets) {
    auto section = listSection(Dimension::absolute(50));
    section->contentInsets = {10, 0, 20, 0};
    auto narrow = NSCollectionLayoutBoundarySupplementaryItem::make(
        size(Dimension::absolute(100), Dimension::absolute(30)), "footer", NSRectAlignment::bottomTrailing);
    auto note = NSCollectionLayoutBoundarySupplementaryItem::make(
        size(Dimension::absolute(90), Dimension::absolute(16)), "note", NSRectAlignment::bottom);
    // Order matters for items on the same edge. Downwards come the header 40, inset 10, row 50 and
    // inset 20, so the first footer starts at 120 and the note goes under it at 150. The footer's
    // x is 390 - 100 = 290, the note's (390 - 90) / 2 = 150, and the section ends at 150 + 16 =
    // 166.
    section->boundarySupplementaryItems = {header(Dimension::absolute(40)), narrow, note};
    const auto geometry = Solve{{1}, every(section)}();
    const auto& laidOut = geometry.sections[0];
    ASSERT_EQ(laidOut.supplementaries.size(), 3u);
    EXPECT_EQ(laidOut.supplementaries[0].frame, (CGRect{0, 0, 390, 40}));
    EXPECT_EQ(laidOut.items[0].frame, (CGRect{0, 50, 390, 50}));
    EXPECT_EQ(laidOut.supplementaries[1].frame, (CGRect{290, 120, 100, 30}))
        << "a footer below the bottom inset";
    EXPECT_EQ(laidOut.supplementaries[2].frame, (CGRect{150, 150, 90, 16})) << "centred when narrower";
    EXPECT_EQ(laidOut.frame.size.height, 166);
}

TEST(CompositionalSections, SectionsWithoutALayoutTakeNoRoomAndTheirItemsNoPlace) {
    Solve solve{{1, 3, 1}, [](std::ptrdiff_t index, const NSCollectionLayoutEnvironment&) {
                    // A null section stands for a section with no layout. It keeps its entry and
                    // its three unplaced items, so section and item indexes still match the counts
                    // given. The third section starts at 50 + 10 = 60.
                    return index == 1 ? nullptr : listSection(Dimension::absolute(50));
                }};
    solve.configuration.interSectionSpacing = 10;
    const auto geometry = solve();
    ASSERT_EQ(geometry.sections.size(), 3u);
    EXPECT_FALSE(geometry.sections[1].provided);
    ASSERT_EQ(geometry.sections[1].items.size(), 3u);
    for (const auto& laidOut : geometry.sections[1].items) EXPECT_FALSE(laidOut.isPlaced());
    EXPECT_EQ(geometry.sections[2].items[0].frame, (CGRect{0, 60, 390, 50})) << "one spacing, not two";
}

TEST(CompositionalSections, EmptySectionsKeepTheirHeaderAndInsets) {
    auto section = listSection(Dimension::absolute(50));
    section->contentInsets = {5, 0, 5, 0};
    section->boundarySupplementaryItems = {header(Dimension::absolute(40))};
    // With no items, the first section is still 40 + 5 + 5 = 50 high. The row of the second then
    // starts at 50 + 40 + 5 = 95.
    const auto geometry = Solve{{0, 1}, every(section)}();
    EXPECT_EQ(geometry.sections[0].frame.size.height, 50);
    EXPECT_EQ(geometry.sections[1].items[0].frame, (CGRect{0, 95, 390, 50}));
}

TEST(CompositionalSections, TheEnvironmentCarriesTheContainerAndTraits) {
    std::vector<NSCollectionLayoutEnvironment> seen;
    Solve solve{{1, 1}, [&](std::ptrdiff_t, const NSCollectionLayoutEnvironment& environment) {
                    // Stores a copy, so the values can be checked after solving has ended. The
                    // size check below also pins the provider to one call per section.
                    seen.push_back(environment);
                    return listSection(Dimension::absolute(10));
                }};
    solve.container = {768, 1000};
    solve.containerInsets = {0, 20, 0, 20};
    solve.traits.userInterfaceIdiom = UIUserInterfaceIdiom::pad;
    // The geometry is dropped on purpose; the test needs the provider calls that solving makes.
    solve();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].container.contentSize, (CGSize{768, 1000}));
    EXPECT_EQ(seen[0].container.effectiveContentSize(), (CGSize{728, 1000}));
    EXPECT_EQ(seen[0].traitCollection.userInterfaceIdiom, UIUserInterfaceIdiom::pad);
}

TEST(CompositionalSections, LayoutHeadersAndFootersFrameTheSections) {
    Solve solve{{1}, every(listSection(Dimension::absolute(50)))};
    // These belong to the layout and not to a section, so they are reported in their own list. The
    // banner pushes the row down to 30, the row ends at 80, and the closing item brings the height
    // to 100.
    solve.configuration.boundarySupplementaryItems = {
        header(Dimension::absolute(30), "top-banner"),
        header(Dimension::absolute(20), "end", NSRectAlignment::bottom)};
    const auto geometry = solve();
    ASSERT_EQ(geometry.layoutSupplementaries.size(), 2u);
    EXPECT_EQ(geometry.layoutSupplementaries[0].frame, (CGRect{0, 0, 390, 30}));
    EXPECT_EQ(geometry.sections[0].items[0].frame.origin.y, 30);
    EXPECT_EQ(geometry.layoutSupplementaries[1].frame, (CGRect{0, 80, 390, 20}));
    EXPECT_EQ(geometry.contentSize.height, 100);
}

TEST(CompositionalSections, PinnedHeadersFollowTheVisibleTopWithoutLeavingTheirSection) {
    auto section = listSection(Dimension::absolute(100));
    auto pinned = header(Dimension::absolute(40));
    pinned->pinToVisibleBounds = true;
    section->boundarySupplementaryItems = {pinned};
    const auto rest = Solve{{3, 3}, every(section)}();  // sections of 340 points
    struct Case {
        CGFloat visibleTop;
        CGFloat first, second;
    };
    // A header's y is the visible top, kept between its resting place and the section's bottom
    // less its own 40. For the first section that is 0 to 300, so a top of 310 gives 300; for the
    // second it is 340 to 640, so 900 gives 640. A top of -50, pulled past the start, leaves the
    // header at 0.
    for (const Case& c : {Case{0, 0, 340}, Case{-50, 0, 340}, Case{120, 120, 340}, Case{310, 300, 340},
                          Case{400, 300, 400}, Case{900, 300, 640}}) {
        // Pinning changes the frames in place, so every case starts from a fresh copy of the
        // resting geometry; otherwise one case's moved headers would be the next one's starting
        // point.
        auto shown = rest;
        compositional::pinBoundaryItems(shown, c.visibleTop, c.visibleTop + 500);
        EXPECT_EQ(shown.sections[0].supplementaries[0].frame.origin.y, c.first) << c.visibleTop;
        EXPECT_EQ(shown.sections[1].supplementaries[0].frame.origin.y, c.second) << c.visibleTop;
    }
    EXPECT_TRUE(compositional::hasPinnedBoundaryItems(rest));
    EXPECT_FALSE(
        compositional::hasPinnedBoundaryItems(Solve{{1}, every(listSection(Dimension::absolute(1)))}()));
}

}  // namespace
