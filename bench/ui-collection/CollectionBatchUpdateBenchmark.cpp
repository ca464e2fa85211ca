// Applying a staged changeset over 1,000 items to a collection view with a flow layout: the
// batch updates of every stage, their layout pass and the animations run to their end on the
// manual clock. Reported as the median time per apply.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "Core/DiffableDataSources/Internal/DiffableDataSourceCore.hpp"
#include "Core/DiffableDataSources/UIKit/UICollectionViewReload.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/UICollectionViewFlowLayout.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace std::chrono_literals;
using namespace ui;
using Core = zova::DiffableDataSourceCore<int, int>;
using Sections = Core::Sections;

struct ItemCell : UICollectionViewCell {
    int item = -1;
};

// Answers from the sections last handed over, as a diffable data source does.
struct SectionsSource : UICollectionViewDataSource {
    Sections sections;
    std::ptrdiff_t numberOfSections(UICollectionView&) override { return std::ptrdiff_t(sections.size()); }
    std::ptrdiff_t numberOfItemsInSection(UICollectionView&, std::ptrdiff_t section) override {
        return std::ptrdiff_t(sections[std::size_t(section)].elements.size());
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const foundation::IndexPath& path) override {
        auto cell = view.dequeueReusableCell<ItemCell>("item", path);
        cell->item =
            sections[std::size_t(path.section)].elements[std::size_t(path.item)].differenceIdentifier;
        return cell;
    }
};

Sections makeSections(const std::vector<int>& items) {
    Core::Snapshot snapshot;
    snapshot.appendSections({0});
    snapshot.appendItems(items, 0);
    return snapshot.structure.sections;
}

void BM_ApplyStagedChangesetOf1000Items(benchmark::State& state) {
    const auto clock = foundation::ManualClock::install();
    auto window = UIWindow::make({0, 0, 390, 844});
    auto layout = UICollectionViewFlowLayout::make();
    layout->setItemSize({180, 80});
    layout->setMinimumLineSpacing(8);
    layout->setSectionInset({8, 8, 8, 8});
    auto view = UICollectionView::make({0, 0, 390, 844}, layout);
    view->registerCell<ItemCell>("item");
    auto source = std::make_shared<SectionsSource>();
    view->dataSource = source;
    window->addSubview(view);

    // From 1,000 items to a version with a tenth deleted, a tenth inserted and some moved, near
    // the top so the visible cells take part.
    std::vector<int> before(1000);
    for (int i = 0; i < 1000; ++i) before[std::size_t(i)] = i;
    std::vector<int> after;
    std::mt19937 random(7);
    for (int item : before)
        if (item % 10 != 3) after.push_back(item);
    for (int i = 0; i < 100; ++i)
        after.insert(after.begin() + std::ptrdiff_t(random() % after.size()), 1000 + i);
    std::shuffle(after.begin(), after.begin() + 40, random);
    const Sections from = makeSections(before);
    const differencing::StagedChangeset<Sections> changeset(from, makeSections(after));

    std::vector<double> applyMs;
    for (auto _ : state) {
        state.PauseTiming();
        source->sections = from;
        view->reloadData();
        window->layoutIfNeeded();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        zova::reload<Sections>(*view, changeset, nullptr,
                               [&](const Sections& stage) { source->sections = stage; });
        foundation::RunLoop::main().runFor(1s);
        window->layoutIfNeeded();
        applyMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(applyMs.begin(), applyMs.end());
    state.counters["median_ms"] = applyMs.empty() ? 0 : applyMs[applyMs.size() / 2];
    state.counters["stages"] = double(changeset.changesets.size());
    foundation::Clock::setShared(nullptr);
}

BENCHMARK(BM_ApplyStagedChangesetOf1000Items)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
    foundation::RunLoop::bindMainThread();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
