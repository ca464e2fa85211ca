// What a host spends on one frame of a screen-like window (100 views: cards with shadows and
// rounded corners, labels, symbol images): the headless host at the phone's scale 3, and the
// SDL window host (dummy video driver) at the window's own density, texture upload included.
// Reported as the median per frame and as its share of a 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/Host.hpp"
#include "ui/SDLHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIImage.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace ui;

// Times hosts driven by a manual clock, so frames come due when the loop advances time and not
// when real time passes. Each benchmark binds the main thread, installs the clock, shows the same
// window in an application and makes its host, then hands all of it to measureFrames. That loop
// steps the clock, changes one card, runs the main loop until idle and checks the host's own frame
// count. Wall time is read from steady_clock, which the manual clock does not affect.
constexpr double frameBudgetMs = 1000.0 / 60.0;

// 1 window + 11 cards × (card, icon, image, title, detail, badge, progress, dot, chip) = 100 views.
std::shared_ptr<UIWindow> makeScreen() {
    auto window = UIWindow::make({0, 0, 390, 844});
    window->setBackgroundColor(UIColor::rgb(0x172042));
    const auto symbol = UIImage::systemName("heart.fill");
    for (int row = 0; row < 11; ++row) {
        // Cards are 62 high at a pitch of 70, leaving gaps of 8. The last one, row 10, spans 760
        // to 822 and so still fits the window's 844.
        auto card = UIView::make({16, 60.0 + row * 70, 358, 62});
        card->setBackgroundColor(UIColor::rgb(0x2B3A6A));
        card->layer()->setCornerRadius(16);
        card->layer()->setShadowOpacity(0.3f);
        card->layer()->setShadowRadius(8);
        card->layer()->setShadowOffset({0, 4});
        // Rows 0, 2, 4, 6, 8 and 10 give an explicit shadow path; the other five leave the shape
        // to be found from the layer's content, so both ways are in the measured frame.
        if (row % 2 == 0)
            card->layer()->setShadowPath(UIBezierPath::roundedRect({0, 0, 358, 62}, 16).cgPath());
        window->addSubview(card);
        auto icon = UIView::make({10, 9, 44, 44});
        icon->setBackgroundColor(UIColor::rgb(0x3D7068));
        icon->layer()->setCornerRadius(22);
        card->addSubview(icon);
        auto image = UIView::make({10, 10, 24, 24});
        // Without the symbol the view is still added: the view count holds, but the frame has no
        // image to draw.
        if (symbol) image->layer()->setContents(symbol->withTintColor(UIColor::white()));
        icon->addSubview(image);
        for (auto [text, y, size] :
             {std::tuple{"Evening calm", 10.0, 17.0}, std::tuple{"Ten minutes · Sleep", 34.0, 13.0}}) {
            auto label = UILabel::make({64, y, 200, 20});
            label->setText(text);
            label->setFont(UIFont::systemFont(size));
            label->setTextColor(UIColor::white());
            card->addSubview(label);
        }
        // Each rounded part has a radius of half its height (26 gives 13, 8 gives 4, 18 gives 9);
        // the 3-point bar stays square.
        for (auto [frame, radius] :
             {std::pair{CGRect{300, 18, 44, 26}, 13.0}, std::pair{CGRect{64, 56, 120, 3}, 0.0},
              std::pair{CGRect{280, 26, 8, 8}, 4.0}, std::pair{CGRect{200, 36, 60, 18}, 9.0}}) {
            auto part = UIView::make(frame);
            part->setBackgroundColor(UIColor::white(1, 0.8));
            part->layer()->setCornerRadius(radius);
            card->addSubview(part);
        }
    }
    return window;
}

// Changes one card each frame (as an animation would), lets the host draw, and records the
// time of each frame.
void measureFrames(benchmark::State& state, Host& host, const std::shared_ptr<UIWindow>& window,
                   const std::shared_ptr<foundation::ManualClock>& clock) {
    auto& loop = foundation::RunLoop::main();
    host.start();
    // Work that starting the host queues runs here, ahead of the first timed frame.
    loop.runUntilIdle();
    std::vector<double> frameMs;
    int frame = 0;
    for (auto _ : state) {
        const auto before = host.framesPresented();
        // Stepped by exactly one frame interval, before the stopwatch starts, so the median leaves
        // this call out while the library's own time per iteration includes it.
        clock->advance(foundation::seconds(Host::frameInterval));
        const auto start = std::chrono::steady_clock::now();
        // Frames 0 to 10 set the cards to 0.9 in turn, frames 11 to 21 set them back to 1.0, so
        // every frame changes a value. The index relies on the cards being the window's first 11
        // subviews.
        window->subviews()[std::size_t(frame % 11)]->setAlpha((frame / 11) % 2 ? 1.0 : 0.9);
        ++frame;
        loop.runUntilIdle();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // A sample means something only if it covers exactly one presented frame: with none it
        // would time an idle loop, with two a double load.
        if (host.framesPresented() != before + 1) {
            state.SkipWithError(("the host drew " + std::to_string(host.framesPresented() - before) +
                                 " frames at frame " + std::to_string(frame))
                                    .c_str());
            // SkipWithError does not leave a range-based loop by itself.
            break;
        }
    }
    host.stop();
    std::sort(frameMs.begin(), frameMs.end());
    // For an even count this takes the upper middle value: of 4 samples, the third smallest.
    const double median = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
    state.counters["median_ms"] = median;
    // A median of 8.33 ms gives about 0.5.
    state.counters["share_of_frame"] = median / frameBudgetMs;
}

void BM_HeadlessHostFrameAtScale3(benchmark::State& state) {
    // Set-up is repeated on every call, since the library may call the function several times with
    // growing iteration counts.
    foundation::RunLoop::bindMainThread();
    auto clock = foundation::ManualClock::install();
    auto app =
        std::make_shared<UIApplication>(UIScreen::make(), [](const foundation::URL&) { return false; });
    auto window = makeScreen();
    app->windowScene()->makeKeyAndVisible(window);
    auto host = HeadlessHost::make(app);
    measureFrames(state, *host, window, clock);
    foundation::Clock::setShared(nullptr);
}
BENCHMARK(BM_HeadlessHostFrameAtScale3)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_WindowHostFrameWithUpload(benchmark::State& state) {
    foundation::RunLoop::bindMainThread();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto clock = foundation::ManualClock::install();
    auto app =
        std::make_shared<UIApplication>(UIScreen::make(), [](const foundation::URL&) { return false; });
    auto window = makeScreen();
    app->windowScene()->makeKeyAndVisible(window);
    // SDL chooses its video driver when video is initialised, so the environment variable is set
    // before the host is made.
    auto host = SDLHost::make(app);
    if (!host) {
        state.SkipWithError(host.error().localizedDescription.c_str());
        return;
    }
    // The first dereference unwraps the result checked above, the second the pointer it holds.
    measureFrames(state, **host, window, clock);
    foundation::Clock::setShared(nullptr);
}
BENCHMARK(BM_WindowHostFrameWithUpload)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
