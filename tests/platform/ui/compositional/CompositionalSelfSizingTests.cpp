/*
 * Checks how measured sizes in a SelfSizingCache replace estimated sides in a compositional
 * layout, and what becomes of them when items and sections change. The first three tests record a
 * measurement by element key, hand the cache to Solve by pointer and compare frames. The last
 * leaves the solver out: it applies batch updates to the cache and asks where a cell's and a
 * header's measurements went. IndexPath takes the item first, then the section.
 */
#include <gtest/gtest.h>

#include "CompositionalTestSupport.hpp"

namespace {

using namespace compositionaltest;
using compositional::LayoutElementKey;
using compositional::SelfSizingCache;
using foundation::IndexPath;
using Action = UICollectionViewUpdateItem::Action;

// Only the first row of section 0 and the header of section 1 are measured. The unmeasured header
// ends at 30, the fitted row at 30 + 150 = 180, and the 24-point gap puts the next row at 204.
// That row keeps its estimate and ends at 308, where section 1 starts; its 64-point header pushes
// the item to 372.
TEST(CompositionalSelfSizing, FittedHeightsReplaceEstimatesAndMoveWhatFollows) {
    auto section = listSection(Dimension::estimated(104));
    section->interGroupSpacing = 24;
    section->boundarySupplementaryItems = {header(Dimension::estimated(30))};
    SelfSizingCache fitted;
    fitted.record(LayoutElementKey::cell(IndexPath(0, 0)), {390, 104}, {390, 150});
    fitted.record(LayoutElementKey::supplementary("header", IndexPath(0, 1)), {390, 30}, {390, 64});
    Solve solve{{2, 1}, every(section)};
    solve.fitted = &fitted;
    const auto geometry = solve();
    EXPECT_EQ(geometry.sections[0].supplementaries[0].frame, (CGRect{0, 0, 390, 30}))
        << "not measured: the estimate";
    EXPECT_EQ(itemFrames(geometry.sections[0]), (std::vector<CGRect>{{0, 30, 390, 150}, {0, 204, 390, 104}}));
    EXPECT_EQ(geometry.sections[1].supplementaries[0].frame, (CGRect{0, 308, 390, 64}));
    EXPECT_EQ(geometry.sections[1].items[0].frame.origin.y, 372);
    // Only the height is an estimate; the width is a fraction of the container, so that axis does
    // not size itself.
    EXPECT_TRUE(geometry.sections[0].items[0].selfSizing.height);
    EXPECT_FALSE(geometry.sections[0].items[0].selfSizing.width);
}

TEST(CompositionalSelfSizing, OnlyEstimatedSidesTakeTheFittedSize) {
    struct Case {
        const char* name;
        Dimension width, height;
        // The size the element had when it was measured. A side that is not estimated must match
        // the solved size for the measurement to count: 320 against a solved 390 falls back to the
        // estimate, while {10, 10} is accepted when both sides are estimated.
        CGSize recordedAt;
        CGRect expected;
    };
    const CGSize fittedSize{200, 150};
    for (const Case& c : {
             Case{"estimated height at the same width",
                  Dimension::fractionalWidth(1),
                  Dimension::estimated(50),
                  {390, 50},
                  {0, 0, 390, 150}},
             Case{"measured at another width: the estimate",
                  Dimension::fractionalWidth(1),
                  Dimension::estimated(50),
                  {320, 50},
                  {0, 0, 390, 50}},
             Case{"absolute height ignores the measurement",
                  Dimension::fractionalWidth(1),
                  Dimension::absolute(50),
                  {390, 50},
                  {0, 0, 390, 50}},
             Case{"estimated in both",
                  Dimension::estimated(80),
                  Dimension::estimated(50),
                  {10, 10},
                  {0, 0, 200, 150}},
         }) {
        auto cell = item(c.width, c.height);
        auto section = NSCollectionLayoutSection::make(NSCollectionLayoutGroup::horizontal(
            size(Dimension::fractionalWidth(1), Dimension::estimated(50)), {cell}));
        SelfSizingCache fitted;
        fitted.record(LayoutElementKey::cell(IndexPath(0, 0)), c.recordedAt, fittedSize);
        Solve solve{{1}, every(section)};
        solve.fitted = &fitted;
        EXPECT_EQ(solve().sections[0].items[0].frame, c.expected) << c.name;
    }
}

TEST(CompositionalSelfSizing, AnEstimatedGroupFollowsItsTallestItemAndInsetsAlongEstimatesAreIgnored) {
    auto cell = item(Dimension::fractionalWidth(0.5), Dimension::estimated(40));
    // Half of 390 is 195, and 6 on either side leaves 183, the width the measurement must be
    // recorded at. The insets of 4 lie along the estimated height and are dropped, so the first
    // row starts at y 0 and heights stay 40 and 90.
    cell->contentInsets = {4, 6, 4, 6};
    auto section = NSCollectionLayoutSection::make(NSCollectionLayoutGroup::horizontal(
        size(Dimension::fractionalWidth(1), Dimension::estimated(48)), {cell}));
    SelfSizingCache fitted;
    fitted.record(LayoutElementKey::cell(IndexPath(1, 0)), {183, 40}, {183, 90});
    Solve solve{{3}, every(section)};
    solve.fitted = &fitted;
    const auto geometry = solve();
    // Two halves fill a group, so the third item wraps. Its y of 90 comes from the fitted second
    // item, not from the group's own estimate of 48.
    EXPECT_EQ(itemFrames(geometry.sections[0]),
              (std::vector<CGRect>{{6, 0, 183, 40}, {201, 0, 183, 90}, {6, 90, 183, 40}}));
}

TEST(CompositionalSelfSizing, FittedSizesFollowTheirElementsThroughBatchUpdates) {
    // A removal has only a path before, an insertion only a path after; moves and reloads carry
    // both.
    auto update = [](Action action, std::optional<IndexPath> before, std::optional<IndexPath> after,
                     bool isSection = false) {
        UICollectionViewUpdateItem item;
        item.updateAction = action;
        item.indexPathBeforeUpdate = before;
        item.indexPathAfterUpdate = after;
        item.isSection = isSection;
        return item;
    };
    struct Case {
        const char* name;
        std::vector<UICollectionViewUpdateItem> updates;
        // Where the cell measured at (2, 1) and the header of section 1 end up (absent: forgotten).
        std::optional<IndexPath> cell;
        std::optional<std::ptrdiff_t> headerSection;
    };
    // Removal paths use the old numbering and insertion paths the new one. With inserts at 0 and
    // 2, old items 0, 1 and 2 become 1, 3 and 4. A reload forgets the cell's size but keeps the
    // header's.
    const std::vector<Case> cases{
        {"an item deleted before it",
         {update(Action::remove, IndexPath(0, 1), std::nullopt)},
         IndexPath(1, 1),
         1},
        {"items inserted before it",
         {update(Action::insert, std::nullopt, IndexPath(0, 1)),
          update(Action::insert, std::nullopt, IndexPath(2, 1))},
         IndexPath(4, 1),
         1},
        {"an item inserted after it",
         {update(Action::insert, std::nullopt, IndexPath(3, 1))},
         IndexPath(2, 1),
         1},
        {"changes in another section",
         {update(Action::remove, IndexPath(0, 0), std::nullopt)},
         IndexPath(2, 1),
         1},
        {"deleted itself", {update(Action::remove, IndexPath(2, 1), std::nullopt)}, std::nullopt, 1},
        {"reloaded", {update(Action::reload, IndexPath(2, 1), IndexPath(2, 1))}, std::nullopt, 1},
        {"moved", {update(Action::move, IndexPath(2, 1), IndexPath(0, 0))}, IndexPath(0, 0), 1},
        {"another moved from before it to after it",
         {update(Action::move, IndexPath(0, 1), IndexPath(5, 1))},
         IndexPath(1, 1),
         1},
        {"a section deleted before it",
         {update(Action::remove, IndexPath(0, 0), std::nullopt, true)},
         IndexPath(2, 0),
         0},
        {"a section inserted before it",
         {update(Action::insert, std::nullopt, IndexPath(0, 0), true)},
         IndexPath(2, 2),
         2},
        {"its section deleted",
         {update(Action::remove, IndexPath(0, 1), std::nullopt, true)},
         std::nullopt,
         std::nullopt},
        {"its section moved",
         {update(Action::move, IndexPath(0, 1), IndexPath(0, 3), true)},
         IndexPath(2, 3),
         3},
    };
    const auto cellKey = LayoutElementKey::cell(IndexPath(2, 1));
    const auto headerKey = LayoutElementKey::supplementary("header", IndexPath(0, 1));
    const compositional::SelfSizingAxes height{false, true};
    for (const auto& c : cases) {
        SelfSizingCache cache;
        cache.record(cellKey, {390, 50}, {390, 77});
        cache.record(headerKey, {390, 30}, {390, 44});
        cache.applyUpdates(c.updates);
        for (std::ptrdiff_t s = 0; s < 5; ++s) {
            for (std::ptrdiff_t i = 0; i < 6; ++i) {
                // The whole grid is probed, so a measurement left behind at its old path fails
                // too. An empty optional equals no path, so then every position expects nothing.
                const bool expected = c.cell == IndexPath(i, s);
                EXPECT_EQ(
                    cache.fitted(LayoutElementKey::cell(IndexPath(i, s)), {390, 50}, height).has_value(),
                    expected)
                    << c.name << " at " << i << "," << s;
            }
            EXPECT_EQ(
                cache.fitted(LayoutElementKey::supplementary("header", IndexPath(0, s)), {390, 30}, height)
                    .has_value(),
                c.headerSection == s)
                << c.name << " header in " << s;
        }
    }
}

}  // namespace
