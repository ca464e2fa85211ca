// Frame time of a screen-like view tree (100 views: cards with shadows, text, symbol images,
// a gradient) rendered headless at scale 3, as a window host draws each frame. Reported as
// the median time per frame and as its share of a 60 Hz frame (16.7 ms).
//
// Three interleaved pairs at load average 6-23 (before -> after contents on whole pixels,
// opaque images copied, the symbols resampled once and kept, content shadows padded once):
// 7.37, 7.32, 7.01 ms -> 6.42, 6.00, 6.15 ms (medians 7.32 -> 6.15). The rest is the cards'
// shadows (kept images, composited each frame), the translucent cards' opacity groups and
// the full-screen gradient.
// Large composites split into strips (load 1.6 to 2.9): 6.83 -> 6.98 ms, unchanged: none of
// this screen's composites reaches half a million pixels (splitting from 100 000 made it
// 7.1 -> 10-12 ms: the threads' hand-over and the pixels leaving this core's cache).
// Composites painted ahead on other threads while the main thread goes on (load average 4 to
// 6): at rest 5.0 -> 6.6-7.5 ms (kept pixels laid one over another, the workers painting them in
// turn), so only what moves is painted ahead and this screen at rest is drawn as before:
// 5.3 -> 5.2 ms.
//
// Each animated layer's look made once a frame and what lies beyond the bitmap not counted
// against an opaque cover (same minutes, load average 4 to 9, three runs each, medians): 5.31 ->
// 4.99 ms, within the noise: nothing animates here and nothing is left under an opaque cover.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "ui/CAGradientLayer.hpp"
#include "ui/CGContext.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIGraphics.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;

constexpr double frameBudgetMs = 1000.0 / 60.0;

class TextView : public UIView {
public:
    TextView(std::string text, UIFont font) : text_(std::move(text)), font_(font) {}
    void draw(const CGRect& rect) override {
        TextAttributes attributes;
        attributes.font = font_;
        attributes.foregroundColor = UIColor::white();
        NSAttributedString(text_, attributes).draw(rect);
    }

private:
    std::string text_;
    UIFont font_;
};

std::shared_ptr<UIWindow> makeScreen() {
    auto window = UIWindow::make({0, 0, 390, 844});
    auto background = std::make_shared<UIView>(CGRect{0, 0, 390, 844}, CAGradientLayer::make());
    static_cast<CAGradientLayer&>(*background->layer())
        .setColors({UIColor::rgb(0x1B2A5A).cgColor(), UIColor::rgb(0x6A4C93).cgColor()});
    window->addSubview(background);
    // 1 background + 11 rows × (card, icon, image, title, detail, badge, progress, dot, chip) = 100 views.
    const auto symbol = UIImage::systemName("heart.fill");
    for (int row = 0; row < 11; ++row) {
        const CGFloat y = 60 + row * 70;
        auto card = UIView::make({16, y, 358, 62});
        card->setBackgroundColor(UIColor::rgb(0x2B3A6A));
        card->layer()->setCornerRadius(16);
        card->layer()->setShadowOpacity(0.3f);
        card->layer()->setShadowRadius(8);
        card->layer()->setShadowOffset({0, 4});
        // Half the cards give their shadow's shape; the other half cast it from their content.
        if (row % 2 == 0)
            card->layer()->setShadowPath(UIBezierPath::roundedRect({0, 0, 358, 62}, 16).cgPath());
        window->addSubview(card);
        auto icon = UIView::make({10, 9, 44, 44});
        icon->setBackgroundColor(UIColor::rgb(0x3D7068));
        icon->layer()->setCornerRadius(22);
        card->addSubview(icon);
        auto image = UIView::make({10, 10, 24, 24});
        if (symbol) image->layer()->setContents(symbol->withTintColor(UIColor::white()));
        icon->addSubview(image);
        card->addSubview(
            std::make_shared<TextView>("Evening calm", UIFont::systemFont(17, UIFontWeight::semibold)));
        card->subviews().back()->setFrame({64, 10, 200, 22});
        card->addSubview(std::make_shared<TextView>("Ten minutes · Sleep", UIFont::systemFont(13)));
        card->subviews().back()->setFrame({64, 34, 200, 18});
        auto badge = UIView::make({300, 18, 44, 26});
        badge->setBackgroundColor(UIColor::rgb(0xE0A458));
        badge->layer()->setCornerRadius(13);
        card->addSubview(badge);
        auto progress = UIView::make({64, 56, 120, 3});
        progress->setBackgroundColor(UIColor::white(1, 0.8));
        card->addSubview(progress);
        auto dot = UIView::make({280, 26, 8, 8});
        dot->setBackgroundColor(UIColor::white());
        dot->layer()->setCornerRadius(4);
        card->addSubview(dot);
        auto chip = UIView::make({200, 36, 60, 18});
        chip->layer()->setBorderWidth(1);
        chip->layer()->setBorderColor(CGColor::white());
        chip->layer()->setCornerRadius(9);
        card->addSubview(chip);
    }
    return window;
}

void BM_ScreenFrameAtScale3(benchmark::State& state) {
    auto window = makeScreen();
    constexpr CGFloat scale = 3;
    auto context = CGContext::bitmap(std::size_t(390 * scale), std::size_t(844 * scale), scale);
    if (!context) {
        state.SkipWithError("no bitmap");
        return;
    }
    window->layoutIfNeeded();
    window->layer()->render(*context);  // first frame draws the text backing images
    int frame = 0;
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Something changes every frame, as during an animation.
        const auto row = 1 + std::size_t(frame % 11);
        window->subviews()[row]->setAlpha(frame % 2 ? 0.9 : 1.0);
        ++frame;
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

BENCHMARK(BM_ScreenFrameAtScale3)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
