// Cost of one declarative update: a state change in a feed of rows (each a stack of texts, a
// symbol and a spacer with padding, background and corner clip) evaluated again, reconciled
// with the views on screen and laid out, as the run loop does once per turn. Reported per
// update and as its share of a 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "declarative/Color.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/HostingView.hpp"
#include "declarative/Image.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/State.hpp"
#include "declarative/Text.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace declarative;

constexpr double frameBudgetMs = 1000.0 / 60.0;

struct Feed {
    int rows = 100;
    State<int> selected{0};
    std::shared_ptr<std::optional<Binding<int>>> probe = std::make_shared<std::optional<Binding<int>>>();
    View body() const {
        return ScrollView(
                   VStack(12,
                          {ForEach(0, rows,
                                   [selection = *selected](int index) {
                                       return HStack(
                                                  {Image::system("heart.fill"),
                                                   VStack(HorizontalAlignment::leading, 4,
                                                          {Text("Session " + std::to_string(index))
                                                               .font(Font::headline()),
                                                           Text("10 min · Sleep").font(Font::subheadline())}),
                                                   Spacer()})
                                           .padding(16)
                                           .background(index == selection ? Color::blue() : Color::gray())
                                           .clipShape(RoundedRectangle(12, RoundedCornerStyle::continuous));
                                   })}))
            .onAppear([probe = probe, binding = selected.binding()] { *probe = binding; });
    }
};

void BM_StateChangeInAFeed(benchmark::State& state) {
    foundation::RunLoop::bindMainThread();
    auto window = ui::UIWindow::make({0, 0, 390, 844});
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    Feed feed;
    feed.rows = int(state.range(0));
    auto host = HostingView::make(feed);
    host->setFrame(window->bounds());
    window->addSubview(host);
    host->updateIfNeeded();
    foundation::RunLoop::main().runUntilIdle();
    int next = 1;
    for (auto _ : state) {
        (*feed.probe)->set(next++ % feed.rows);
        host->updateIfNeeded();
    }
    // Seconds per update divided by the frame's seconds.
    state.counters["frame_share"] =
        benchmark::Counter(double(state.iterations()) * frameBudgetMs * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StateChangeInAFeed)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
