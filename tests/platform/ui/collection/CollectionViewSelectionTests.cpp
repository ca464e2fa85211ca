/*
 * Sends taps, drags and selection calls to a collection view and checks which cells end up
 * selected and what the delegate heard. The fixture fills one section with 20 items; tests look up
 * a cell's centre, pass touches through the driver, then compare the view's selected index paths,
 * the cells' own flags and the recorder's event list. The expected offsets rest on rows 100 points
 * high in a view 844 high, which makes the content 2000 high.
 */
#include <gtest/gtest.h>

#include "CollectionTestSupport.hpp"
#include "ui/UIAction.hpp"
#include "ui/UIButton.hpp"

namespace {

using namespace collectiontest;
using Events = std::vector<std::string>;

struct Selection : ::testing::Test, CollectionFixture {
    Selection() { fill({range(0, 20)}); }
    // Worked out anew on each call from the cell's present position, so after a scroll it gives
    // the new place on screen. The cell is dereferenced unchecked, so the item must have one.
    CGPoint centreOf(std::ptrdiff_t item) const { return view->convert(cell(item)->center(), nullptr); }
};

TEST_F(Selection, ATapHighlightsThenSelectsAndASecondItemTakesTheSelection) {
    driver.tap(centreOf(1));
    EXPECT_EQ(recorder->events, (Events{"highlight 0.1", "unhighlight 0.1", "select 0.1"}));
    EXPECT_TRUE(cell(1)->isSelected());
    EXPECT_FALSE(cell(1)->isHighlighted());

    recorder->events.clear();
    driver.tap(centreOf(3));
    // Event text is section.item, while IndexPath takes the item first. The old item's deselect
    // has to come before the new item's select.
    EXPECT_EQ(recorder->events, (Events{"highlight 0.3", "unhighlight 0.3", "deselect 0.1", "select 0.3"}));
    EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<IndexPath>{{3, 0}}));
    EXPECT_FALSE(cell(1)->isSelected());
    EXPECT_TRUE(cell(3)->isSelected());
}

TEST_F(Selection, TheCellIsHighlightedWhileTheFingerRestsOnIt) {
    const auto finger = driver.down(centreOf(2));
    driver.wait(0.3);
    EXPECT_TRUE(cell(2)->isHighlighted());
    EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
    driver.up(finger, centreOf(2));
    EXPECT_FALSE(cell(2)->isHighlighted());
    EXPECT_TRUE(cell(2)->isSelected());
}

TEST_F(Selection, MultipleSelectionTogglesItems) {
    view->allowsMultipleSelection = true;
    driver.tap(centreOf(1));
    driver.tap(centreOf(4));
    driver.tap(centreOf(1));
    EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<IndexPath>{{4, 0}}));
    EXPECT_EQ(recorder->events.back(), "deselect 0.1");
}

TEST_F(Selection, ADragScrollsAndSelectsNothing) {
    driver.drag(centreOf(5), {centreOf(5).x, centreOf(5).y - 300}, 0.3, 10);
    driver.wait(3);
    EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
    // With a start position of 0, rfind matches at the front of the string alone, so "deselect"
    // and the highlight events pass and a leading "select" fails.
    for (const auto& event : recorder->events)
        EXPECT_EQ(event.rfind("select", 0), std::string::npos) << event;
    EXPECT_GT(view->contentOffset().y, 100);
}

TEST_F(Selection, TheDelegateMayRefuseAndSelectionCanBeSwitchedOff) {
    struct Refusing : Recorder {
        bool shouldSelectItemAt(UICollectionView&, const IndexPath& p) override { return p.item != 2; }
        bool shouldHighlightItemAt(UICollectionView&, const IndexPath& p) override { return p.item != 6; }
    };
    auto refusing = std::make_shared<Refusing>();
    view->delegate = refusing;
    driver.tap(centreOf(2));
    EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
    driver.tap(centreOf(6));  // never highlighted: a tap does not select it either
    EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
    view->allowsSelection = false;
    driver.tap(centreOf(3));
    EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
    // Item 2 was highlighted but not selected; items 6 and 3 heard nothing.
    EXPECT_EQ(refusing->events, (Events{"highlight 0.2", "unhighlight 0.2"}));
}

TEST_F(Selection, SelectionFromCodeFollowsItemsThroughUpdatesAndEndsWithAReload) {
    view->selectItem(IndexPath{5, 0}, false, UICollectionViewScrollPosition::none);
    EXPECT_TRUE(cell(5)->isSelected());
    EXPECT_TRUE(recorder->events.empty());  // code tells the delegate nothing
    // The model loses its first item in the same block that reports the deletion, so the item
    // counts agree when the view compares them. The selected item 5 thereby becomes item 4.
    view->performBatchUpdates([&] {
        model->sections[0].erase(model->sections[0].begin());
        view->deleteItems({{0, 0}});
    });
    time.run(1s);
    EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<IndexPath>{{4, 0}}));
    EXPECT_TRUE(cell(4)->isSelected());
    // Index 5 now belongs to the former item 6, which was never selected.
    EXPECT_FALSE(cell(5)->isSelected());
    view->reloadData();
    EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
    // A selected cell that scrolls away and back is still selected; its reused cell is not.
    view->selectItem(IndexPath{1, 0}, false, UICollectionViewScrollPosition::none);
    // Offset 1000 shows y 1000 to 1844, well past item 1 at 100 to 200, so its cell leaves the
    // screen.
    view->setContentOffset({0, 1000});
    window->layoutIfNeeded();
    for (const auto& shown : view->visibleCells()) EXPECT_FALSE(shown->isSelected());
    view->setContentOffset({0, 0});
    window->layoutIfNeeded();
    EXPECT_TRUE(cell(1)->isSelected());
}

TEST_F(Selection, ScrollingToAnItemPutsItWhereAsked) {
    struct Case {
        UICollectionViewScrollPosition position;
        IndexPath item;
        CGFloat offset;
    };
    using P = UICollectionViewScrollPosition;
    // Item 10 spans 1000 to 1100: its centre, 1050, less half the view gives 628, and its end less
    // 844 gives 256. Item 19 starts at 1900, but the offset stops at 1156. Centring item 0 would
    // need 50 - 422 = -372, so it stays at 0.
    const Case cases[] = {
        {P::top, {10, 0}, 1000},
        {P::centeredVertically, {10, 0}, 1050 - 422},
        {P::bottom, {10, 0}, 1100 - 844},
        {P::top, {19, 0}, 2000 - 844},       // held at the end of the content
        {P::centeredVertically, {0, 0}, 0},  // held at the start
    };
    for (const auto& c : cases) {
        view->scrollToItem(c.item, c.position, false);
        EXPECT_EQ(view->contentOffset().y, c.offset) << c.item.item;
        ASSERT_TRUE(cell(c.item.item));
    }
    view->scrollToItem({5, 0}, P::top, true);
    time.run(1s);
    EXPECT_EQ(view->contentOffset().y, 500);
}

TEST_F(Selection, AButtonInACellKeepsItsTouch) {
    auto button = UIButton::make(UIButtonType::system);
    button->setFrame({0, 0, 100, 100});
    int taps = 0;
    button->addAction(UIAction::make([&](UIAction&) { ++taps; }), UIControlEvents::touchUpInside);
    cell(2)->contentView()->addSubview(button);
    window->layoutIfNeeded();
    // Item 2 spans y 200 to 300, so this point falls at (50, 50) in its cell, inside the button.
    driver.tap(view->convert(CGPoint{50, 250}, nullptr));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(view->indexPathsForSelectedItems().empty());
}

}  // namespace
