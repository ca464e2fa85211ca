/*
 * Checks that a table view controller serves as its own table's data source and delegate, clears
 * the selection when about to appear, and is told apart from an ordinary delegate.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.hpp"
#include "ui/UITableViewController.hpp"

namespace {

using namespace tabletest;

// Supplies row counts but no cells, so the test asks for counts and selection without laying the
// table out.
struct Rows : UITableViewController {
    using UITableViewController::UITableViewController;
    std::ptrdiff_t numberOfRowsInSection(UITableView&, std::ptrdiff_t) override { return 3; }
};

TEST(TableViewController, ItsTableHasItAsDataSourceAndDelegateAndLosesItsSelectionOnAppearing) {
    testsupport::ManualTime time;
    auto controller = std::make_shared<Rows>(UITableView::Style::grouped);
    const auto table = controller->tableView();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->style(), UITableView::Style::grouped);
    EXPECT_EQ(table->dataSource().get(), static_cast<UITableViewDataSource*>(controller.get()));
    EXPECT_TRUE(UITableViewController::isDelegateOf(*table));
    EXPECT_EQ(table->numberOfRows(0), 3);

    table->selectRow(IndexPath{1, 0}, false, UITableView::ScrollPosition::none);
    // Called directly, as no window is there to trigger it.
    controller->viewWillAppear(false);
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);

    auto other = UITableView::make();
    const auto plainDelegate = std::make_shared<RecordingTableDelegate>();
    other->setDelegate(plainDelegate);
    // Makes sure a delegate is present, so the false below comes from its type and not from its
    // absence.
    ASSERT_TRUE(other->tableDelegate());
    EXPECT_FALSE(UITableViewController::isDelegateOf(*other));
}

}  // namespace
