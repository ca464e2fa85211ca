/*
 * Checks what the collection view shows during and after batch updates, an animated layout change
 * and a released drag. A table of cases drives one parameterised test: each case changes the model
 * and reports the change in one batch, the manual clock runs past the animation, and the shown
 * cells are compared with the new data. The other tests look at the state in mid-animation, at
 * reports that contradict the data, and at changes made outside a batch. Throughout, the model has
 * to change in step with what the view is told.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "CollectionTestSupport.hpp"
#include "foundation/FatalError.hpp"

namespace {

using namespace collectiontest;

// A flow layout that writes down what it hears of updates.
struct ListeningLayout : UICollectionViewFlowLayout {
    // Keeps the order of the calls, which the test compares as a whole.
    std::vector<std::string> heard;
    std::vector<UICollectionViewUpdateItem> items;
    void prepareForCollectionViewUpdates(const std::vector<UICollectionViewUpdateItem>& updates) override {
        UICollectionViewFlowLayout::prepareForCollectionViewUpdates(updates);
        heard.push_back("prepare updates");
        items = updates;
    }
    void finalizeCollectionViewUpdates() override {
        UICollectionViewFlowLayout::finalizeCollectionViewUpdates();
        heard.push_back("finalize");
    }
};

// The updates function only reports to the view; the test itself swaps the model from before to
// after.
struct BatchCase {
    std::string name;
    std::vector<std::vector<int>> before;
    std::vector<std::vector<int>> after;
    std::function<void(UICollectionView&)> updates;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the object's raw
// bytes.
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

IndexPath at(std::ptrdiff_t item, std::ptrdiff_t section = 0) { return IndexPath::forItem(item, section); }

// Deletes and the sources of moves name places before the batch; inserts and the targets of moves
// name places after it. Keep the cases small: the test expects a cell for every item of the
// result, so all rows must fit into the 844 points of the window.
const std::vector<BatchCase> batchCases = {
    {"insert at the start",
     {{0, 1, 2, 3}},
     {{9, 0, 1, 2, 3}},
     [](UICollectionView& v) { v.insertItems({at(0)}); }},
    {"delete in the middle",
     {{0, 1, 2, 3}},
     {{0, 3}},
     [](UICollectionView& v) {
         // Both numbers are old places, so removing 2 does not shift 1, and the order in the list
         // has no effect.
         v.deleteItems({at(2), at(1)});
     }},
    {"move forward",
     {{0, 1, 2, 3, 4}},
     {{1, 2, 0, 3, 4}},
     [](UICollectionView& v) { v.moveItem(at(0), at(2)); }},
    {"move backward",
     {{0, 1, 2, 3, 4}},
     {{4, 0, 1, 2, 3}},
     [](UICollectionView& v) { v.moveItem(at(4), at(0)); }},
    {"reload shows the new value",
     {{0, 1, 2}},
     {{0, 7, 2}},
     [](UICollectionView& v) { v.reloadItems({at(1)}); }},
    {"deletes name old places, inserts new ones",
     {{0, 1, 2, 3, 4}},
     {{8, 0, 2, 4, 9}},
     [](UICollectionView& v) {
         // Old places 1 and 3 go, which leaves 0, 2, 4. Then 8 and 9 take the new places 0 and 4,
         // giving 8, 0, 2, 4, 9.
         v.deleteItems({at(1), at(3)});
         v.insertItems({at(0), at(4)});
     }},
    {"delete, insert and move together",
     {{0, 1, 2, 3, 4, 5}},
     {{5, 0, 2, 7, 3, 4}},
     [](UICollectionView& v) {
         // The value at old place 1 goes, the 5 moves to new place 0 and the 7 takes new place 3.
         // The untouched 0, 2, 3, 4 fill the free places 1, 2, 4, 5 in their old order.
         v.deleteItems({at(1)});
         v.insertItems({at(3)});
         v.moveItem(at(5), at(0));
     }},
    {"insert a section",
     {{0, 1}, {2}},
     {{0, 1}, {5, 6}, {2}},
     [](UICollectionView& v) { v.insertSections({1}); }},
    {"delete a section",
     {{0, 1}, {2}, {3, 4}},
     {{0, 1}, {3, 4}},
     [](UICollectionView& v) { v.deleteSections({1}); }},
    {"move a section",
     {{0}, {1, 2}, {3}},
     {{3}, {0}, {1, 2}},
     [](UICollectionView& v) { v.moveSection(2, 0); }},
    {"reload a section", {{0}, {1, 2}}, {{0}, {7, 8, 9}}, [](UICollectionView& v) { v.reloadSections({1}); }},
    {"move an item across sections",
     {{0, 1}, {2, 3}},
     {{0}, {2, 1, 3}},
     [](UICollectionView& v) { v.moveItem(at(1, 0), at(1, 1)); }},
    {"items in a kept section beside a deleted one",
     {{0, 1}, {2}, {3, 4}},
     {{0}, {3, 4, 6}},
     [](UICollectionView& v) {
         // Deleting old section 1 turns old section 2 into new section 1. The item delete names
         // old section 0, while the insert uses the new numbering: 6 lands behind 3 and 4 in new
         // section 1.
         v.deleteSections({1});
         v.deleteItems({at(1, 0)});
         v.insertItems({at(2, 1)});
     }},
};

class BatchUpdates : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchUpdates, ItemsEndWhereTheChangesSay) {
    const auto& c = GetParam();
    CollectionFixture f;
    f.fill(c.before);
    bool finished = false;
    f.view->performBatchUpdates(
        [&] {
            // The new data must be in place by the end of this block, since its counts have to
            // equal the old ones plus inserts and less deletes.
            f.model->sections = c.after;
            c.updates(*f.view);
        },
        [&](bool done) { finished = done; });
    // One second of manual time outlasts the animation, so the completion has run and the layers
    // are at rest.
    f.time.run(1s);
    f.window->layoutIfNeeded();
    EXPECT_TRUE(finished);

    std::size_t expected = 0;
    for (std::size_t s = 0; s < c.after.size(); ++s)
        for (std::size_t i = 0; i < c.after[s].size(); ++i) {
            const auto path = at(std::ptrdiff_t(i), std::ptrdiff_t(s));
            auto shown = f.cell(path.item, path.section);
            // Stops the test at a missing cell, because the lines below dereference it.
            ASSERT_TRUE(shown) << s << "." << i;
            EXPECT_EQ(shown->value, c.after[s][i]) << s << "." << i;
            EXPECT_EQ(shown->frame(), f.view->layoutAttributesForItem(path)->frame()) << s << "." << i;
            // An inserted cell fades in, so anything below 1 would mean its animation did not end
            // properly.
            EXPECT_EQ(shown->alpha(), 1);
            EXPECT_EQ(shown->layer()->animationKeys().size(), 0u);
            ++expected;
        }
    // Nothing left over from the items that went.
    EXPECT_EQ(f.elementViews(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchUpdates, ::testing::ValuesIn(batchCases), [](const auto& info) {
    std::string name;
    // GoogleTest allows only letters, digits and underscores here, so "move forward" becomes
    // "move_forward". Names must still differ after that. The cast matters because isalnum is
    // undefined for negative char values.
    for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// Tests use the inherited fixture's members directly. Those that need a custom layout build a
// second fixture, since the inherited one is constructed with the plain flow layout.
struct Updates : ::testing::Test, CollectionFixture {
    static std::shared_ptr<ListeningLayout> listening() { return std::make_shared<ListeningLayout>(); }
};

TEST_F(Updates, AnimateOnTheSharedClockFromTheLayoutsStartAndTellTheLayout) {
    auto custom = listening();
    CollectionFixture f(custom);
    f.fill({{0, 1, 2}});
    // Kept from before the update, to prove later that the same cell object moved rather than a
    // new one taking its place.
    auto second = f.cell(1);
    bool finished = false;
    f.view->performBatchUpdates(
        [&] {
            f.model->sections = {{9, 0, 1, 2}};
            f.view->insertItems({at(0)});
        },
        [&](bool done) { finished = done; });

    // No time has run yet, so the layout hears both calls inside performBatchUpdates and not when
    // the animation ends.
    EXPECT_EQ(custom->heard, (std::vector<std::string>{"prepare updates", "finalize"}));
    ASSERT_EQ(custom->items.size(), 1u);
    EXPECT_EQ(custom->items[0].updateAction, UICollectionViewUpdateItem::Action::insert);
    EXPECT_EQ(custom->items[0].indexPathAfterUpdate, at(0));
    // An inserted item had no place before the batch, so this optional is empty.
    EXPECT_FALSE(custom->items[0].indexPathBeforeUpdate);

    // The cell that was item 1 is now item 2 and moves there; the new one fades in.
    EXPECT_EQ(f.cell(2), second);
    // The frame already holds the end position, y 200 instead of the old 100, while the movement
    // exists only as an animation on the layer.
    EXPECT_EQ(second->frame(), (CGRect{0, 200, 390, 100}));
    EXPECT_FALSE(second->layer()->animationKeys().empty());
    EXPECT_FALSE(f.cell(0)->layer()->animationKeys().empty());
    EXPECT_FALSE(finished);
    // Still inside the animation, so the completion must not have been called.
    f.time.run(100ms);
    EXPECT_FALSE(finished);
    f.time.run(1s);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(second->layer()->animationKeys().empty());
}

struct BrokenCase {
    std::string name;
    std::vector<std::vector<int>> after;
    std::function<void(UICollectionView&)> updates;
};

TEST_F(Updates, ChangesThatBreakTheIndexRulesAreProgrammingErrors) {
    const std::vector<std::vector<int>> before = {{0, 1, 2}, {3}};
    // Each entry breaks one rule against three items and one item. The first reports an insert, so
    // section 0 should hold 4 items, but the model still has 3. Where an index is wrong, the
    // counts do add up: deleting place 3 comes with a model of 3 - 1 = 2 items, so only the index
    // can raise the error.
    const BrokenCase cases[] = {
        {"count left unchanged after an insert", before, [](UICollectionView& v) { v.insertItems({at(0)}); }},
        {"insert without telling", {{0, 1, 2, 9}, {3}}, [](UICollectionView&) {}},
        {"delete past the old end", {{0, 1}, {3}}, [](UICollectionView& v) { v.deleteItems({at(3)}); }},
        {"insert past the new end", {{0, 1, 2, 9}, {3}}, [](UICollectionView& v) { v.insertItems({at(5)}); }},
        {"delete a section that is not there",
         {{0, 1, 2}},
         [](UICollectionView& v) { v.deleteSections({2}); }},
        {"sections do not add up", {{0, 1, 2}, {3}, {}}, [](UICollectionView&) {}},
        {"move and delete the same item",
         {{1, 2}, {3}},
         [](UICollectionView& v) {
             // Three items less one leaves the two in the model, so only the clash over old item 0
             // is wrong.
             v.deleteItems({at(0)});
             v.moveItem(at(0), at(1));
         }},
        {"two items moved to one place", before,
         [](UICollectionView& v) {
             // The counts stay at three; only the shared target place is wrong.
             v.moveItem(at(0), at(2));
             v.moveItem(at(1), at(2));
         }},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so a batch that broke off halfway cannot affect the next
        // one.
        CollectionFixture f;
        f.fill(before);
        // While this is in scope a fatal error arrives as an exception that EXPECT_THROW can
        // catch.
        foundation::ScopedFatalErrorCapture capture;
        EXPECT_THROW(f.view->performBatchUpdates([&] {
            f.model->sections = c.after;
            c.updates(*f.view);
        }),
                     foundation::FatalErrorRaised)
            << c.name;
    }
}

TEST_F(Updates, ChangesOutsideABatchAreABatchOfTheirOwn) {
    fill({{0, 1, 2}});
    // The model changes first, because the single delete below is a whole batch and is checked
    // against the data by itself.
    model->sections = {{0, 2}};
    view->deleteItems({at(1)});
    time.run(1s);
    EXPECT_EQ(cell(1)->value, 2);
    EXPECT_EQ(cell(1)->frame().origin.y, 100);
    EXPECT_EQ(elementViews(), 2u);
}

TEST_F(Updates, AnimatedLayoutChangeMovesTheCellsToTheNewLayout) {
    fill({range(0, 6)});
    auto grid = UICollectionViewFlowLayout::make();
    grid->setItemSize({130, 130});
    grid->setMinimumInteritemSpacing(0);
    grid->setMinimumLineSpacing(0);
    auto shown = cell(4);
    bool finished = false;
    view->setCollectionViewLayout(grid, true, [&](bool done) { finished = done; });
    EXPECT_EQ(view->collectionViewLayout(), grid);
    EXPECT_FALSE(layout->collectionView());
    EXPECT_EQ(cell(4), shown);
    // Three columns of 130 fill the width of 390, so item 4 is in the second row and second
    // column, at 130, 130.
    EXPECT_EQ(shown->frame(), (CGRect{130, 130, 130, 130}));
    EXPECT_FALSE(shown->layer()->animationKeys().empty());
    time.run(1s);
    EXPECT_TRUE(finished);
}

TEST_F(Updates, AReleasedDragComesToRestWhereTheLayoutSays) {
    // Snaps to whole rows of 100.
    struct Snapping : UICollectionViewFlowLayout {
        using UICollectionViewFlowLayout::targetContentOffsetForProposedContentOffset;
        CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint) const override {
            // Rounds to the nearest row: a proposed y of 234 becomes 200, and 260 becomes 300.
            return {proposed.x, std::round(proposed.y / 100) * 100};
        }
    };
    CollectionFixture f(std::make_shared<Snapping>());
    // Fifty rows are 5000 points tall, which leaves room to stop well before the end. The last
    // possible offset, 5000 - 844 = 4156, is not a whole row and would fail the check below.
    f.fill({range(0, 50)});
    f.driver.drag({200, 600}, {200, 430}, 0.2, 8);
    f.time.run(5s);
    const CGFloat rest = f.view->contentOffset().y;
    // Zero is a multiple of 100 too, so without this check a drag that did not scroll would pass.
    EXPECT_GT(rest, 0);
    EXPECT_EQ(std::fmod(rest, 100), 0) << rest;
}

}  // namespace
