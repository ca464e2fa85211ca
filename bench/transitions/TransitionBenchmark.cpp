// A transition between two screens of 60 views each: 30 cards that carry the same hero ids on
// both screens (matched) and 30 labels that only fade and slide (unmatched). Measured: preparing
// the transition (the start up to running animations: collecting, matching, snapshots, layer
// animations), the engine's own work per frame of an interactive transition (seeking every
// animation), and a whole frame of it drawn at scale 3. Reported as medians in milliseconds.
//
// Release (bench preset), load average 1.3 to 3 on the shared machine, medians: preparing
// 4.6 ms, the engine's frame 0.51 ms, the whole frame 14.1 ms (34.7 ms before moving layers
// resampled bilinearly), the plain fade 3.4 ms. What is left of the whole frame is pixel work:
// 60 snapshots drawn through their rounded corners, the faded ones through groups, and two
// full-screen pictures.
//
// Large composites split into strips of rows on up to six threads (same minutes, load average
// 1.6 to 2.9, before -> after): the whole frame 18.7 -> 17.1 ms, the plain fade 4.8 -> 2.9 ms
// (at load 4: 19.3 -> 17.8 and 4.3 -> 2.5). Preparing 6.0 -> 6.4 ms and the engine's frame
// 0.67 -> 0.99 ms: not drawing, but this program no longer runs on one thread, and the C
// library's allocator leaves its single-thread shortcuts (the old program with one idle thread
// started beside it measures 0.99 ms too; the app always has many). The matched frame stays
// over 8 ms: its snapshots are drawn scaled, which is painted whole (see ParallelComposite.cpp).
//
// With a moving layer's scaled bilinear pictures and curved clips split too (same minutes, load
// average 5.3 to 8.6, before -> after, two runs each): the whole frame 16.4 / 17.7 -> 19.3 /
// 17.9 ms, the fade 2.5 / 3.0 -> 3.1 / 3.0 ms: unchanged within the noise, its composites are
// all under half a million pixels.
//
// A moving layer's composites under half a million pixels painted ahead on other threads while
// the main thread walks on (same minutes, before -> after): load average 7 to 11, the whole frame
// 12.1 / 12.4 -> 9.4 / 10.0 ms, the fade 1.9 / 2.0 -> 1.8 / 2.1 ms; load average 5 to 6, the
// whole frame 14.5 -> 10.5 ms, the fade 2.1 -> 1.6 ms; load average 6 to 8, the whole frame
// 12.5 / 13.7 -> 10.0 / 10.5 ms, the fade 1.9 / 1.8 -> 2.1 / 2.1 ms (its few composites gain
// nothing from the threads). What is left over 8 ms is the main thread's own walk of the tree
// and, at the frame's end, waiting for composites that overlap one another and so are painted
// in turn.
//
// The painter's own work on the main thread (same minutes, load average 6 to 12, before ->
// after, medians of five runs): the engine's frame 0.77 -> 0.12 ms (its seeking adds every
// animation again, and the animation engine looked for the layer among all it tracks, locking
// each), the whole frame 13.6 -> 12.0 ms, the plain fade 1.96 -> 1.79 ms, preparing 5.2 -> 3.6 ms
// (the background under a full-screen opaque layer is no longer painted: its edge pixels lie
// beyond the bitmap, in the frames and in the snapshots). Each animated layer's look is made once
// a frame (the occlusion plan and the painter each made one) and a layer's clock is read without
// collecting its chain of superlayers. What is left of the frame is pixel work: the
// group of the screen fading in (a screen-sized picture and thirty labels), the scaled snapshots.
// The memset in its profile is Pixman's own, inside the composites of the snapshots drawn
// through their clips, and Cairo clearing each group it pushes. Laying a faded layer's one image
// over without a group was tried and left out: the matched card's edge pixels in the transition
// screens' frames came out up to 23 levels apart from the group's, not one. (Later landed for a
// faded layer holding a single drawing, laid over at its alpha byte for byte as its group.)
//
// Under the allocator the app sets up (twelve arenas, blocks of 256 kB and more mapped on their
// own, where the allocator's own threshold would have risen to the largest block freed), which
// this bench now runs with: load average 1.0 to 1.6, preparing 5.4 ms, the engine's frame
// 0.11 ms, the whole frame at scale 3 7.9 ms, a fade's frame 3.4 ms (3.3 / 0.11 / 6.8 / 1.4 ms
// under the allocator's own threshold).
//
// Under that allocator the whole frame had crept up to 8.3-8.7 ms at load average 4 to 7 (median
// 8.7 ms): the screen fading out, its cards moving, was painted as a group each frame, a
// screen-sized bitmap mapped, faulted in and unmapped every time (a fifth of the frame in the
// kernel). A layer fading as a group while its animation runs now takes the group from the
// recycled pixel memory, as a layer in motion does. Same minutes, load average 2 to 5, before ->
// after: the whole frame at scale 3 8.4 / 8.5 ms (median 8.7) -> 5.8-6.0 ms (median 6.1-6.3),
// a fade's frame 3.7 -> 3.2-3.6 ms, preparing and the engine's frame alike (5.5-5.9 / 0.11 ms).
// With the card expansion's changes merged beside it, load average 7: the whole frame 5.9-6.1 ms
// (median 6.2-6.5), a fade's frame 3.5-3.7 ms, preparing 5.7-5.8 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "../../app/zova/AllocatorSettings.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/Engine/HeroViewExtension.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"

namespace {

// The frames are timed under the allocator the app runs with.
const bool appAllocator = (zova::app::useAppAllocatorSettings(), true);

using Clock = std::chrono::steady_clock;
constexpr int matchedViews = 30;
constexpr int unmatchedViews = 30;
constexpr ui::CGFloat scale = 3;
constexpr auto frameInterval = std::chrono::microseconds(16667);

// One turn of the main loop on the manual clock: the frame tick advances the layer animations
// (and lets go of finished ones), as every frame of the app does.
void runFrame() { foundation::RunLoop::main().runFor(frameInterval); }

// What a screen holds: the matched cards and fading labels, or only the cards, unmatched (a
// plain fade between two screens that do not change while it runs).
enum class Content { matchedAndUnmatched, staticCards };

std::shared_ptr<ui::UIViewController> screen(bool grid, Content content = Content::matchedAndUnmatched) {
    auto controller = ui::UIViewController::make();
    auto root = controller->view();
    root->setFrame({0, 0, 390, 844});
    root->setBackgroundColor(ui::UIColor(0.09, 0.12, 0.26, 1));
    for (int i = 0; i < matchedViews; ++i) {
        const ui::CGRect frame = grid ? ui::CGRect{10.0 + (i % 5) * 76, 60.0 + (i / 5) * 76, 68, 68}
                                      : ui::CGRect{16, 40.0 + i * 26, 120, 22};
        auto card = ui::UIView::make(frame);
        card->setBackgroundColor(ui::UIColor(0.35, 0.34, 0.89, 1));
        card->layer()->setCornerRadius(grid ? 12 : 4);
        if (content == Content::matchedAndUnmatched) zova::hero(*card).setID("card" + std::to_string(i));
        root->addSubview(card);
    }
    if (content == Content::staticCards) return controller;
    for (int i = 0; i < unmatchedViews; ++i) {
        auto label = ui::UIView::make({grid ? 20.0 : 160.0, 540.0 + i * 9, 200, 8});
        label->setBackgroundColor(ui::UIColor(0.67, 0.67, 0.67, 1));
        zova::hero(*label).setModifiers(
            zova::HeroModifiers{zova::HeroModifier::fade(), zova::HeroModifier::translate(0, 40, 0)});
        root->addSubview(label);
    }
    return controller;
}

struct Scene {
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<ui::UIViewController> from;
    std::shared_ptr<ui::UIViewController> to;
    std::shared_ptr<zova::HeroTransition> hero = zova::HeroTransition::make();

    explicit Scene(Content content = Content::matchedAndUnmatched)
        : from(screen(false, content)), to(screen(true, content)) {
        window->addSubview(from->view());
        window->layoutIfNeeded();
        hero->defaultAnimation = zova::HeroDefaultAnimationType::fade();
    }
    void begin() { hero->transition(from, to, window); }
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_PrepareMatchedTransition(benchmark::State& state) {
    Scene scene;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.begin();
        ms.push_back(millisecondsSince(start));
        state.PauseTiming();
        scene.hero->cancel(zova::HeroTransition::Animation::immediate);
        runFrame();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(ms);
}

void BM_EngineFrameOfInteractiveTransition(benchmark::State& state) {
    Scene scene;
    scene.begin();
    scene.hero->update(0);  // interactive from here: every frame seeks every animation
    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.hero->update((frame++ % 100) / 100.0);
        ms.push_back(millisecondsSince(start));
        state.PauseTiming();
        runFrame();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(ms);
    scene.hero->cancel(zova::HeroTransition::Animation::immediate);
}

// A whole frame of the transition at scale 3: the engine's step, the frame tick and the window
// drawn into a screen-sized bitmap.
void wholeFrames(benchmark::State& state, Content content) {
    Scene scene(content);
    auto context = ui::CGContext::bitmap(std::size_t(390 * scale), std::size_t(844 * scale), scale);
    if (!context) {
        state.SkipWithError("no bitmap");
        return;
    }
    scene.begin();
    scene.hero->update(0);
    scene.window->layer()->render(*context);
    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.hero->update((frame++ % 100) / 100.0);
        runFrame();
        context->clear({0, 0, 390, 844});
        scene.window->layer()->render(*context);
        benchmark::DoNotOptimize(context->data());
        ms.push_back(millisecondsSince(start));
    }
    state.counters["median_ms"] = median(ms);
    scene.hero->cancel(zova::HeroTransition::Animation::immediate);
}

void BM_WholeFrameAtScale3(benchmark::State& state) { wholeFrames(state, Content::matchedAndUnmatched); }
// Two screens that do not change cross-fading: what a plain fade transition costs a frame.
void BM_WholeFrameOfAFadeAtScale3(benchmark::State& state) { wholeFrames(state, Content::staticCards); }

BENCHMARK(BM_PrepareMatchedTransition)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EngineFrameOfInteractiveTransition)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_WholeFrameAtScale3)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_WholeFrameOfAFadeAtScale3)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    foundation::RunLoop::bindMainThread();
    foundation::ManualClock::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
