/*
 * Runs batch updates on a real table view in a window and checks where rows, cells, selection and
 * completion calls end up. Each test changes the data source and names the matching operations,
 * normally inside the update closure, because the table compares its old counts with the source's
 * new ones when the batch closes. The manual clock then carries the animation forward, to its
 * middle or past its end. Results are read through the table's own lookups and through its
 * subviews.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TableTestSupport.hpp"
#include "foundation/FatalError.hpp"

namespace {

using namespace tabletest;
using namespace std::chrono_literals;
using Animation = UITableView::RowAnimation;
using Sections = std::vector<std::vector<std::string>>;

// The texts of the cells in the table, section by section, in row order; each cell must sit
// exactly on its row, fully shown.
Sections shown(UITableView& table) {
    // Starts with one empty entry per section, so a section without visible rows still takes its
    // place in the comparison.
    Sections texts(std::size_t(table.numberOfSections()));
    // Covers visible rows only, so a comparison with the full data holds just for tables that fit
    // the window.
    for (const auto& path : table.indexPathsForVisibleRows()) {
        const auto cell = table.cellForRow(path);
        EXPECT_EQ(cell->frame(), table.rectForRow(path)) << path.section << "," << path.item;
        EXPECT_EQ(cell->alpha(), 1);
        texts[std::size_t(path.section)].push_back(cell->textLabel()->text());
    }
    return texts;
}

// Counts cells among the direct subviews, which also catches cells of removed rows that the lookup
// by index path no longer returns.
int cellsIn(const UITableView& table) {
    int count = 0;
    for (const auto& subview : table.subviews())
        count += std::dynamic_pointer_cast<UITableViewCell>(subview) ? 1 : 0;
    return count;
}

// Gives each TEST_F a new plain table, with show, time and source available as its own members.
struct BatchUpdates : ::testing::Test, TableFixture {};

TEST(BatchUpdateCases, RowsAndSectionsEndWhereTheBatchSaysOnceTheAnimationIsOver) {
    struct Case {
        const char* name;
        Sections before, after;
        // Runs inside the batch, after the source already holds the rows of after.
        std::function<void(UITableView&)> operations;
    };
    const std::vector<Case> cases{
        {"insert and delete rows: deletes by old index, inserts by new",
         {{"a", "b", "c"}},
         {{"x", "a", "c", "y"}},
         [](UITableView& t) {
             // The braces are row first, then section. Old row 1, b, goes and leaves a, c; the
             // inserts then take new rows 0 and 3, giving x, a, c, y.
             t.deleteRows({{1, 0}}, Animation::left);
             t.insertRows({{0, 0}, {3, 0}}, Animation::right);
         }},
        {"move a row across sections",
         {{"a", "b"}, {"c"}},
         {{"b"}, {"c", "a"}},
         [](UITableView& t) {
             t.moveRow({0, 0}, {1, 1});
         }},
        {"reload a row",
         {{"a", "b"}},
         {{"a", "B"}},
         [](UITableView& t) {
             t.reloadRows({{1, 0}}, Animation::fade);
         }},
        {"delete a section and insert another",
         {{"a"}, {"b", "c"}},
         {{"b", "c"}, {"n", "m"}},
         [](UITableView& t) {
             // Old section 0 goes, so b, c becomes section 0, and the insert at new index 1 lands
             // behind it.
             t.deleteSections({0}, Animation::top);
             t.insertSections({1}, Animation::bottom);
         }},
        {"move a section",
         {{"a"}, {"b"}, {"c"}},
         {{"c"}, {"a"}, {"b"}},
         [](UITableView& t) { t.moveSection(2, 0); }},
        {"reload a section with new rows",
         {{"a"}, {"b"}},
         {{"a"}, {"p", "q", "r"}},
         [](UITableView& t) { t.reloadSections({1}, Animation::middle); }},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no cells or pending animations leak into the next one.
        TableFixture fixture;
        fixture.show(c.before);
        bool finished = false;
        int completions = 0;
        fixture.tableView->performBatchUpdates(
            [&] {
                fixture.source->sections = c.after;
                c.operations(*fixture.tableView);
            },
            [&](bool done) {
                finished = done;
                ++completions;
            });
        EXPECT_EQ(completions, 0) << c.name << ": the rows are still on their way";
        // Long enough to pass the end of the animation; no real time goes by.
        fixture.time.run(1s);
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_TRUE(finished) << c.name;
        fixture.layout();
        EXPECT_EQ(shown(*fixture.tableView), c.after) << c.name;
        std::size_t rows = 0;
        for (const auto& section : c.after) rows += section.size();
        EXPECT_EQ(cellsIn(*fixture.tableView), int(rows)) << c.name << ": cells of rows that went are gone";
    }
}

TEST_F(BatchUpdates, ALeavingRowFadesOutOnTheClockAndIsReusedAfterwards) {
    show({{"a", "b", "c"}});
    // Holds on to the cell itself, since after the update this index path answers with another
    // cell.
    const auto leaving = tableView->cellForRow({1, 0});
    tableView->performBatchUpdates([&] {
        source->sections = {{"a", "c"}};
        tableView->deleteRows({{1, 0}}, Animation::fade);
    });
    EXPECT_EQ(tableView->cellForRow({1, 0})->textLabel()->text(), "c")
        << "the table answers for the new rows at once";
    time.run(150ms);
    EXPECT_EQ(leaving->superview(), tableView) << "still fading";
    const float midway = leaving->layer()->presentation()->opacity();
    EXPECT_GT(midway, 0.05f);
    EXPECT_LT(midway, 0.95f);
    // Rows are 44 high, so the centre of row n is at n * 44 + 22. On its way from row 2 to row 1,
    // c must lie between 110 and 66. The presentation layer is asked because it holds the value in
    // flight.
    const CGFloat moving = tableView->cellForRow({1, 0})->layer()->presentation()->position().y;
    EXPECT_GT(moving, 44 + 22) << "c is moving up from row 2";
    EXPECT_LT(moving, 2 * 44 + 22);
    time.run(1s);
    EXPECT_EQ(leaving->superview(), nullptr);
    // Going into the pool does not prepare a cell. That happens when it is handed out again, which
    // makes the count 1 further down.
    EXPECT_EQ(static_cast<CountingCell&>(*leaving).preparedForReuse, 0);
    source->sections = {{"a", "c", "d"}};
    // A single operation outside a batch is an update by itself, so the source has to be changed
    // before it.
    tableView->insertRows({{2, 0}}, Animation::none);
    layout();
    EXPECT_EQ(tableView->cellForRow({2, 0}), leaving) << "the pool hands the cell out again";
    EXPECT_EQ(static_cast<CountingCell&>(*leaving).preparedForReuse, 1);
    EXPECT_EQ(leaving->textLabel()->text(), "d");
}

TEST_F(BatchUpdates, SelectionFollowsItsRowAndLeavesWithIt) {
    show({{"a", "b", "c"}});
    tableView->selectRow(IndexPath{2, 0}, false, UITableView::ScrollPosition::none);
    tableView->performBatchUpdates([&] {
        source->sections = {{"x", "a", "c"}};
        tableView->deleteRows({{1, 0}}, Animation::fade);
        tableView->insertRows({{0, 0}}, Animation::fade);
    });
    // The path reads the same as before because b left above c and x came in above it: 2 - 1 + 1 =
    // 2.
    EXPECT_EQ(tableView->indexPathForSelectedRow(), (IndexPath{2, 0})) << "c stays selected where it went";
    tableView->performBatchUpdates([&] {
        source->sections = {{"x", "a"}};
        tableView->deleteRows({{2, 0}}, Animation::fade);
    });
    EXPECT_EQ(tableView->indexPathForSelectedRow(), std::nullopt);
}

TEST_F(BatchUpdates, NestedBeginEndMakeOneBatchAndOutsideAWindowNothingAnimates) {
    show({{"a"}});
    tableView->beginUpdates();
    source->sections = {{"a", "b"}};
    tableView->insertRows({{1, 0}}, Animation::fade);
    // Joins the open batch instead of closing it. Counts are compared only at the outer end, where
    // 1 + 2 inserted = 3 matches the source.
    tableView->performBatchUpdates([&] {
        source->sections = {{"a", "b", "c"}};
        tableView->insertRows({{2, 0}}, Animation::fade);
    });
    EXPECT_EQ(tableView->numberOfRows(0), 1) << "nothing happens until the outer end";
    tableView->endUpdates();
    EXPECT_EQ(tableView->numberOfRows(0), 3);

    // The fixture's own pointer keeps the table alive outside the window.
    tableView->removeFromSuperview();
    bool completed = false;
    tableView->performBatchUpdates(
        [&] {
            source->sections = {{"c"}};
            // Both paths are old indices, so deleting row 0 does not shift the second one; a and b
            // go and c stays.
            tableView->deleteRows({{0, 0}, {1, 0}}, Animation::fade);
        },
        [&](bool) { completed = true; });
    time.runUntilIdle();
    EXPECT_TRUE(completed) << "without a window the update is immediate";
    EXPECT_EQ(tableView->numberOfRows(0), 1);
}

TEST_F(BatchUpdates, CountsThatDisagreeWithTheDataSourceStopTheProgram) {
    show({{"a", "b"}});
    // While this is in scope, a fatal error arrives as an exception that the test can catch.
    foundation::ScopedFatalErrorCapture capture;
    source->sections = {{"a", "b", "c"}};
    try {
        // An empty batch promises no change, but the source went from 2 rows to 3.
        tableView->performBatchUpdates([] {});
        FAIL() << "expected a stop";
    } catch (const foundation::FatalErrorRaised& error) {
        EXPECT_NE(std::string(error.what()).find("Invalid update: invalid number of rows in section 0"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
