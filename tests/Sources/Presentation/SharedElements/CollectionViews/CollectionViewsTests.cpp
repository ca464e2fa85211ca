/*
 * Drives three collection views: one that reconfigures visible cells in place on reload, one whose
 * intrinsic height follows its content, and one that ignores touch delay. A data source with
 * editable texts and kinds feeds the first two and counts how often it is asked for a cell. The
 * tests change the data, tell the list, then let the fixture settle before they look at cells or
 * sizes.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/CollectionViews/ContentSizedCollectionView.hpp"
#include "Presentation/SharedElements/CollectionViews/SmartUICollectionView.hpp"
#include "ui/UICollectionViewCell.hpp"
#include "ui/UICollectionViewDataSource.hpp"
#include "ui/UICollectionViewFlowLayout.hpp"
#include "ui/UILabel.hpp"

namespace zova {
namespace {

class TextCell : public ui::UICollectionViewCell {
public:
    std::string text;
};

// Rows of text; each item's cell kind ("text" or "other") can be changed.
class Rows : public ui::UICollectionViewDataSource {
public:
    std::vector<std::string> texts{"a", "b", "c"};
    std::vector<std::string> kinds{"text", "text", "text"};
    int asked = 0;
    std::ptrdiff_t numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t) override {
        return std::ptrdiff_t(texts.size());
    }
    std::shared_ptr<ui::UICollectionViewCell> cellForItemAt(ui::UICollectionView& view,
                                                            const foundation::IndexPath& path) override {
        ++asked;
        // Both kinds are registered with TextCell, so the cast holds for either. Texts and kinds
        // are indexed together and must keep the same length.
        auto cell = std::dynamic_pointer_cast<TextCell>(
            view.dequeueReusableCell(kinds[std::size_t(path.item)], path));
        cell->text = texts[std::size_t(path.item)];
        return cell;
    }
};

struct SmartList {
    kittest::KitFixture f;
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::shared_ptr<ui::UICollectionViewFlowLayout> flow = ui::UICollectionViewFlowLayout::make();
    std::shared_ptr<SmartUICollectionView> list;

    SmartList() {
        // One item fills the width, so 100-point rows in a 150-point view leave items 0 and 1 on
        // screen and item 2 below it. Zero overscan keeps item 2 from getting a cell early.
        flow->setItemSize({300, 100});
        list = SmartUICollectionView::make({{0, 0}, {300, 150}}, flow);
        list->overscan = 0;
        list->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
        list->registerCell<TextCell>("text");
        list->registerCell<TextCell>("other");
        list->dataSource = rows;
        f.root()->addSubview(list);
        f.settle();
    }
    // Null for an item without a cell, which is how the tests see that it is off screen.
    std::shared_ptr<TextCell> shown(std::ptrdiff_t item) {
        return std::dynamic_pointer_cast<TextCell>(list->cellForItem({item, 0}));
    }
};

TEST(SmartCollectionViewTest, VisibleCellsAreReconfiguredInPlace) {
    SmartList s;
    ASSERT_TRUE(s.shown(0) && s.shown(1));
    ASSERT_FALSE(s.shown(2));
    auto first = s.shown(0), second = s.shown(1);
    s.rows->texts = {"A", "B", "C"};
    s.rows->kinds[1] = "other";
    // Drops the requests made by the first layout, so the count covers the reload and what follows
    // it.
    s.rows->asked = 0;
    s.list->reloadItems({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(s.list->currentMode(), SmartUICollectionView::DequeueMode::reload);
    s.f.settle();
    // Item 0 kept its cell with the new text; item 1 changed kind and got a new cell.
    EXPECT_EQ(s.shown(0), first);
    EXPECT_EQ(first->text, "A");
    EXPECT_NE(s.shown(1), second);
    EXPECT_EQ(s.shown(1)->text, "B");
    EXPECT_EQ(s.shown(1)->reuseIdentifier(), "other");
    // Asked once each for the visible two by the reload itself, once more for item 1 by the
    // platform's reload; the off-screen item only when it comes on screen.
    EXPECT_EQ(s.rows->asked, 3);
    s.list->setContentOffset({0, 150});
    s.f.settle();
    EXPECT_EQ(s.shown(2)->text, "C");
}

TEST(SmartCollectionViewTest, OtherUpdatesDequeueNormallyAndBatchesEndInNone) {
    SmartList s;
    auto first = s.shown(0);
    // Leaves the list in reload mode, so the batch has to replace a mode already set.
    s.list->reloadItems({{0, 0}});
    std::optional<SmartUICollectionView::DequeueMode> modeAtCompletion;
    s.list->performBatchUpdates(
        [&] {
            // Data and insertItems change together inside the batch, from 3 items to 4, so the
            // list's count and the data source's agree when the batch ends.
            s.rows->texts.insert(s.rows->texts.begin(), "new");
            s.rows->kinds.insert(s.rows->kinds.begin(), "text");
            s.list->insertItems({{0, 0}});
            EXPECT_EQ(s.list->currentMode(), SmartUICollectionView::DequeueMode::insert);
        },
        [&](bool) { modeAtCompletion = s.list->currentMode(); });
    s.f.settle();
    EXPECT_EQ(modeAtCompletion, SmartUICollectionView::DequeueMode::none);
    // The inserted item got a cell of its own; the old first cell moved down.
    EXPECT_NE(s.shown(0), first);
    EXPECT_EQ(s.shown(0)->text, "new");
    EXPECT_EQ(s.shown(1), first);
    // A batch without a completion still ends in none.
    s.list->reloadItems({{0, 0}});
    s.list->performBatchUpdates([] {});
    s.f.settle();
    EXPECT_EQ(s.list->currentMode(), SmartUICollectionView::DequeueMode::none);
}

TEST(ContentSizedCollectionViewTest, ItsIntrinsicHeightIsItsContentHeight) {
    kittest::KitFixture f;
    auto flow = ui::UICollectionViewFlowLayout::make();
    flow->setItemSize({100, 40});
    flow->setMinimumLineSpacing(10);
    // The height of 10 is only a starting value. No height constraint is set below, so the
    // intrinsic height has to supply it: 3 * 40 + 2 * 10 = 140 for three rows.
    auto list = ContentSizedCollectionView::make({{0, 0}, {320, 10}}, flow);
    auto rows = std::make_shared<Rows>();
    rows->texts.clear();
    rows->kinds.clear();
    list->registerCell<TextCell>("text");
    list->dataSource = rows;
    list->setTranslatesAutoresizingMaskIntoConstraints(false);
    f.root()->addSubview(list);
    ui::NSLayoutConstraint::activate({list->topAnchor().constraintEqualTo(f.root()->topAnchor()),
                                      list->leadingAnchor().constraintEqualTo(f.root()->leadingAnchor()),
                                      list->widthAnchor().constraintEqualToConstant(320)});
    f.settle();
    EXPECT_EQ(list->intrinsicContentSize(), (ui::CGSize{ui::UIView::noIntrinsicMetric, 0}));
    // Seven items of 100 in rows of three: three rows of 40, 10 apart.
    rows->texts.assign(7, "x");
    rows->kinds.assign(7, "text");
    list->reloadData();
    f.settle();
    // The new content height changes the intrinsic height, which the frame has to follow; the
    // second settle leaves room for that further pass.
    f.settle();
    EXPECT_EQ(list->intrinsicContentSize().height, 140);
    EXPECT_EQ(list->frame().height(), 140);
}

TEST(CustomCollectionViewTest, TouchesAreNeverDelayed) {
    kittest::KitFixture f;
    auto list = CustomCollectionView::make({{0, 0}, {300, 300}}, ui::UICollectionViewFlowLayout::make());
    list->delaysContentTouches = true;
    // The stored flag stays as set; only the value in effect is forced to false.
    EXPECT_FALSE(list->delaysContentTouchesInEffect());
    EXPECT_TRUE(list->delaysContentTouches);
}

}  // namespace
}  // namespace zova
