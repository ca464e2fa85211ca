/*
 * Checks how the table's reload function plays a staged changeset: which data it hands over, which
 * operations it issues, and how it groups them into batches. Stages are written by hand instead of
 * being computed, so a test controls exactly which paths go in. The setData closure writes to the
 * same log as the recording table, which shows each hand-over in its place among the operations.
 * It also replaces the sections that the table's data source answers from, so the table's counts
 * follow the stages.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Core/DiffableDataSources/UIKit/UITableViewReload.hpp"
#include "Core/Differencing/SnapshotStructure.hpp"
#include "RecordingTableView.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UILabel.hpp"

namespace {

using namespace diffabletest;
using namespace zova;
using Structure = differencing::SnapshotStructure<std::string, int>;
using Sections = std::vector<Structure::Section>;
using Stage = differencing::Changeset<Sections>;
using Staged = differencing::StagedChangeset<Sections>;
using Log = std::vector<std::string>;
using differencing::ElementPath;
using Animation = UITableView::RowAnimation;

Structure::Section section(const std::string& id, const std::vector<int>& items) {
    Structure::Section made(id);
    for (const int item : items) made.elements.emplace_back(item);
    return made;
}

// Answers the table from the sections last set.
struct SectionsSource : UITableViewDataSource {
    // Replaced by setData during a batch. The new counts must agree with the rows and sections
    // inserted and deleted there, because a table view compares the two when the batch ends.
    Sections shown;
    std::ptrdiff_t numberOfSections(UITableView&) override { return std::ptrdiff_t(shown.size()); }
    // The index is not checked, so it must be below the count given by numberOfSections.
    std::ptrdiff_t numberOfRowsInSection(UITableView&, std::ptrdiff_t index) override {
        return std::ptrdiff_t(shown[std::size_t(index)].elements.size());
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView&, const IndexPath& path) override {
        auto cell = UITableViewCell::make(UITableViewCell::CellStyle::defaultStyle, std::nullopt);
        cell->textLabel()->setText(std::to_string(
            shown[std::size_t(path.section)].elements[std::size_t(path.item)].differenceIdentifier));
        return cell;
    }
};

// A plain struct, so that the case loop can build a fresh scene for each case, while TableReload
// inherits the same members for its TEST_F tests.
struct TableScene {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<RecordingTableView> table = std::make_shared<RecordingTableView>(CGRect{0, 0, 390, 844});
    std::shared_ptr<SectionsSource> source = std::make_shared<SectionsSource>();
    // Captures this, so a scene must not be copied: the copy's closure would still write to the
    // first scene's source and log. The logged number is the count of sections, not of rows.
    std::function<void(const Sections&)> setData = [this](const Sections& data) {
        source->shown = data;
        table->log.push_back("setData " + std::to_string(data.size()));
    };

    // The data is in place before the table gets its source, so the first layout already shows it.
    // With inWindow false the table stays outside any window, the state in which reload skips
    // animation. Clearing the log comes last, to drop whatever the set-up wrote.
    void start(Sections initial, bool inWindow = true) {
        source->shown = std::move(initial);
        table->setDataSource(source);
        if (inWindow) window->addSubview(table);
        table->layoutIfNeeded();
        table->log.clear();
    }
    // Reads the cells as they stand, without a layout, so callers run the clock first.
    std::vector<std::string> shownRows() {
        std::vector<std::string> rows;
        for (const auto& cell : table->visibleCells()) rows.push_back(cell->textLabel()->text());
        return rows;
    }
};

struct TableReload : ::testing::Test, TableScene {};

const TableRowAnimationProvider fade = [] { return Animation::fade; };

TEST(TableReloadCases, StagesPlayIntoOneBatchUpdateOrAReloadWithoutAWindow) {
    struct Case {
        const char* name;
        bool inWindow;
        Staged staged;
        // Asked about a stage, it returns true to give up animating. A null function never
        // interrupts.
        std::function<bool(const Stage&)> interrupt;
        Log log;
    };
    // All cases start from items 1 and 2. In those with two stages, item 2 leaves from path 0.1
    // and item 0 then enters at 0.0, so the data goes from 1, 2 to 1 to 0, 1. The interrupt is
    // true only for the second stage, yet the expected log has no "begin": the first stage must
    // not have been played either.
    const Sections twoItems{section("a", {1, 2})};
    const std::vector<Case> cases{
        {"no stages: one empty batch", true, Staged{}, nullptr, {"begin", "end"}},
        {"no stages and no window: still an empty batch, no reload",
         false,
         Staged{},
         nullptr,
         {"begin", "end"}},
        {"no window: the last data and one reload",
         false,
         Staged{Stage{.data = {section("a", {1})}, .elementDeleted = {ElementPath{1, 0}}},
                Stage{.data = {section("a", {0, 1})}, .elementInserted = {ElementPath{0, 0}}}},
         nullptr,
         {"setData 1", "reloadData"}},
        {"two stages share one batch, the first stage's operations first",
         true,
         Staged{Stage{.data = {section("a", {1})}, .elementDeleted = {ElementPath{1, 0}}},
                Stage{.data = {section("a", {0, 1})}, .elementInserted = {ElementPath{0, 0}}}},
         nullptr,
         {"begin", "setData 1", "deleteRows 0.1 fade", "setData 1", "insertRows 0.0 fade", "end"}},
        {"an interrupt gives up animating: the last data and one reload",
         true,
         Staged{Stage{.data = {section("a", {1})}, .elementDeleted = {ElementPath{1, 0}}},
                Stage{.data = {section("a", {0, 1})}, .elementInserted = {ElementPath{0, 0}}}},
         [](const Stage& stage) { return !stage.elementInserted.empty(); },
         {"setData 1", "reloadData"}},
        {"sections then rows: empty lists issue nothing",
         true,
         Staged{Stage{.data = {section("a", {1, 2}), section("b", {})}, .sectionInserted = {1}}},
         nullptr,
         {"begin", "setData 2", "insertSections 1 fade", "end"}},
    };
    // A new scene for each case keeps rows and log lines from reaching the next one. The name is
    // printed on failure, as all cases share one test.
    for (const Case& c : cases) {
        TableScene fixture;
        fixture.start(twoItems, c.inWindow);
        reload<Sections>(*fixture.table, c.staged, fade, c.interrupt, fixture.setData);
        EXPECT_EQ(fixture.table->log, c.log) << c.name;
    }
}

TEST_F(TableReload, EachKindOfOperationTakesItsOwnAnimationReadWhenIssued) {
    start({section("a", {1, 2}), section("b", {3}), section("c", {4})});
    int reads = 0;
    // Wraps an animation in a provider that counts its calls, so the test can tell that it is read
    // once for each operation issued.
    const auto counted = [&](Animation animation) {
        return TableRowAnimationProvider([&reads, animation] {
            ++reads;
            return animation;
        });
    };
    // Deletions and reloads count in the old sections, insertions in the new ones. Section b
    // leaves from old index 1, c reloads from old index 2 and becomes c*, and n arrives at new
    // index 2, so the two 2s mean different sections. In section a, item 1 leaves from row 0, item
    // 9 enters at new row 1, and old row 1, item 2, reloads.
    const Staged staged{Stage{.data = {section("a", {2, 9}), section("c*", {5}), section("n", {})},
                              .sectionDeleted = {1},
                              .sectionInserted = {2},
                              .sectionUpdated = {2},
                              .elementDeleted = {ElementPath{0, 0}},
                              .elementInserted = {ElementPath{1, 0}},
                              .elementUpdated = {ElementPath{1, 0}}}};
    // The animations go in the order delete, insert, reload, first for sections and then for rows.
    // All six differ, so two swapped arguments would show in the log.
    reload<Sections>(*table, staged, counted(Animation::top), counted(Animation::bottom),
                     counted(Animation::middle), counted(Animation::left), counted(Animation::right),
                     counted(Animation::none), nullptr, setData);
    EXPECT_EQ(table->log, (Log{"begin", "setData 3", "deleteSections 1 top", "insertSections 2 bottom",
                               "reloadSections 2 middle", "deleteRows 0.0 left", "insertRows 0.1 right",
                               "reloadRows 0.1 none", "end"}));
    EXPECT_EQ(reads, 6);
    time.run(std::chrono::seconds(1));
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"2", "9", "5"}));
}

// A stage reloads a row by its place after the stage before: one shared batch would read that
// place against the rows before the whole update.
TEST_F(TableReload, StagesAShareBatchWouldMisreadGetABatchEach) {
    start({section("a", {1, 2})});
    Structure::Section reloaded = section("a", {0, 1, 2});
    reloaded.elements[2].isReloaded = true;
    // The first stage puts 0 in front, which pushes item 2 from row 1 to row 2, and the second
    // stage reloads it there. Before the update the section had only rows 0 and 1, so row 2 would
    // name no row in a shared batch.
    const Staged staged{Stage{.data = {section("a", {0, 1, 2})}, .elementInserted = {ElementPath{0, 0}}},
                        Stage{.data = {reloaded}, .elementUpdated = {ElementPath{2, 0}}}};
    EXPECT_FALSE(detail::stagesShareOneBatch(staged));
    reload<Sections>(*table, staged, fade, nullptr, setData);
    // The first batch closes before the second stage's data is handed over, so row 2 exists by the
    // time it is reloaded.
    EXPECT_EQ(table->log, (Log{"begin", "setData 1", "insertRows 0.0 fade", "end", "begin", "setData 1",
                               "reloadRows 0.2 fade", "end"}));
    time.run(std::chrono::seconds(1));
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"0", "1", "2"}));
}

}  // namespace
