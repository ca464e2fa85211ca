/*
 * Checks the diffable data source and the reload function for collection views against a real view
 * with a flow layout. Two things are observed: each cell remembers the item it was given, and the
 * layout counts the batch updates it is told of, which tells an animated update from a plain
 * reload. Tests apply snapshots, run the manual clock and compare both. One test replaces the
 * view's data source with its own and calls reload directly, to see how stages map to batches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/DiffableDataSources/UIKit/CollectionViewDiffableDataSource.hpp"
#include "Core/DiffableDataSources/UIKit/UICollectionViewReload.hpp"
#include "foundation/FatalError.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UICollectionViewFlowLayout.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace std::chrono_literals;
using namespace ui;
using foundation::IndexPath;
using DataSource = zova::CollectionViewDiffableDataSource<std::string, int>;
using Snapshot = DataSource::Snapshot;
using Sections = DataSource::Core::Sections;
using Layout = std::vector<std::pair<std::string, std::vector<int>>>;

struct ItemCell : UICollectionViewCell {
    // Starts at a value that no test uses as an item, so a cell that was never filled cannot pass
    // for a real one.
    int item = -1;
};

// A flow layout that counts the batch updates it hears of.
struct CountingLayout : UICollectionViewFlowLayout {
    int batches = 0;
    // A collection view calls this for batch updates but not for reloadData, so an unchanged count
    // means a reload or no update at all. The base class must still run, because it prepares the
    // layout's own animations.
    void prepareForCollectionViewUpdates(const std::vector<UICollectionViewUpdateItem>& items) override {
        UICollectionViewFlowLayout::prepareForCollectionViewUpdates(items);
        ++batches;
    }
};

// Each section is appended before its items, which are added to it by name. Both keep the order of
// the list.
Snapshot makeSnapshot(const Layout& sections) {
    Snapshot snapshot;
    for (const auto& [section, items] : sections) {
        snapshot.appendSections({section});
        snapshot.appendItems(items, section);
    }
    return snapshot;
}

struct DiffableCollection : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    // Kept under its own type, beside the view that uses it, so that tests can read the batch
    // count.
    std::shared_ptr<CountingLayout> layout = std::make_shared<CountingLayout>();
    std::shared_ptr<UICollectionView> view = UICollectionView::make({0, 0, 390, 844}, layout);
    std::shared_ptr<DataSource> source;

    DiffableCollection() {
        // Items as wide as the view and 40 high, with no spacing, form a single column. About 21
        // fit into the height of 844, so all items of these tests are on screen and have a cell.
        layout->setItemSize({390, 40});
        layout->setMinimumLineSpacing(0);
        // Stops the view from adding insets of its own, which would shift the items.
        view->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        // The provider dequeues by this identifier, so the class must be registered before the
        // first cell is asked for.
        view->registerCell<ItemCell>("item");
        source =
            DataSource::make(view, [](UICollectionView& collection, const IndexPath& path, const int& item) {
                auto cell = collection.dequeueReusableCell<ItemCell>("item", path);
                cell->item = item;
                return cell;
            });
        // Comes after the source is installed, so the first layout already gets its answers from
        // it.
        window->addSubview(view);
        window->layoutIfNeeded();
    }

    // The items the collection view shows, section by section.
    std::vector<std::vector<int>> shown() {
        // Cells exist only after a layout, so pending changes are laid out before any are read.
        window->layoutIfNeeded();
        std::vector<std::vector<int>> result;
        for (std::ptrdiff_t s = 0; s < view->numberOfSections(); ++s) {
            result.emplace_back();
            for (std::ptrdiff_t i = 0; i < view->numberOfItemsInSection(s); ++i) {
                auto cell = std::dynamic_pointer_cast<ItemCell>(view->cellForItem({i, s}));
                // An item without a visible ItemCell is recorded as -1, so a missing cell fails
                // the comparison instead of crashing the test.
                result.back().push_back(cell ? cell->item : -1);
            }
        }
        return result;
    }
};

TEST_F(DiffableCollection, CreatingItInstallsItAndTheViewShowsNothingUntilTheFirstApply) {
    // The view refers to its data source weakly, so the fixture's own pointer is what keeps the
    // source alive.
    EXPECT_EQ(view->dataSource.lock(), source);
    EXPECT_EQ(view->numberOfSections(), 0);
    EXPECT_TRUE(view->visibleCells().empty());
}

struct ApplyCase {
    std::string name;
    Layout from;
    Layout to;
    bool animated;  // false: the view reloads instead of a batch update
};

// GoogleTest finds this overload by argument type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

// The first and last sections of each target need at least one item, because the test calls
// front() and back() on them. Names must stay distinct once their spaces and commas become
// underscores, as they turn into test names.
const ApplyCase applyCases[] = {
    {"items inserted, deleted and moved", {{"a", {1, 2, 3, 4}}}, {{"a", {4, 1, 9, 3}}}, true},
    {"items move between sections", {{"a", {1, 2}}, {"b", {3}}}, {{"a", {1}}, {"b", {3, 2}}}, true},
    {"a section inserted", {{"a", {1}}}, {{"a", {1}}, {"b", {2, 3}}}, true},
    {"a section deleted", {{"a", {1}}, {"b", {2}}}, {{"b", {2}}}, true},
    {"sections moved", {{"a", {1}}, {"b", {2}}, {"c", {3}}}, {{"c", {3}}, {"a", {1}}, {"b", {2}}}, true},
    {"sections deleted and inserted reload instead",
     {{"a", {1}}, {"b", {2}}},
     {{"b", {2}}, {"c", {5, 6}}},
     false},
};

class DiffableApply : public DiffableCollection, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(DiffableApply, TheViewEndsShowingTheSnapshot) {
    const auto& c = GetParam();
    // Reaches the starting state without animation. The batch count is read only after this, so
    // that it measures the second apply alone.
    source->apply(makeSnapshot(c.from), false);
    time.run(1s);
    const int batchesBefore = layout->batches;
    bool completed = false;
    source->apply(makeSnapshot(c.to), true, [&] { completed = true; });
    time.run(1s);
    EXPECT_TRUE(completed);
    std::vector<std::vector<int>> expected;
    for (const auto& [section, items] : c.to) expected.push_back(items);
    EXPECT_EQ(shown(), expected);
    if (c.animated)
        EXPECT_GT(layout->batches, batchesBefore);
    else
        EXPECT_EQ(layout->batches, batchesBefore);
    // The lookups follow what is shown.
    EXPECT_EQ(source->itemIdentifier({0, 0}), c.to.front().second.front());
    // Works out where the last item must be. For the target {{"a", {1}}, {"b", {3, 2}}} that is
    // item 2, expected at item 2 - 1 = 1 of section 2 - 1 = 1.
    EXPECT_EQ(source->indexPath(c.to.back().second.back()),
              (IndexPath{std::ptrdiff_t(c.to.back().second.size()) - 1, std::ptrdiff_t(c.to.size()) - 1}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DiffableApply, ::testing::ValuesIn(applyCases), [](const auto& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores, so "sections moved" becomes
    // "sections_moved". The cast is needed because std::isalnum is undefined for negative char
    // values.
    for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

TEST_F(DiffableCollection, ApplyingTheSameSnapshotAgainIssuesNoUpdate) {
    source->apply(makeSnapshot({{"a", {1, 2}}}));
    time.run(1s);
    // Read after the first apply has settled, so any later increase could come only from applying
    // the equal snapshot.
    const int batches = layout->batches;
    source->apply(makeSnapshot({{"a", {1, 2}}}));
    time.run(1s);
    EXPECT_EQ(layout->batches, batches);
}

TEST_F(DiffableCollection, AViewOutsideAWindowIsReloadedOnceWithTheLastData) {
    // Outside a window both applies must do without a batch update. Nothing is laid out between
    // them, so the layout below sees only the second snapshot: two sections, with 7 as the first
    // item of section 1.
    view->removeFromSuperview();
    source->apply(makeSnapshot({{"a", {1, 2, 3}}}));
    source->apply(makeSnapshot({{"a", {3, 1}}, {"b", {7}}}));
    EXPECT_EQ(layout->batches, 0);
    // The view has to be laid out directly, because the window's layout no longer reaches it.
    view->layoutIfNeeded();
    EXPECT_EQ(view->numberOfSections(), 2);
    EXPECT_EQ(view->numberOfItemsInSection(0), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<ItemCell>(view->cellForItem({0, 1}))->item, 7);
}

TEST_F(DiffableCollection, EachStageIsOneBatchUpdateAndAnInterruptReloadsWithTheLastData) {
    source->apply(makeSnapshot({{"a", {1, 2, 3}}, {"b", {4}}}));
    time.run(1s);
    // A copy of the sections now shown. It is the start of the changeset and also the state to
    // which the view is put back before the second run.
    const Sections before = source->core().sections();
    Snapshot target = makeSnapshot({{"b", {4, 2}}, {"a", {3, 1, 8}}});
    const differencing::StagedChangeset<Sections> changeset(before, target.structure.sections);
    // With a single stage, one batch per stage could not be told from one batch for everything.
    ASSERT_GT(changeset.changesets.size(), 1u);

    std::vector<Sections> handed;
    Sections data = before;
    // The view's data source answers from what was handed last.
    struct Replaying : UICollectionViewDataSource {
        // Points at the test's local data, so an assignment there changes the answers at once. It
        // must be set before the view asks for anything, and data must outlive its use.
        Sections* data = nullptr;
        std::ptrdiff_t numberOfSections(UICollectionView&) override { return std::ptrdiff_t(data->size()); }
        std::ptrdiff_t numberOfItemsInSection(UICollectionView&, std::ptrdiff_t s) override {
            return std::ptrdiff_t((*data)[std::size_t(s)].elements.size());
        }
        std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& v,
                                                            const IndexPath& p) override {
            auto cell = v.dequeueReusableCell<ItemCell>("item", p);
            cell->item = (*data)[std::size_t(p.section)].elements[std::size_t(p.item)].differenceIdentifier;
            return cell;
        }
    };
    auto replaying = std::make_shared<Replaying>();
    replaying->data = &data;
    // From here on the view no longer asks the fixture's source. The shared pointer above has to
    // stay in scope, since the view holds this one weakly too.
    view->dataSource = replaying;
    window->layoutIfNeeded();
    const int batches = layout->batches;
    // The closure records each stage and then makes it the current data, so the view's counts
    // match that stage when its batch ends. The null argument means that no stage interrupts.
    zova::reload<Sections>(*view, changeset, nullptr, [&](const Sections& stage) {
        handed.push_back(stage);
        data = stage;
    });
    EXPECT_EQ(layout->batches - batches, int(changeset.changesets.size()));
    EXPECT_EQ(handed.size(), changeset.changesets.size());
    time.run(1s);
    EXPECT_EQ(shown(), (std::vector<std::vector<int>>{{4, 2}, {3, 1, 8}}));

    // Interrupted: one hand-over of the last stage's data, no batch update.
    handed.clear();
    // Puts the view back to the starting sections, because the changeset describes steps from
    // there and the first run left the view at the target.
    data = before;
    view->reloadData();
    window->layoutIfNeeded();
    const int beforeInterrupt = layout->batches;
    // An interrupt that is true for every stage: the stages in between are skipped and only the
    // last one's data is handed over.
    zova::reload<Sections>(
        *view, changeset, [](const auto&) { return true; },
        [&](const Sections& stage) {
            handed.push_back(stage);
            data = stage;
        });
    EXPECT_EQ(layout->batches, beforeInterrupt);
    // An ASSERT, because front() below needs an element.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed.front(), changeset.changesets.back().data);
    EXPECT_EQ(shown(), (std::vector<std::vector<int>>{{4, 2}, {3, 1, 8}}));
}

TEST_F(DiffableCollection, SupplementaryViewsWithoutAProviderArePlainViews) {
    // Gives the sections a header; with the default size of zero the flow layout would create
    // none.
    layout->setHeaderReferenceSize({0, 20});
    source->apply(makeSnapshot({{"a", {1}}}));
    time.run(1s);
    window->layoutIfNeeded();
    auto header = view->supplementaryView(UICollectionElementKindSectionHeader, {0, 0});
    // Must stop the test on null, since the typeid check below dereferences the pointer. That
    // check compares the exact class, so a subclass would fail it.
    ASSERT_TRUE(header);
    EXPECT_EQ(typeid(*header), typeid(UICollectionReusableView));
    auto custom = std::make_shared<UICollectionReusableView>();
    source->supplementaryViewProvider = [&](UICollectionView&, const std::string&, const IndexPath&) {
        return custom;
    };
    // Asks the source directly, so the new provider is tested without waiting for the view to
    // replace the header it already shows.
    EXPECT_EQ(source->viewForSupplementaryElementOfKind(*view, UICollectionElementKindSectionHeader, {0, 0}),
              custom);
    EXPECT_FALSE(source->canMoveItemAt(*view, {0, 0}));
}

TEST_F(DiffableCollection, ACellProviderThatGivesNoCellStopsTheProgram) {
    auto empty =
        DataSource::make(view, [](UICollectionView&, const IndexPath&, const int&) { return nullptr; });
    // Must be in scope before the apply below, which already raises the fatal error, and must last
    // until the final check, which expects another one.
    foundation::ScopedFatalErrorCapture capture;
    try {
        // The view asks for the cell as the snapshot lands.
        empty->apply(makeSnapshot({{"a", {42}}}), false);
        FAIL() << "no fatal error";
    } catch (const foundation::FatalErrorRaised& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match only at the start, so this requires the
        // message to begin with the text. The view's address follows it and varies, so the item is
        // looked for separately.
        EXPECT_EQ(
            message.rfind(
                "[Velmora] UICollectionView dataSource returned a nil cell for item at index path: [0, 0], "
                "collectionView: <UICollectionView: ",
                0),
            0u)
            << message;
        EXPECT_NE(message.find(", itemIdentifier: 42"), std::string::npos) << message;
    }
    // Section 0 has a single item, so item 3 does not exist and the request stops before any cell
    // could be made.
    EXPECT_THROW(empty->cellForItemAt(*view, {3, 0}), foundation::FatalErrorRaised);
}

TEST_F(DiffableCollection, ApplyingAfterTheViewIsGoneOnlyKeepsTheSections) {
    // The window holds the view as a subview, so it must be removed there before dropping the
    // fixture's pointer can destroy it.
    view->removeFromSuperview();
    view.reset();
    bool completed = false;
    source->apply(makeSnapshot({{"a", {1, 2}}}), true, [&] { completed = true; });
    time.run(1s);
    EXPECT_FALSE(completed);
    // The method needs some view as its argument, so an unrelated temporary one is passed. The
    // count of 1 comes from the sections the source kept, not from that view.
    EXPECT_EQ(source->numberOfSections(*UICollectionView::make({}, layout)), 1);
    EXPECT_EQ(source->itemIdentifier({1, 0}), 2);
}

}  // namespace
