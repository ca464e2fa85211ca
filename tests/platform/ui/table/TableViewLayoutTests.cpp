/*
 * Checks the geometry a table view works out for its sections, rows, headers and separators, and
 * which rows are given cells as it scrolls. The tests share a fixture that puts a table in a 390
 * by 844 point window; titles, paddings and delegates are set first, then show supplies the rows,
 * and the rectangles or cells are read back. After a change of content offset a test calls layout
 * before looking at cells or floating headers, since those are brought up to date there. Most
 * expected numbers follow from 44-point rows.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.hpp"
#include "foundation/FatalError.hpp"

namespace {

using namespace tabletest;

struct TableLayout : ::testing::Test, TableFixture {};

TEST_F(TableLayout, RowsHeadersAndFootersStackInEachStyle) {
    struct Case {
        const char* name;
        UITableView::Style style;
        // Plain: 22 of padding and a 28-point header put row 0 at 50 and row 1 at 94; the section
        // ends at 138, and 22 more gives 160 for the next header. Grouped: 38 + 2 × 44 = 126, then
        // an 18-point gap gives 144. Inset grouped has the same heights, with 20 taken off both
        // sides: 390 − 40 = 350.
        CGRect header0, row00, row01, header1, row10;
    };
    // Two sections of two rows, titled headers; plain tables pad above each header.
    const std::vector<Case> cases{
        {"plain",
         UITableView::Style::plain,
         {0, 22, 390, 28},
         {0, 50, 390, 44},
         {0, 94, 390, 44},
         {0, 160, 390, 28},
         {0, 188, 390, 44}},
        {"grouped (footer gaps)",
         UITableView::Style::grouped,
         {0, 0, 390, 38},
         {0, 38, 390, 44},
         {0, 82, 390, 44},
         {0, 144, 390, 38},
         {0, 182, 390, 44}},
        {"inset grouped (cards)",
         UITableView::Style::insetGrouped,
         {20, 0, 350, 38},
         {20, 38, 350, 44},
         {20, 82, 350, 44},
         {20, 144, 350, 38},
         {20, 182, 350, 44}},
    };
    for (const Case& c : cases) {
        // The style is fixed when a fixture is built, so each case builds its own and leaves the
        // inherited one alone.
        TableFixture fixture(c.style);
        fixture.source->headerTitles = {"First", "Second"};
        fixture.show(TextDataSource::rows({2, 2}));
        auto& table = *fixture.tableView;
        EXPECT_EQ(table.numberOfSections(), 2) << c.name;
        EXPECT_EQ(table.rectForHeaderInSection(0), c.header0) << c.name;
        EXPECT_EQ(table.rectForRow({0, 0}), c.row00) << c.name;
        EXPECT_EQ(table.rectForRow({1, 0}), c.row01) << c.name;
        EXPECT_EQ(table.rectForHeaderInSection(1), c.header1) << c.name;
        EXPECT_EQ(table.rectForRow({0, 1}), c.row10) << c.name;
        EXPECT_EQ(table.cellForRow({0, 1})->frame(), c.row10) << c.name << ": the cell sits where its row is";
    }
}

TEST_F(TableLayout, TableHeaderAndFooterViewsFrameTheSectionsAndSetTheContentSize) {
    // Both views start 10 wide to show that the table replaces their width with its own and keeps
    // their height. The footer then starts at 120 + 132 = 252 and the content ends at 312.
    auto header = UIView::make({0, 0, 10, 120});
    auto footer = UIView::make({0, 0, 10, 60});
    tableView->setTableHeaderView(header);
    tableView->setTableFooterView(footer);
    tableView->setSectionHeaderTopPadding(0);
    show(TextDataSource::rows({3}));
    EXPECT_EQ(header->frame(), (CGRect{0, 0, 390, 120})) << "as wide as the table";
    EXPECT_EQ(tableView->rectForRow({0, 0}).minY(), 120);
    EXPECT_EQ(footer->frame(), (CGRect{0, 120 + 3 * 44, 390, 60}));
    EXPECT_EQ(tableView->contentSize(), (CGSize{390, 120 + 3 * 44 + 60}));
}

TEST_F(TableLayout, OnlyRowsInViewHaveCellsAndScrolledAwayCellsAreReused) {
    show(TextDataSource::rows({200}));
    const auto firstCells = tableView->visibleCells();
    ASSERT_FALSE(firstCells.empty());
    EXPECT_EQ(firstCells.front()->textLabel()->text(), "s0r0");
    // 844 / 44 is about 19.2, so row 19 counts as visible although just its top 8 points show.
    EXPECT_EQ(tableView->indexPathsForVisibleRows().back(), (IndexPath{19, 0}))
        << "844 points show rows 0 to 19";
    const int madeAtFirst = source->cellsAsked;
    EXPECT_LT(madeAtFirst, 25) << "only the screen and a little more";

    // Steps of 100 points move a little over two rows at a time, so cells leave at the top while
    // others are needed at the bottom, which is what makes reuse happen.
    for (int step = 1; step <= 40; ++step) {
        tableView->setContentOffset({0, CGFloat(step) * 100});
        layout();
    }
    EXPECT_EQ(visibleTexts().front(), "s0r90") << "offset 4000 starts in row 90";
    int reusedCount = 0;
    for (const auto& cell : tableView->visibleCells()) {
        reusedCount += static_cast<CountingCell&>(*cell).preparedForReuse > 0 ? 1 : 0;
    }
    EXPECT_GT(reusedCount, 0) << "cells come back through prepareForReuse";
    EXPECT_EQ(tableView->cellForRow({0, 0}), nullptr) << "a row out of view has no cell";
    int cellsInTable = 0;
    // Counting subviews instead of visibleCells also catches cells that were left attached after
    // their rows scrolled away.
    for (const auto& subview : tableView->subviews())
        if (std::dynamic_pointer_cast<UITableViewCell>(subview)) ++cellsInTable;
    EXPECT_LE(cellsInTable, 26) << "the table holds cells for the screen and its overscan only";
    EXPECT_LT(source->cellsAsked, 200) << "scrolling 90 rows reuses cells rather than making all of them";
}

TEST_F(TableLayout, DisplayCallbacksPairUpAsRowsComeAndGo) {
    struct Display : RecordingTableDelegate {
        // Holds the rows now on display: a row enters on willDisplay and leaves on
        // didEndDisplaying. An end that finds nothing to erase had no matching start and is
        // counted in unmatchedEnds.
        std::set<IndexPath> shown;
        int unmatchedEnds = 0;
        void willDisplayCell(UITableView&, UITableViewCell&, const IndexPath& path) override {
            shown.insert(path);
        }
        void didEndDisplayingCell(UITableView&, UITableViewCell&, const IndexPath& path) override {
            if (shown.erase(path) == 0) ++unmatchedEnds;
        }
    };
    auto display = std::make_shared<Display>();
    // The recorder has to be in place before show; if it missed the starts of the first rows,
    // their ends after the scroll would count as unmatched.
    delegate = display;
    show(TextDataSource::rows({100}));
    tableView->setContentOffset({0, 2000});
    layout();
    EXPECT_EQ(display->unmatchedEnds, 0);
    std::set<IndexPath> withCells;
    for (const auto& path : tableView->indexPathsForVisibleRows()) withCells.insert(path);
    // This checks one direction only, because the table may also prepare rows just outside the
    // screen, and those are in shown without being visible.
    for (const auto& path : withCells) EXPECT_TRUE(display->shown.contains(path));
    EXPECT_FALSE(display->shown.contains(IndexPath{0, 0})) << "the first row ended displaying";
}

TEST_F(TableLayout, IndexPathForPointFindsRowsAndNothingBetweenThem) {
    source->headerTitles = {"Only"};
    show(TextDataSource::rows({3}));
    struct Case {
        CGPoint point;
        std::optional<IndexPath> row;
    };
    // With one titled header the rows start at 50. So y = 10 is in the padding, 60 is in row 0 (50
    // to 94), 94 itself already belongs to row 1 because a row's bottom edge is not part of it,
    // and 183 is one point past the last row's end at 182.
    for (const Case& c : std::vector<Case>{{{100, 10}, std::nullopt},
                                           {{100, 60}, IndexPath{0, 0}},
                                           {{100, 50 + 44}, IndexPath{1, 0}},
                                           {{100, 50 + 3 * 44 + 1}, std::nullopt}}) {
        EXPECT_EQ(tableView->indexPathForRow(c.point), c.row) << c.point.y;
    }
}

TEST_F(TableLayout, PlainHeadersFloatUntilTheirSectionEndsPushesThemAway) {
    source->headerTitles = {"A", "B"};
    show(TextDataSource::rows({20, 20}));
    tableView->setContentOffset({0, 200});
    layout();
    EXPECT_EQ(tableView->headerView(0)->frame().minY(), 200) << "held at the top while section 0 scrolls";
    // Section 0 ends at 22 + 28 + 20 × 44 = 930. At offset 920 just 10 points are left for the
    // 28-point header, so it sits at 902 to 930, partly above the screen.
    const CGFloat section0End = tableView->rectForSection(0).maxY();
    tableView->setContentOffset({0, section0End - 10});
    layout();
    EXPECT_EQ(tableView->headerView(0)->frame().maxY(), section0End) << "pushed up by the section's end";
}

TEST_F(TableLayout, SeparatorsUseTheTableInsetAndColourAndGroupedSectionsEndWithout) {
    tableView->setSeparatorColor(UIColor::red());
    show(TextDataSource::rows({2}));
    const auto cell = tableView->cellForRow({0, 0});
    const auto line = cell->separatorFrame();
    // An assertion, not an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(line);
    EXPECT_EQ(line->minX(), 15) << "the default inset";
    EXPECT_EQ(line->maxY(), 44);
    EXPECT_NEAR(line->height(), 1.0 / 3, 1e-9) << "a hairline at scale 3";
    EXPECT_EQ(cell->contentView()->frame().height(), 44 - line->height());

    TableFixture grouped(UITableView::Style::grouped);
    grouped.show(TextDataSource::rows({2}));
    EXPECT_TRUE(grouped.tableView->cellForRow({0, 0})->separatorFrame());
    EXPECT_FALSE(grouped.tableView->cellForRow({1, 0})->separatorFrame()) << "the card's last row";
}

TEST_F(TableLayout, DequeuingAnIdentifierNothingWasRegisteredForIsAProgrammingError) {
    EXPECT_EQ(tableView->dequeueReusableCell("unknown"), nullptr) << "the plain form just finds nothing";
    // While this capture is alive a fatal error arrives as a FatalErrorRaised exception, so it
    // must be created before the call that fails.
    foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW((void)tableView->dequeueReusableCell("unknown", IndexPath{0, 0}),
                 foundation::FatalErrorRaised);
}

}  // namespace
