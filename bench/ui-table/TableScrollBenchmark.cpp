// Frame time while scrolling a 1,000-row table of self-sizing text rows (a title and a
// two-line detail of varying length), as the app draws each frame: the scroll step, the
// table's layout pass (measuring rows that come into view, reusing cells) and the render of
// the visible area at scale 3. Reported as the median time per frame and as its share of a
// 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ui/CGContext.hpp"
#include "ui/UILabel.hpp"
#include "ui/UITableView.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;

constexpr double frameBudgetMs = 1000.0 / 60.0;
constexpr int rowCount = 1000;
// A finger's flick: points the content moves per frame.
constexpr CGFloat scrollPerFrame = 24;

struct Rows : UITableViewDataSource {
    std::vector<std::string> details;
    Rows() {
        static const char* const words[] = {"calm",  "breath", "evening", "focus",
                                            "sleep", "gentle", "wave",    "morning"};
        for (int row = 0; row < rowCount; ++row) {
            std::string detail;
            const int length = 3 + (row * 7) % 18;
            for (int word = 0; word < length; ++word)
                detail += (word ? " " : "") + std::string(words[(row + word) % 8]);
            details.push_back(detail);
        }
    }
    std::ptrdiff_t numberOfRowsInSection(UITableView&, std::ptrdiff_t) override { return rowCount; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table,
                                                  const foundation::IndexPath& path) override {
        auto cell = table.dequeueReusableCell("text", path);
        cell->textLabel()->setText("Session " + std::to_string(path.item + 1));
        const auto detail = cell->detailTextLabel();
        detail->setNumberOfLines(2);
        detail->setText(details[std::size_t(path.item)]);
        return cell;
    }
};

void BM_ScrollSelfSizingTableAtScale3(benchmark::State& state) {
    auto window = UIWindow::make({0, 0, 390, 844});
    auto table = UITableView::make({0, 0, 390, 844});
    auto rows = std::make_shared<Rows>();
    table->registerCell("text", [](const std::string& identifier) {
        return UITableViewCell::make(UITableViewCell::CellStyle::subtitle, identifier);
    });
    table->setRowHeight(UITableView::automaticDimension);
    table->setEstimatedRowHeight(60);
    table->setDataSource(rows);
    window->addSubview(table);
    constexpr CGFloat scale = 3;
    auto context = CGContext::bitmap(std::size_t(390 * scale), std::size_t(844 * scale), scale);
    if (!context) {
        state.SkipWithError("no bitmap");
        return;
    }
    window->layoutIfNeeded();
    window->layer()->render(*context);
    CGFloat offset = 0;
    CGFloat direction = 1;
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        offset += direction * scrollPerFrame;
        const CGFloat end = table->contentSize().height - 844;
        if (offset >= end || offset <= 0) {
            direction = -direction;
            offset = std::clamp<CGFloat>(offset, 0, end);
        }
        table->setContentOffset({0, offset});
        window->layoutIfNeeded();
        context->clear({0, 0, 390, 844});
        window->layer()->render(*context);
        benchmark::DoNotOptimize(context->data());
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frameMs.begin(), frameMs.end());
    const double median = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
    state.counters["median_ms"] = median;
    // 1.0 is the whole 16.7 ms of a 60 Hz frame.
    state.counters["share_of_frame"] = median / frameBudgetMs;
}

BENCHMARK(BM_ScrollSelfSizingTableAtScale3)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
