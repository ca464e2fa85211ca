// Costs of the drawing primitives a frame is made of, at the phone's scale 3.
//
// Composites whole or split into strips on the compositing threads (bench preset, load average
// 17, medians): a picture at its size over 1170 x 1170 pixels 2709 -> 753 us, 450 x 450
// 399 -> 227 us, 300 x 300 181 -> 188 us, 200 x 200 97 -> 111 us; a faded screen-sized group
// 2655 -> 1277 us. Below a few hundred thousand pixels the hand-over costs what it saves.

#include <benchmark/benchmark.h>

#include "ui/CGContext.hpp"
#include "ui/CGDrawingInMotion.hpp"
#include "ui/CGParallelCompositing.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/TextLayout.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIImage.hpp"
#include "ui/vImage.hpp"

using namespace ui;

namespace {

CGContext phoneContext() { return std::move(*CGContext::bitmap(390 * 3, 844 * 3, 3)); }

NSAttributedString paragraph() {
    TextAttributes attributes;
    attributes.font = UIFont::systemFont(17);
    attributes.foregroundColor = UIColor::white();
    return NSAttributedString(
        "Settle into a comfortable position and let your breath find its own rhythm. Notice the air as it "
        "comes in and goes out, and let each thought pass like a cloud.",
        attributes);
}

void BM_TextLayoutOfAParagraph(benchmark::State& state) {
    const NSAttributedString text = paragraph();
    for (auto _ : state) {
        TextLayout layout(text, {.width = 358});
        benchmark::DoNotOptimize(layout.size());
    }
}
BENCHMARK(BM_TextLayoutOfAParagraph)->Unit(benchmark::kMicrosecond);

void BM_DrawLaidOutParagraph(benchmark::State& state) {
    CGContext context = phoneContext();
    const TextLayout layout(paragraph(), {.width = 358});
    for (auto _ : state) layout.draw(context, {16, 100});
}
BENCHMARK(BM_DrawLaidOutParagraph)->Unit(benchmark::kMicrosecond);

void BM_FillRoundedRect(benchmark::State& state) {
    CGContext context = phoneContext();
    const CGPath path = UIBezierPath::roundedRect({16, 100, 358, 120}, 16).cgPath();
    const bool shadow = state.range(0) != 0;
    if (shadow) context.setShadow({0, 4}, 12, CGColor{0, 0, 0, 0.4});
    context.setFillColor(CGColor{0.2, 0.2, 0.5, 1});
    for (auto _ : state) {
        context.addPath(path);
        context.fillPath();
    }
    state.SetLabel(shadow ? "with shadow" : "plain");
}
BENCHMARK(BM_FillRoundedRect)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawSymbol(benchmark::State& state) {
    CGContext context = phoneContext();
    const UIImage symbol = *UIImage::systemName("heart.fill", {.pointSize = 22});
    for (auto _ : state) symbol.draw(context, {20, 20, 26, 26}, UIColor::red());
}
BENCHMARK(BM_DrawSymbol)->Unit(benchmark::kMicrosecond);

void BM_BoxBlurOfAScreenStrip(benchmark::State& state) {
    // A 390 × 120 point strip at scale 3, the size of a blurred bar behind a header.
    const std::size_t w = 1170, h = 360;
    std::vector<std::uint8_t> a(w * h * 4, 128), b(w * h * 4);
    vImageBuffer in{a.data(), h, w, w * 4}, out{b.data(), h, w, w * 4};
    for (auto _ : state) {
        vImageBoxConvolve_ARGB8888(in, out, 61, 61);
        vImageBoxConvolve_ARGB8888(out, in, 61, 61);
        vImageBoxConvolve_ARGB8888(in, out, 61, 61);
    }
}
BENCHMARK(BM_BoxBlurOfAScreenStrip)->Unit(benchmark::kMillisecond);

// A screenshot's encoding: a phone screen of text over filled shapes, as a PNG.
void BM_PNGOfAPhoneScreen(benchmark::State& state) {
    CGContext context = phoneContext();
    context.setFillColor(CGColor{0.09, 0.13, 0.26, 1});
    context.fill({0, 0, 390, 844});
    const TextLayout layout(paragraph(), {.width = 358});
    for (int row = 0; row < 6; ++row) {
        context.setFillColor(CGColor{0.2, 0.2, 0.5, 1});
        context.addPath(UIBezierPath::roundedRect({16, 40.0 + row * 130, 358, 120}, 16).cgPath());
        context.fillPath();
        layout.draw(context, {24, 50.0 + row * 130});
    }
    const UIImage screen(*context.makeImage(), 3);
    for (auto _ : state) benchmark::DoNotOptimize(screen.pngData());
}
BENCHMARK(BM_PNGOfAPhoneScreen)->Unit(benchmark::kMillisecond);

// A picture laid over at its own size between device pixels (a snapshot or raster of a moving
// layer): a translucent square of `side` device pixels, painted whole or split into strips
// across the compositing threads.
void BM_PictureAtItsSizeComposite(benchmark::State& state) {
    const auto side = std::size_t(state.range(0));
    const bool split = state.range(1) != 0;
    CGContext context = phoneContext();
    context.setFillColor(CGColor{0.09, 0.13, 0.26, 1});
    context.fill({0, 0, 390, 844});
    auto source = CGContext::bitmap(side, side, 1);
    source->setFillColor(CGColor{0.5, 0.3, 0.9, 0.8});
    source->fill({0, 0, CGFloat(side), CGFloat(side)});
    const CGImage picture = *std::move(*source).takeImage();
    CGParallelCompositing::setMinimumPixels(split ? 1 : 0);
    CGContextSetDrawingInMotion(context, true);
    const CGFloat points = CGFloat(side) / 3;
    for (auto _ : state) context.draw(picture, {0.37, 0.61, points, points});
    CGParallelCompositing::setMinimumPixels(CGParallelCompositing::defaultMinimumPixels);
    state.SetLabel(split ? "strips" : "whole");
}
BENCHMARK(BM_PictureAtItsSizeComposite)
    ->ArgsProduct({{200, 300, 450, 1170}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// A faded group the size of the screen laid over, as a fading screen's last step each frame.
void BM_FadedScreenGroup(benchmark::State& state) {
    const bool split = state.range(0) != 0;
    CGContext context = phoneContext();
    CGParallelCompositing::setMinimumPixels(split ? CGParallelCompositing::defaultMinimumPixels : 0);
    for (auto _ : state) {
        context.setAlpha(0.6);
        context.beginTransparencyLayer();
        context.setFillColor(CGColor{0.2, 0.2, 0.5, 1});
        context.fill({0, 0, 390, 844});
        context.endTransparencyLayer();
    }
    CGParallelCompositing::setMinimumPixels(CGParallelCompositing::defaultMinimumPixels);
    state.SetLabel(split ? "strips" : "whole");
}
BENCHMARK(BM_FadedScreenGroup)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
