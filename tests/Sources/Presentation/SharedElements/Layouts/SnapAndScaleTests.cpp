/*
 * Checks a horizontal strip that snaps released scrolls to whole slots and enlarges the cell at
 * the snap position. The Strip fixture builds the layout, data source and view and settles them;
 * tests then move the content offset and read the resulting attributes, or ask the layout directly
 * where a release would land. Scale and z index depend on the current offset, so each reading sets
 * the offset first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/Layouts/CollectionViewSnapAndScaleFlowLayout.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewDataSource.hpp"

namespace zova {
namespace {

class Faces : public ui::UICollectionViewDataSource {
public:
    std::ptrdiff_t count = 6;
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t) override { return count; }
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& view,
                                                            const foundation::IndexPath& path) override {
        return view.dequeueReusableCell("face", path);
    }
};

// A strip of 50-point squares 10 apart (a slot of 60) in a 300 × 100 collection view.
struct Strip {
    kittest::KitFixture f;
    std::shared_ptr<CollectionViewSnapAndScaleFlowLayout> layout =
        std::make_shared<CollectionViewSnapAndScaleFlowLayout>();
    std::shared_ptr<Faces> faces = std::make_shared<Faces>();
    std::shared_ptr<ui::UICollectionView> list;

    // Sizes and spacings are set before the view exists, and the data source before the view joins
    // the root, so the first layout pass already sees the final 60-point slots and six items.
    Strip() {
        layout->setItemSize({50, 50});
        layout->setMinimumLineSpacing(10);
        layout->setMinimumInteritemSpacing(0);
        list = ui::UICollectionView::make({{0, 0}, {300, 100}}, layout);
        list->registerCell<ui::UICollectionViewCell>("face");
        list->dataSource = faces;
        f.root()->addSubview(list);
        f.settle();
    }
    struct Look {
        ui::CGFloat scale;
        long z;
    };
    // Each item's scale and z index with the strip scrolled to `offset`.
    std::map<std::ptrdiff_t, Look> looksAt(ui::CGFloat offset) {
        // The offset has to be set before the query, because the scales are computed for the
        // position at the time of asking.
        list->setContentOffset({offset, 0});
        std::map<std::ptrdiff_t, Look> looks;
        // The rectangle spans x from -100 to 400 and the six items end at 350, so every item gets
        // an entry whatever the offset.
        for (const auto& e : layout->layoutAttributesForElementsInRect({{-100, 0}, {500, 100}}))
            looks[e->indexPath.item] = {e->transform().a, e->zIndex};
        return looks;
    }
};

// Z indices count down from the largest long, so a layout rule may subtract from this value but
// adding to it would overflow.
constexpr long top = std::numeric_limits<long>::max();

TEST(SnapAndScaleLayoutTest, ReleasesSnapToWholeSlots) {
    Strip strip;
    EXPECT_TRUE(strip.layout->firstSetupDone());
    EXPECT_EQ(strip.layout->scrollDirection(), ui::UICollectionViewScrollDirection::horizontal);
    EXPECT_EQ(strip.list->decelerationRate, ui::UIScrollViewDecelerationRate::normal);
    strip.looksAt(0);
    struct Case {
        ui::CGFloat inset, proposed, velocity, snapped;
    };
    // Without velocity the nearest slot wins: 70 ÷ 60 is about 1.17, giving 60, while 95 ÷ 60 is
    // about 1.58, giving 120. A positive velocity goes to the next slot and a negative one to the
    // slot before. The left inset is added before dividing and removed afterwards: 70 + 20 = 90 is
    // 1.5 slots, which rounds up to 120 and ends at 120 - 20 = 100, or goes down to 60 - 20 = 40.
    const Case cases[] = {
        {0, 70, 0, 60},  {0, 70, 1, 120},  {0, 70, -1, 60},  {0, 95, 0, 120},
        {0, 95, -1, 60}, {20, 70, 0, 100}, {20, 70, -1, 40},
    };
    for (const auto& c : cases) {
        strip.list->setContentInset({0, c.inset, 0, 0});
        // The vertical 7 must come back untouched, since only the horizontal offset snaps.
        auto target =
            strip.layout->targetContentOffsetForProposedContentOffset({c.proposed, 7}, {c.velocity, 0});
        EXPECT_EQ(target, (ui::CGPoint{c.snapped, 7})) << c.inset << " " << c.proposed << " " << c.velocity;
    }
    strip.list->setContentInset({});
    // Uses the same rounding as a release at rest: 95 is nearest to slot 2. The path lists the
    // item first, then the section.
    EXPECT_EQ(strip.layout->indexPath(95), (foundation::IndexPath{2, 0}));
    strip.layout->isPagingEnabled = false;
    EXPECT_EQ(strip.layout->targetContentOffsetForProposedContentOffset({70, 0}, {1, 0}),
              (ui::CGPoint{70, 0}));
}

TEST(SnapAndScaleLayoutTest, TheCellAtTheSnapPositionIsEnlarged) {
    Strip strip;
    auto rest = strip.looksAt(0);
    EXPECT_EQ(rest[0].scale, 2);
    EXPECT_EQ(rest[0].z, top);
    EXPECT_EQ(rest[1].scale, 1);
    EXPECT_EQ(rest[2].z, top - 2);
    // Half-way between two slots both are half enlarged and both on top.
    auto half = strip.looksAt(30);
    EXPECT_EQ(half[0].scale, 1.5);
    EXPECT_EQ(half[1].scale, 1.5);
    EXPECT_EQ(half[0].z, top);
    EXPECT_EQ(half[1].z, top);
    // A little further only the nearer one keeps the top.
    auto on = strip.looksAt(36);
    // At 36 item 1 is 24 points from the snap position, 24 ÷ 60 = 0.4 of a slot, so its scale is 2
    // - 0.4 = 1.6. Item 0 is 0.6 of a slot away and gets 1.4.
    EXPECT_DOUBLE_EQ(on[1].scale, 1.6);
    EXPECT_EQ(on[1].z, top);
    EXPECT_EQ(on[2].z, top - 2);
    EXPECT_DOUBLE_EQ(on[0].scale, 1.4);
    // Bouncing before the start measures from the absolute position.
    EXPECT_EQ(strip.looksAt(-30)[0].scale, 1.5);
}

TEST(SnapAndScaleLayoutTest, EmptyStripsAndNonSquareCells) {
    Strip strip;
    strip.looksAt(0);
    strip.faces->count = 0;
    strip.list->reloadData();
    strip.f.settle();
    EXPECT_TRUE(strip.layout->layoutAttributesForElementsInRect({{0, 0}, {300, 100}}).empty());
    EXPECT_EQ(strip.layout->cellSide(), 50);

    strip.faces->count = 3;
    strip.list->reloadData();
    strip.layout->setItemSize({60, 50});
    // Preparing happens before the capture starts, so the fatal error expected for a 60 × 50 cell
    // has to come from the attribute query.
    strip.layout->prepare();
    foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW(strip.layout->layoutAttributesForElementsInRect({{0, 0}, {300, 100}}),
                 foundation::FatalErrorRaised);
}

}  // namespace
}  // namespace zova
