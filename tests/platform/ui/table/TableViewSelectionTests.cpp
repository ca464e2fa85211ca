/*
 * Drives a table with simulated touches and with direct calls, then checks the selected rows, the
 * cells' state and the exact sequence of delegate events. Time is stepped by hand, so the delay
 * before a highlight and the length of an animation are under the test's control. The last group
 * checks where scrollToRow leaves the content offset when the table has insets.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.hpp"

namespace {

using namespace tabletest;
using Events = std::vector<std::string>;

struct Selection : ::testing::Test, TableFixture {
    Selection() { show(TextDataSource::rows({30})); }
    // The middle of a row on screen (the table fills the window).
    CGPoint pointIn(std::ptrdiff_t row) {
        const CGRect rect = tableView->rectForRow({row, 0});
        // Row rectangles are in content coordinates and touches in window coordinates, hence the
        // subtraction: row 5 has its middle at 242, which is 142 on screen at offset 100.
        return {rect.midX(), rect.midY() - tableView->contentOffset().y};
    }
};

TEST_F(Selection, ARestingFingerHighlightsAfterTheDelayAndLiftingSelects) {
    const auto finger = driver.down(pointIn(2));
    // The highlight must come after 0.05 seconds and by 0.25 seconds in total. A lift then removes
    // the highlight before willSelect and select are sent.
    driver.wait(0.05);
    EXPECT_TRUE(delegate->events.empty()) << "the scroll view holds the touch back for a moment";
    driver.wait(0.2);
    EXPECT_EQ(delegate->events, (Events{"highlight(0,2)"}));
    EXPECT_TRUE(tableView->cellForRow({2, 0})->isHighlighted());
    driver.up(finger, pointIn(2));
    EXPECT_EQ(delegate->events,
              (Events{"highlight(0,2)", "unhighlight(0,2)", "willSelect(0,2)", "select(0,2)"}));
    EXPECT_EQ(tableView->indexPathForSelectedRow(), (IndexPath{2, 0}));
    const auto cell = tableView->cellForRow({2, 0});
    EXPECT_TRUE(cell->isSelected());
    EXPECT_FALSE(cell->isHighlighted());
}

TEST_F(Selection, TapsSelectOneRowOrToggleSeveral) {
    driver.tap(pointIn(1));
    driver.tap(pointIn(4));
    EXPECT_EQ(tableView->indexPathsForSelectedRows(), (std::vector<IndexPath>{{4, 0}}));
    EXPECT_FALSE(tableView->cellForRow({1, 0})->isSelected());
    EXPECT_EQ(delegate->events.back(), "select(0,4)");
    EXPECT_NE(std::find(delegate->events.begin(), delegate->events.end(), "deselect(0,1)"),
              delegate->events.end())
        << "the previous row is deselected with the delegate told";

    // Row 4 stays selected through the switch. The taps add 1, add 3 and remove 1, leaving 3 and
    // 4, listed in row order and not in the order of tapping.
    tableView->setAllowsMultipleSelection(true);
    driver.tap(pointIn(1));
    driver.tap(pointIn(3));
    driver.tap(pointIn(1));
    EXPECT_EQ(tableView->indexPathsForSelectedRows(), (std::vector<IndexPath>{{3, 0}, {4, 0}}))
        << "rows add up; a second tap deselects";
    // Turning multiple selection off clears the selection altogether; it doesn't keep one of the
    // rows.
    tableView->setAllowsMultipleSelection(false);
    EXPECT_TRUE(tableView->indexPathsForSelectedRows().empty()) << "one row at most from now on";
}

TEST_F(Selection, TheDelegateAndTheTableCanRefuseOrRedirect) {
    struct Case {
        const char* name;
        bool allowsSelection;
        bool highlights;
        // Two levels give three answers: an empty outer optional leaves the tapped row as it is, a
        // filled outer with an empty inner refuses the selection, and a filled inner names the row
        // to select instead.
        std::optional<std::optional<IndexPath>> redirect;
        std::optional<IndexPath> selected;
    };
    const std::vector<Case> cases{
        {"selection off", false, true, std::nullopt, std::nullopt},
        {"no highlight, no selection", true, false, std::nullopt, std::nullopt},
        {"willSelect refuses", true, true, std::optional<IndexPath>{}, std::nullopt},
        {"willSelect picks another row", true, true, IndexPath{7, 0}, IndexPath{7, 0}},
    };
    for (const Case& c : cases) {
        // The cases share one table, so the selection is cleared first; otherwise a row left from
        // an earlier case could be taken for this one's result.
        tableView->selectRow(std::nullopt, false, UITableView::ScrollPosition::none);
        tableView->setAllowsSelection(c.allowsSelection);
        delegate->highlights = c.highlights;
        delegate->redirectSelection = c.redirect;
        driver.tap(pointIn(2));
        EXPECT_EQ(tableView->indexPathForSelectedRow(), c.selected) << c.name;
    }
}

TEST_F(Selection, ScrollingCancelsTheHighlightAndSelectsNothing) {
    const auto finger = driver.down(pointIn(5));
    driver.wait(0.25);
    EXPECT_EQ(delegate->events, (Events{"highlight(0,5)"}));
    // Taken once before the drag, because pointIn depends on the content offset, which changes as
    // the table follows the finger.
    const CGPoint start = pointIn(5);
    for (int step = 1; step <= 6; ++step) {
        driver.wait(0.03);
        driver.move(finger, {start.x, start.y - 30 * step});
    }
    driver.up(finger, {start.x, start.y - 180});
    EXPECT_EQ(delegate->events, (Events{"highlight(0,5)", "unhighlight(0,5)"}));
    EXPECT_EQ(tableView->indexPathForSelectedRow(), std::nullopt);
    EXPECT_GT(tableView->contentOffset().y, 100) << "the drag scrolled";
}

TEST_F(Selection, SelectionFromCodeTellsTheDelegateNothingAndSurvivesReuse) {
    tableView->selectRow(IndexPath{0, 0}, false, UITableView::ScrollPosition::none);
    EXPECT_TRUE(delegate->events.empty());
    EXPECT_TRUE(tableView->cellForRow({0, 0})->isSelected());
    // Offset 600 puts row 0 well out of view, and the layout in between lets the table give up its
    // cell, so the return has to set the selected state again from the table's own record.
    tableView->setContentOffset({0, 600});
    layout();
    tableView->setContentOffset({0, 0});
    layout();
    EXPECT_TRUE(tableView->cellForRow({0, 0})->isSelected()) << "a cell shown again for the row is selected";
    EXPECT_FALSE(tableView->cellForRow({1, 0})->isSelected()) << "and a reused one for another row is not";
    tableView->deselectRow({0, 0}, true);
    EXPECT_EQ(tableView->indexPathForSelectedRow(), std::nullopt);
    EXPECT_TRUE(delegate->events.empty());
}

struct ScrollToRow : ::testing::Test, TableFixture {};

TEST_F(ScrollToRow, EachPositionPutsTheRowInItsPlaceWithinTheInsets) {
    tableView->setContentInset({100, 0, 50, 0});
    show(TextDataSource::rows({100}));
    // Visible height 844 − 150 = 694; row 40 spans 1760…1804.
    struct Case {
        UITableView::ScrollPosition position;
        CGFloat offset;
    };
    // Top: the row starts right under the 100-point inset, 1660. Middle: its centre 1782 less half
    // the visible height, 347, and the inset gives 1335. Bottom: 1804 − 694 − 100 = 1010.
    for (const Case& c : std::vector<Case>{{UITableView::ScrollPosition::top, 1760 - 100},
                                           {UITableView::ScrollPosition::middle, 1782 - 347 - 100},
                                           {UITableView::ScrollPosition::bottom, 1804 - 694 - 100}}) {
        tableView->scrollToRow({40, 0}, c.position, false);
        EXPECT_EQ(tableView->contentOffset().y, c.offset) << int(c.position);
    }
    // Aligning row 99 at the top would need 4356 − 100 = 4256, but the content with its bottom
    // inset allows at most 3606.
    tableView->scrollToRow({99, 0}, UITableView::ScrollPosition::top, false);
    EXPECT_EQ(tableView->contentOffset().y, 4400 + 50 - 844) << "never past the end";
    // Aligning row 0 at the bottom would need 44 − 694 − 100 = −750, so the offset stops at −100,
    // the top inset.
    tableView->scrollToRow({0, 0}, UITableView::ScrollPosition::bottom, false);
    EXPECT_EQ(tableView->contentOffset().y, -100) << "never before the start";

    tableView->scrollToRow({30, 0}, UITableView::ScrollPosition::none, false);
    EXPECT_EQ(tableView->contentOffset().y, 1364 - 694 - 100)
        << "from above: the least scroll shows it at the bottom";
    const CGFloat before = tableView->contentOffset().y;
    // At offset 570 the area between the insets covers 670 to 1364, and row 25 spans 1100 to 1144.
    tableView->scrollToRow({25, 0}, UITableView::ScrollPosition::none, false);
    EXPECT_EQ(tableView->contentOffset().y, before) << "already in view: no scroll";

    tableView->scrollToRow({60, 0}, UITableView::ScrollPosition::top, true);
    time.run(std::chrono::seconds(1));
    EXPECT_EQ(tableView->contentOffset().y, 2640 - 100) << "animated, it ends at the same place";
    layout();
    // Visibility is judged by the whole screen and not the area inside the insets: 2540 / 44 is
    // about 57.7, so row 57 comes first although row 60 is the one aligned.
    EXPECT_EQ(tableView->indexPathsForVisibleRows().front(), (IndexPath{57, 0}))
        << "rows under the top inset show";
}

}  // namespace
