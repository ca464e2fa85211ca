/*
 * Checks the diffable data source for table views against a real table in a window. A test applies
 * a snapshot, runs the manual clock so that animations can end, and compares the visible rows, the
 * lookups and the recorded log with what the snapshot asked for. Cells show their item's number as
 * text, which ties a row on screen back to its item. The later tests cover a table that has been
 * destroyed and a provider that gives no cell.
 */
#include <gtest/gtest.h>

#include "Core/DiffableDataSources/UIKit/TableViewDiffableDataSource.hpp"
#include "RecordingTableView.hpp"
#include "foundation/FatalError.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UILabel.hpp"

namespace {

using namespace diffabletest;
using namespace std::chrono_literals;
using DataSource = zova::TableViewDiffableDataSource<std::string, int>;
using Snapshot = DataSource::Snapshot;
using Animation = UITableView::RowAnimation;

// Appends a section before its items, because the items are then added to it by name. List order
// is kept: {{"a", {1, 2}}, {"b", {3}}} gives 1 and 2 in a, then 3 in b.
Snapshot makeSnapshot(const std::vector<std::pair<std::string, std::vector<int>>>& sections) {
    Snapshot snapshot;
    for (const auto& [section, items] : sections) {
        snapshot.appendSections({section});
        snapshot.appendItems(items, section);
    }
    return snapshot;
}

// Member order matters: the source is built from the table, so the table must be declared before
// it. The clock comes first and so outlives the views.
struct TableDataSource : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<RecordingTableView> table = std::make_shared<RecordingTableView>(CGRect{0, 0, 390, 844});
    std::shared_ptr<DataSource> source =
        DataSource::make(table, [](UITableView&, const IndexPath&, const int& item) {
            auto cell = UITableViewCell::make(UITableViewCell::CellStyle::defaultStyle, std::nullopt);
            cell->textLabel()->setText(std::to_string(item));
            return cell;
        });

    // Lays the table out once while it has no rows, then clears the log, so a test starts with
    // only its own lines.
    TableDataSource() {
        window->addSubview(table);
        table->layoutIfNeeded();
        table->log.clear();
    }
    // Forces a layout first, so that the cells match the current data. Only visible cells are
    // read, which is enough for the few rows used here.
    std::vector<std::string> shownRows() {
        table->layoutIfNeeded();
        std::vector<std::string> rows;
        for (const auto& cell : table->visibleCells()) rows.push_back(cell->textLabel()->text());
        return rows;
    }
};

TEST_F(TableDataSource, ItIsTheTablesDataSourceAtOnceAndAnswersFromWhatIsShown) {
    EXPECT_EQ(table->dataSource(), source);
    EXPECT_EQ(table->numberOfSections(), 0) << "nothing before the first apply";

    source->apply(makeSnapshot({{"a", {1, 2}}, {"b", {3}}}));
    time.run(1s);
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRows(0), 2);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"1", "2", "3"}));
    // An IndexPath is braced as item, then section: {0, 1} is the first row of section b, which
    // holds 3. In the other direction, item 2 is found at item 1 of section 0.
    EXPECT_EQ(source->itemIdentifier({0, 1}), 3);
    EXPECT_EQ(source->indexPath(2), (IndexPath{1, 0}));
    EXPECT_EQ(source->snapshot().numberOfItems(), 3u);

    // Rows are never editable or movable here, and headers and footers get no titles.
    EXPECT_FALSE(source->canEditRowAt(*table, {0, 0}));
    EXPECT_FALSE(source->canMoveRowAt(*table, {0, 0}));
    EXPECT_EQ(source->titleForHeaderInSection(*table, 0), std::nullopt);
    EXPECT_EQ(source->titleForFooterInSection(*table, 1), std::nullopt);
    // The index handed in comes back as it is, even though 7 lies beyond the two sections shown.
    EXPECT_EQ(source->sectionForSectionIndexTitle(*table, "B", 7), 7);
    EXPECT_TRUE(source->sectionIndexTitles(*table).empty());
}

TEST_F(TableDataSource, AllStagesOfAnApplyLandInOneBatchWithTheDefaultAnimation) {
    source->apply(makeSnapshot({{"a", {1, 2, 3}}}));
    time.run(1s);
    table->log.clear();
    bool completed = false;
    source->apply(makeSnapshot({{"a", {0, 1, 3}}}), true, [&] { completed = true; });
    // Going from 1, 2, 3 to 0, 1, 3, item 2 leaves from old row 1 and item 0 enters at new row 0.
    // Items 1 and 3 keep their relative order, so no move is logged. The whole log is there as
    // soon as apply returns; only the completion waits for the clock.
    EXPECT_EQ(table->log, (std::vector<std::string>{"begin", "deleteRows 0.1 automatic",
                                                    "insertRows 0.0 automatic", "end"}));
    EXPECT_FALSE(completed) << "the rows are still moving";
    time.run(1s);
    EXPECT_TRUE(completed);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"0", "1", "3"}));

    source->defaultRowAnimation = Animation::left;
    table->log.clear();
    // Section b is new, item 3 is gone and section a is marked for reload, so this apply needs
    // several operations, all of which must use the new default animation.
    Snapshot next = makeSnapshot({{"b", {7}}, {"a", {0, 1}}});
    next.reloadSections({"a"});
    source->apply(next);
    int operations = 0;
    for (const auto& line : table->log) {
        // Batch marks and moves carry no animation name, so they are passed over. The count
        // checked after the loop makes sure that it really tested some lines.
        if (line == "begin" || line == "end" || line.starts_with("move")) continue;
        ++operations;
        EXPECT_TRUE(line.ends_with(" left")) << line;
    }
    EXPECT_GT(operations, 1);
    time.run(1s);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"7", "0", "1"}));
}

TEST_F(TableDataSource, WithTheTableGoneOnlyTheShownSectionsChange) {
    std::weak_ptr<RecordingTableView> weakTable = table;
    // The window holds its subviews, so the table has to leave it before the fixture's pointer is
    // dropped. The expired check then shows that the source does not keep the table alive either.
    table->removeFromSuperview();
    table.reset();
    ASSERT_TRUE(weakTable.expired());
    bool completed = false;
    source->apply(makeSnapshot({{"a", {1, 2}}}), true, [&] { completed = true; });
    time.run(1s);
    EXPECT_EQ(source->core().numberOfSections(), 1);
    EXPECT_EQ(source->core().numberOfItems(0), 2);
    EXPECT_FALSE(completed);
}

TEST_F(TableDataSource, ACellProviderThatGivesNoCellStopsWithTheRowTableAndItem) {
    auto empty = DataSource::make(table, [](UITableView&, const IndexPath&, const int&) { return nullptr; });
    table->removeFromSuperview();  // outside a window the apply only reloads
    empty->apply(makeSnapshot({{"a", {42}}}));
    // While this object is in scope a fatal error arrives as an exception, so the test can read
    // its message instead of ending with it.
    foundation::ScopedFatalErrorCapture capture;
    try {
        (void)empty->cellForRowAt(*table, {0, 0});
        FAIL() << "expected a stop";
    } catch (const foundation::FatalErrorRaised& error) {
        // The message is searched in two pieces because the table's address between them differs
        // from run to run.
        const std::string message = error.what();
        EXPECT_NE(message.find(
                      "[Velmora] UITableView dataSource returned a nil cell for row at index path: [0, 0], "
                      "tableView: <UITableView: 0x"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("; frame = (0 0; 390 844)>, itemIdentifier: 42"), std::string::npos)
            << message;
    }
    try {
        (void)empty->cellForRowAt(*table, {5, 0});
        FAIL() << "expected a stop";
    } catch (const foundation::FatalErrorRaised& error) {
        // The path {5, 0} means item 5 of section 0, and the message prints the section first, as
        // [0, 5]. Section 0 holds one item, so nothing is found there.
        EXPECT_NE(
            std::string(error.what()).find("[Velmora] Item not found at the specified index path([0, 5])."),
            std::string::npos);
    }
}

}  // namespace
