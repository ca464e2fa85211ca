/*
 * Checks planTableUpdate without any table view: it gets the row counts per section before and
 * after, plus a batch of operations, and returns either a plan or an error text. The plan is read
 * backwards, from each new row or section to the old place it came from. One test compares plans
 * for valid batches, the other the exact message for batches that cannot be right.
 */
#include <gtest/gtest.h>

#include "TableUpdatePlan.hpp"

namespace {

using namespace ui;
using namespace ui::table;
using foundation::IndexPath;
using Animation = UITableViewRowAnimation;
using Rows = std::vector<std::vector<std::optional<IndexPath>>>;

constexpr auto fade = Animation::fade;
// Marks a new row or section that has no old place to come from.
const std::nullopt_t fresh = std::nullopt;

// Takes the section first, while IndexPath takes the row first, so at(1, 0) is row 0 of section 1.
IndexPath at(std::ptrdiff_t section, std::ptrdiff_t row) { return IndexPath(row, section); }

TEST(TableUpdatePlan, RowsFollowTheOperationsDeletesAndReloadsByOldIndexInsertsByNew) {
    struct Case {
        const char* name;
        // One row count per section: {2, 1} means two sections, the first with two rows and the
        // second with one.
        std::vector<std::ptrdiff_t> before, after;
        TableUpdateBatch batch;
        // Indexed by new section and new row; each entry is the old path of that row, or fresh.
        Rows rows;
        // Indexed by new section, holding the old section number or fresh.
        std::vector<std::optional<std::ptrdiff_t>> sections;
    };
    // In the second case, old row 0 goes, old rows 1 and 2 slide to 0 and 1, and new row 2 is
    // fresh. Reloads count as new in the plan even though the position stays. Deleting section 0
    // of {1, 2} leaves one section whose source is old section 1, so its rows are listed as at(1,
    // 0) and at(1, 1).
    const std::vector<Case> cases{
        {"nothing changes", {2}, {2}, {}, {{at(0, 0), at(0, 1)}}, {0}},
        {"delete the first row and insert at the end: both address their own side",
         {3},
         {3},
         {.deletedRows = {{at(0, 0), fade}}, .insertedRows = {{at(0, 2), fade}}},
         {{at(0, 1), at(0, 2), fresh}},
         {0}},
        {"a reloaded row keeps its place with a new cell",
         {3},
         {3},
         {.reloadedRows = {{at(0, 1), fade}}},
         {{at(0, 0), fresh, at(0, 2)}},
         {0}},
        {"a row moves across sections",
         {2, 1},
         {1, 2},
         {.movedRows = {{at(0, 0), at(1, 1)}}},
         {{at(0, 1)}, {at(1, 0), at(0, 0)}},
         {0, 1}},
        {"a row moves within its section",
         {3},
         {3},
         {.movedRows = {{at(0, 2), at(0, 0)}}},
         {{at(0, 2), at(0, 0), at(0, 1)}},
         {0}},
        {"a deleted section takes its rows; rows of the next one move up",
         {1, 2},
         {2},
         {.deletedSections = {{0, fade}}},
         {{at(1, 0), at(1, 1)}},
         {1}},
        {"an inserted section is all new; the one after keeps its rows",
         {1},
         {2, 1},
         {.insertedSections = {{0, fade}}},
         {{fresh, fresh}, {at(0, 0)}},
         {fresh, 0}},
        {"a reloaded section is new, though it stays where it was",
         {1, 1},
         {1, 3},
         {.reloadedSections = {{1, fade}}},
         {{at(0, 0)}, {fresh, fresh, fresh}},
         {0, fresh}},
        {"sections swap by a move",
         {1, 2},
         {2, 1},
         {.movedSections = {{1, 0}}},
         {{at(1, 0), at(1, 1)}, {at(0, 0)}},
         {1, 0}},
    };
    for (const Case& c : cases) {
        const auto plan = planTableUpdate(c.before, c.after, c.batch);
        // The streamed text is evaluated only on failure, so error() is not read from a plan that
        // succeeded. A failure ends the test here, before plan is dereferenced.
        ASSERT_TRUE(plan) << c.name << ": " << plan.error();
        EXPECT_EQ(plan->rowSources, c.rows) << c.name;
        EXPECT_EQ(plan->sectionSources, c.sections) << c.name;
    }
}

TEST(TableUpdatePlan, CountsThatDoNotAddUpAreExplained) {
    struct Case {
        const char* name;
        std::vector<std::ptrdiff_t> before, after;
        TableUpdateBatch batch;
        std::string message;
    };
    // The first three cases break the count rule. For the move, section 0 should hold 2 - 1 = 1
    // row but claims 2; section 1 is off as well, yet the message names section 0. In the other
    // four the counts add up, so the index or the clash itself has to be noticed: inserting row 5
    // gives 1 + 1 = 2 as claimed, but row 5 does not exist among 2 rows.
    const std::vector<Case> cases{
        {"a row appears without an insert",
         {2},
         {3},
         {},
         "Invalid update: invalid number of rows in section 0. The number of rows contained in an existing "
         "section "
         "after the update (3) must be equal to the number of rows contained in that section before the "
         "update (2), "
         "plus or minus the number of rows inserted or deleted from that section (0 inserted, 0 deleted) and "
         "plus or "
         "minus the number of rows moved into or out of that section (0 moved in, 0 moved out)."},
        {"a row moved out is counted",
         {2, 1},
         {2, 1},
         {.movedRows = {{at(0, 0), at(1, 0)}}},
         "Invalid update: invalid number of rows in section 0. The number of rows contained in an existing "
         "section "
         "after the update (2) must be equal to the number of rows contained in that section before the "
         "update (2), "
         "plus or minus the number of rows inserted or deleted from that section (0 inserted, 0 deleted) and "
         "plus or "
         "minus the number of rows moved into or out of that section (0 moved in, 1 moved out)."},
        {"a section disappears without a delete",
         {1, 1},
         {1},
         {},
         "Invalid update: invalid number of sections. The number of sections contained in the table view "
         "after the "
         "update (1) must be equal to the number of sections contained in the table view before the update "
         "(2), plus "
         "or minus the number of sections inserted or deleted (0 inserted, 0 deleted)."},
        {"a delete past the end",
         {2},
         {1},
         {.deletedRows = {{at(0, 2), fade}}},
         "attempt to delete row 2 from section 0 which only contains 2 rows before the update"},
        {"an insert past the end",
         {1},
         {2},
         {.insertedRows = {{at(0, 5), fade}}},
         "attempt to insert row 5 into section 0, but there are only 2 rows in section 0 after the update"},
        {"a section deleted and reloaded",
         {1},
         {0},
         {.deletedSections = {{0, fade}}, .reloadedSections = {{0, fade}}},
         "attempt to delete and reload the same section 0"},
        {"an insert and a move into one place",
         {2},
         {2},
         {.deletedRows = {{at(0, 1), fade}},
          .insertedRows = {{at(0, 0), fade}},
          .movedRows = {{at(0, 0), at(0, 0)}}},
         "attempt to insert or move more than one row into row 0 of section 0"},
    };
    for (const Case& c : cases) {
        const auto plan = planTableUpdate(c.before, c.after, c.batch);
        ASSERT_FALSE(plan) << c.name;
        // Compares the whole text, so any change in wording or in the numbers filled in shows up
        // here.
        EXPECT_EQ(plan.error(), c.message) << c.name;
    }
}

}  // namespace
