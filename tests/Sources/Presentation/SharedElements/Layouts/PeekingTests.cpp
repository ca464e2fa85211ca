/*
 * Checks a pager whose neighbouring items peek in at the edges: the layout's geometry, the
 * snapping at the end of a drag, and the setup calls. The Pager fixture joins a collection view
 * with the peeking behaviour, which owns a layout and a paging object. Paging starts from the
 * offset it last recorded, not from where the list stands, so tests call scrollToItem before they
 * simulate a release. With the default settings in 300 points one step is 240, and the expected
 * offsets are multiples of it.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Layouts/CollectionViewPeekingBehavior.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"

namespace zova {
namespace {

class Pages : public ui::UICollectionViewDataSource {
public:
    std::ptrdiff_t count = 5;
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t) override { return count; }
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& view,
                                                            const foundation::IndexPath& path) override {
        return view.dequeueReusableCell("page", path);
    }
};

// A 300 × 200 pager over `count` items with the behaviour's layout installed.
struct Pager {
    kittest::KitFixture f;
    std::shared_ptr<Pages> pages = std::make_shared<Pages>();
    std::shared_ptr<CollectionViewPeekingBehavior> behavior;
    std::shared_ptr<ui::UICollectionView> list;

    explicit Pager(CollectionViewPeekingBehavior::Settings settings, std::ptrdiff_t count = 5) {
        // The count is set before the list gets its data source, so the first layout already sees
        // it.
        pages->count = count;
        behavior = CollectionViewPeekingBehavior::make(std::move(settings));
        list = ui::UICollectionView::make({{0, 0}, {300, 200}}, ui::UICollectionViewFlowLayout::make());
        configureForPeekingBehavior(*list, *behavior);
        list->registerCell<ui::UICollectionViewCell>("page");
        list->dataSource = pages;
        f.root()->addSubview(list);
        f.settle();
    }
    // Where a release from the current item at `velocity` towards `target` settles.
    ui::CGFloat release(ui::CGFloat velocity, ui::CGFloat target) {
        ui::CGPoint offset{target, 0};
        behavior->scrollViewWillEndDragging(*list, {velocity, 0}, offset);
        return offset.x;
    }
};

TEST(CellPeekingLayoutTest, ItemsFillTheLengthWithPeekingNeighbours) {
    // One item to show, peek 20, spacing 20 in 300 points: items 220 long, a slot of 240.
    Pager pager({});
    auto& layout = *pager.behavior->layout;
    // Peek and spacing are taken off both ends: 300 - 2 * (20 + 20) = 220. The first item starts
    // after one peek and one spacing, at 40, and the next one 220 + 20 = 240 further on.
    EXPECT_EQ(layout.frameForItem(0), (ui::CGRect{{40, 0}, {220, 200}}));
    EXPECT_EQ(layout.frameForItem(1), (ui::CGRect{{280, 0}, {220, 200}}));
    EXPECT_EQ(layout.collectionViewContentSize(), (ui::CGSize{80 + 5 * 240, 200}));
    // At rest on item 1, the neighbours show their last and first 20 points past the spacing.
    auto shown = ui::CGRect{{layout.startingPointForItem(1).x, 0}, {300, 200}};
    // Resting on item 1 means an offset of 240, so 240 to 540 is in view. Item 0 ends at 260 and
    // item 2 starts at 520.
    EXPECT_EQ(layout.frameForItem(0).maxX(), shown.minX() + 20);
    EXPECT_EQ(layout.frameForItem(2).minX(), shown.maxX() - 20);
    std::vector<std::ptrdiff_t> visible;
    for (const auto& element : layout.layoutAttributesForElementsInRect(shown))
        visible.push_back(element->indexPath.item);
    EXPECT_EQ(visible, (std::vector<std::ptrdiff_t>{0, 1, 2}));

    // Indexes are held between 0 and the count, and the count itself is allowed: with five items,
    // 5 and 9 both give 5 * 240 = 1200.
    const std::pair<std::ptrdiff_t, ui::CGFloat> starts[] = {{-3, 0}, {0, 0}, {2, 480}, {5, 1200}, {9, 1200}};
    for (auto [index, x] : starts) EXPECT_EQ(layout.startingPointForItem(index).x, x) << index;
    // A point belongs to the nearest slot start, so the change comes at half a slot, between 119
    // and 120.
    const std::pair<ui::CGFloat, std::ptrdiff_t> indexes[] = {
        {0, 0}, {119, 0}, {120, 1}, {-500, 0}, {1e9, 5}};
    for (auto [x, index] : indexes) EXPECT_EQ(layout.indexForItemAtPoint({x, 0}), index) << x;
}

TEST(CellPeekingLayoutTest, WithoutADataSourceItemsAreWholeScreens) {
    Pager pager({});
    auto& layout = *pager.behavior->layout;
    // This drops the layout's own source of peeking values; the list keeps its five pages. The
    // step is then the full 300 points.
    layout.dataSource.reset();
    EXPECT_EQ(layout.frameForItem(2), (ui::CGRect{{600, 0}, {300, 200}}));
    EXPECT_EQ(layout.startingPointForItem(2).x, 600);

    // Vertical scrolling swaps the axes.
    layout.scrollDirection = ui::UICollectionViewScrollDirection::vertical;
    EXPECT_EQ(layout.frameForItem(1), (ui::CGRect{{0, 200}, {300, 200}}));
    // Five items of the view's height make 5 * 200 = 1000.
    EXPECT_EQ(layout.collectionViewContentSize(), (ui::CGSize{300, 1000}));
}

TEST(CellPeekingLayoutTest, BoundsForRowShrinksAnItemInsideItsSlot) {
    Pager pager({.boundsForRow = [](std::ptrdiff_t) { return ui::CGSize{100, 50}; }});
    auto attributes = pager.behavior->layout->layoutAttributesForItem({1, 0});
    // The slot of item 1 starts at 280 and is 220 by 200. The smaller item is centred in it: 280 +
    // (220 - 100) / 2 = 340 and (200 - 50) / 2 = 75.
    EXPECT_EQ(attributes->frame(), (ui::CGRect{{340, 75}, {100, 50}}));
}

TEST(CellPeekingLayoutTest, DegenerateGeometryStaysFinite) {
    // Peeks that fill the whole length leave items no extent: every point is the first item.
    Pager pager({.cellSpacing = 0, .cellPeekWidth = 150});
    // Here 300 - 2 * 150 leaves a step of 0, by which a position cannot be divided.
    EXPECT_EQ(pager.behavior->layout->indexForItemAtPoint({500, 0}), 0);
    // No items to show lays out as one.
    pager.behavior->cellPeekWidth = 0;
    pager.behavior->numberOfItemsToShow = 0;
    EXPECT_EQ(pager.behavior->layout->frameForItem(1), (ui::CGRect{{300, 0}, {300, 200}}));
}

TEST(PeekingPagingTest, ReleasesSnapToWholeItems) {
    struct Case {
        const char* name;
        CollectionViewPeekingBehavior::Settings settings;
        std::ptrdiff_t count, from;
        ui::CGFloat velocity, target, settles;
    };
    // Targets are rounded to slots of 240: 590 is nearest to 2 * 240 = 480, and 730 to 3 * 240 =
    // 720. The limits then count from the starting item: a target of 960 would be four items on,
    // but a maximum of 1 stops at 240, while a target of 10 is stretched to 3 by the minimum and
    // cut back to 2 by the maximum. From item 3 a target of 1200 means index 5, past the last
    // item, and the pager stays at 720.
    const Case cases[] = {
        {"slow release settles on the nearest item", {}, 5, 1, 0.1, 590, 480},
        {"fast swipe moves as many items as it passed", {}, 5, 0, 2, 730, 720},
        {"the maximum bounds a fast swipe", {.maximumItemsToScroll = 1}, 5, 0, 2, 960, 240},
        {"the minimum lengthens a short one", {.minimumItemsToScroll = 2}, 5, 0, 1, 100, 480},
        {"the maximum wins over the minimum",
         {.minimumItemsToScroll = 3, .maximumItemsToScroll = 2},
         5,
         0,
         1,
         10,
         480},
        {"backwards on the first item stays", {}, 5, 0, -2, -100, 0},
        {"forwards on the last item stays", {}, 5, 4, 2, 1200, 960},
        {"a swipe past the end stays", {}, 5, 3, 2, 1200, 720},
        {"one item never moves", {}, 1, 0, 2, 240, 0},
        {"backwards from the middle", {}, 5, 3, -0.5, 300, 240},
    };
    for (const auto& c : cases) {
        // A new pager for each case keeps one case's recorded offset from becoming the start of
        // the next.
        Pager pager(c.settings, c.count);
        pager.behavior->scrollToItem(c.from, false);
        EXPECT_EQ(pager.release(c.velocity, c.target), c.settles) << c.name;
        // The recorded offset must agree with the one handed back, since the next drag is measured
        // from it.
        EXPECT_EQ(pager.behavior->paging->currentContentOffset, c.settles) << c.name;
    }
}

TEST(PeekingPagingTest, ScrollingToAnItemMovesTheContentAndRecordsIt) {
    Pager pager({.velocityThreshold = 0.05});
    pager.behavior->scrollToItem(2, false);
    EXPECT_EQ(pager.list->contentOffset().x, 480);
    EXPECT_EQ(pager.behavior->currentIndex(), 2);
    // Beyond the last item: the end offset of index count.
    pager.behavior->scrollToItem(8, false);
    // Index 8 is cut to 5, one step past the last item, which itself rests at 960.
    EXPECT_EQ(pager.behavior->paging->currentContentOffset, 1200);
    // Scrolling by other means leaves the recorded item alone.
    pager.list->setContentOffset({0, 0});
    // The list now stands at 0, but the index comes from the recorded offset: 1200 / 240 = 5.
    EXPECT_EQ(pager.behavior->currentIndex(), 5);
    // Without a data source the paging object snaps to 0.
    CollectionViewPaging bare;
    ui::CGPoint target{300, 0};
    bare.collectionViewWillEndDragging(ui::UICollectionViewScrollDirection::horizontal, {1, 0}, target);
    // The proposed 300 is overwritten, not left as it was.
    EXPECT_EQ(target.x, 0);
    EXPECT_EQ(bare.currentIndex(), 0);
}

TEST(PeekingPagingTest, ConfiguringForTheDelegateSetsTheFlowDirection) {
    kittest::KitFixture f;
    auto flow = ui::UICollectionViewFlowLayout::make();
    auto list = ui::UICollectionView::make({{0, 0}, {300, 200}}, flow);
    // Paging is switched on first so that the check below can show it being switched off; the
    // system's own paging would stop at whole view widths instead of items.
    list->isPagingEnabled = true;
    configureForPeekingDelegate(*list, ui::UICollectionViewScrollDirection::horizontal);
    // The list's existing flow layout is changed in place, so the pointer held here sees the new
    // direction.
    EXPECT_EQ(flow->scrollDirection(), ui::UICollectionViewScrollDirection::horizontal);
    EXPECT_EQ(list->decelerationRate, ui::UIScrollViewDecelerationRate::fast);
    EXPECT_FALSE(list->isPagingEnabled || list->showsHorizontalScrollIndicator ||
                 list->showsVerticalScrollIndicator);
}

}  // namespace
}  // namespace zova
