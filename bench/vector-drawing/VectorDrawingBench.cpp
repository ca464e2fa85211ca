// What drawing a set's cover costs at the pixel sizes a frame asks for, at the phone's scale 3:
// a square picture with gradients and strokes, drawn afresh each time (nothing kept). Pictures
// up to `DeferredVectorDrawing::inLinePixels` are drawn inside a frame; larger ones on a
// background thread.
//
// Bench preset, load average 11 (medians of three runs): 256 x 256 2.0 ms, 362 x 362 2.0 ms,
// 512 x 512 3.9 ms, 724 x 724 7.6 ms, 1024 x 1024 15 ms, 1170 x 1170 20 ms, 1800 x 1800 (the
// set screen's cover view, 600 points square) 47 ms; parsing a document of its own for the
// drawing thread 0.1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ui/CGContext.hpp"
#include "ui/UIImage.hpp"
#include "ui/VectorRasterCache.hpp"

using namespace ui;

namespace {

std::filesystem::path coverPath() {
    return UIImage::resourcesDirectory() / "catalogue" / "images" / "cover-breathe-free.svg";
}

void BM_CoverDrawnAt(benchmark::State& state) {
    const auto side = std::size_t(state.range(0));
    auto cover = UIImage::fromFile(coverPath());
    if (!cover) {
        state.SkipWithError("the cover is missing");
        return;
    }
    auto context = CGContext::bitmap(side, side, 1);
    for (auto _ : state) {
        VectorRasterCache::shared().removeAll();
        cover->draw(*context, {0, 0, CGFloat(side), CGFloat(side)});
    }
}
BENCHMARK(BM_CoverDrawnAt)
    ->Arg(256)
    ->Arg(362)
    ->Arg(512)
    ->Arg(724)
    ->Arg(1024)
    ->Arg(1170)
    ->Arg(1800)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_CoverParsed(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(UIImage::fromFile(coverPath()));
}
BENCHMARK(BM_CoverParsed)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
