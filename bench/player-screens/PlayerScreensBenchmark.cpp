/*
 * Measures the player screen on a headless window: the delay from opening to sound, the cost of a
 * frame while progress moves, and peak memory after a whole timed session. All the benchmarks
 * share one Stage, which registers the app's services and shows an empty navigation stack. Each
 * opens a player module on that stack through open() and must end it with closeModule(), since the
 * next opening presents from the same root. The stage has to exist before open() is called,
 * because the player's dependencies are resolved from the locator that the stage fills.
 */
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/PlayerMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"
#include "Services/ContentAPI/Client/StrapiBundle.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/MeditationPlayer/DefaultAudioSourceFactory.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"
#include "media/AudioEngine.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

// The app's answers, the shipped people and a headless phone window with an empty stack the
// player is opened from, once for the process.
struct Stage {
    std::shared_ptr<ui::UIApplication> app;
    std::shared_ptr<ui::HeadlessHost> host;
    std::shared_ptr<ui::UIWindow> window;
    std::shared_ptr<zova::NavigationController> root;

    static Stage& shared() {
        // Built on the first call and kept until the process ends, so later benchmarks and
        // repetitions reuse the same window and services.
        static Stage stage;
        return stage;
    }

private:
    // The order matters: the answers are registered before the content store is resolved, and the
    // headless output is chosen before any player opens. If the people cannot be loaded, the store
    // is left as it was.
    Stage() {
        foundation::RunLoop::bindMainThread();
        zova::registerAppAnswers(zova::Locator::shared());
        media::AudioEngine::shared().setPreferredOutput(media::AudioEngine::OutputKind::headless);
        if (auto people = zova::StrapiBundle().load<std::vector<zova::AppDomain::Person>>(
                "people", zova::Language::english))
            zova::Locator::shared().resolve<zova::ContentStore>()->setPeople(*people);
        app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                  [](const foundation::URL&) { return false; });
        ui::UIApplication::setShared(app);
        host = ui::HeadlessHost::make(app);
        window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
        root = zova::NavigationController::make(std::make_shared<ui::UIViewController>());
        app->windowScene()->setRootViewController(window, root);
        app->windowScene()->makeKeyAndVisible(window);
        // Gives the window time to settle, so its first appearance is not counted in the first
        // measurement.
        foundation::RunLoop::main().runFor(100ms);
    }
};

// Gives the first card with this title that can be made into a player item; a card of the same
// title that yields none is passed over. Empty when the bundle does not load or nothing fits,
// which callers report as a skipped benchmark.
std::optional<zova::PlayerItem> shippedItem(std::string_view title) {
    const auto cards =
        zova::StrapiBundle().load<std::vector<zova::AppDomain::Card>>("cards", zova::Language::english);
    if (!cards) return std::nullopt;
    for (const auto& card : *cards)
        if (card.title == title)
            if (auto item = zova::PlayerItem::fromSingleCard(card)) return item;
    return std::nullopt;
}

zova::PlayerAssembly::Dependencies dependencies() {
    auto made = zova::makePlayerDependencies();
    // A copy, so the sources replaced below do not alter the dependencies registered in the
    // locator.
    auto session = *zova::Locator::shared().resolve<zova::MeditationPlayer::Dependencies>();
    zova::DefaultAudioSourceFactory::Dependencies sources;
    // Answers at once with no token, so an opening never waits for one to be fetched.
    sources.tokenSource = [](zova::AudioStreamingPlayer::TokenCompletion completion) {
        completion(std::nullopt);
    };
    sources.breathing = zova::Locator::shared().resolve<zova::IBreathingPlayerFactory>();
    session.sources = zova::DefaultAudioSourceFactory::make(std::move(sources));
    // The session is captured by value because the presenter calls this after the function has
    // returned.
    made.presenter.makePlayer = [session](std::vector<zova::PlayerItem> items, std::size_t index,
                                          zova::MeditationPlayer::Options options) {
        return zova::MeditationPlayer::make(std::move(items), index, options, {}, session);
    };
    return made;
}

zova::PlayerAssembly::Module open(const zova::PlayerItem& item) {
    return zova::PlayerAssembly::open(
        {.item = item, .from = zova::MetricsFrom::home, .parent = Stage::shared().root, .delegate = {}},
        dependencies());
}

// Closes the player and waits for its dismissal, so the next opening can present.
void closeModule(zova::PlayerAssembly::Module& module) {
    module.screen->closePlayerAction();
    auto root = Stage::shared().root;
    // The next opening needs the root to present nothing. The limit of 5 s keeps a dismissal that
    // never finishes from hanging the run.
    foundation::RunLoop::main().runUntil([root] { return root->presentedViewController() == nullptr; }, 5s);
    // Released only after the dismissal, and the loop is then drained so that leftover work does
    // not fall into the next iteration's time.
    module = {};
    foundation::RunLoop::main().runUntilIdle();
}

// From the tap (the module's opening) to the first rendered sample that is not silent.
void tapToFirstSample(benchmark::State& state) {
    // Builds the stage outside the timing and ahead of open(). The arguments in open() are
    // evaluated in no fixed order, so dependencies() could otherwise ask the locator before the
    // stage has filled it.
    auto& stage = Stage::shared();
    (void)stage;
    const auto item = shippedItem("Morning Clarity");
    if (!item) return state.SkipWithError("no shipped session");
    auto& engine = media::AudioEngine::shared();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto module = open(*item);
        bool heard = false;
        while (!heard && std::chrono::steady_clock::now() - start < 5s) {
            // The condition never holds and the limit is zero, so the loop gets its turn without
            // holding up the next check for sound.
            foundation::RunLoop::main().runUntil([] { return false; }, 0ms);
            // One non-zero sample in the block is enough to count as sound.
            for (float sample : engine.renderForTesting(48)) heard = heard || sample != 0.0f;
        }
        // Set before closeModule, so the manual time leaves out the closing of the player.
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!heard) state.SkipWithError("no sound within 5 s");
        closeModule(module);
    }
}
BENCHMARK(tapToFirstSample)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// This thread's CPU time: on a shared, loaded machine the wall time of a frame is mostly
// time spent waiting for a processor, so the CPU time is reported beside it.
double threadCpuMs() {
    // Counts the calling thread only; work done on other threads is not in it. A reading of 2 s
    // and 500000 ns gives 2000.5 ms.
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One frame of the player screen after a progress report moved the bar and the elapsed time.
void frameWhileProgressMoves(benchmark::State& state) {
    auto& stage = Stage::shared();
    const auto item = shippedItem("Morning Clarity");
    if (!item) return state.SkipWithError("no shipped session");
    auto module = open(*item);
    // Lets the opening and its animations pass, so the frames measured are those of a screen at
    // rest.
    foundation::RunLoop::main().runFor(1s);
    auto controls = module.screen->controlViewController();
    double fraction = 0;
    std::vector<double> cpuMs;
    for (auto _ : state) {
        // Each step moves the bar by 0.001, which is 0.6 s of the 600 s shown. The 60 iterations
        // therefore go from 0.6 s to 36 s, and the wrap to 0 matters only for runs of over 1000
        // frames.
        fraction = fraction >= 1 ? 0 : fraction + 0.001;
        controls->playingProgressChanged(fraction, fraction * 600, 600);
        // The clocks start after the progress report, so the figures hold the layout and the
        // snapshot but not the report itself.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        stage.window->layoutIfNeeded();
        auto frame = stage.host->snapshot();
        benchmark::DoNotOptimize(frame);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuMs.push_back(threadCpuMs() - cpuStart);
    }
    // Puts the middle value in place without a full sort. With 60 frames that is index 30, the
    // upper of the two middle values.
    std::nth_element(cpuMs.begin(), cpuMs.begin() + std::ptrdiff_t(cpuMs.size() / 2), cpuMs.end());
    state.counters["median_cpu_ms"] = cpuMs.empty() ? 0 : cpuMs[cpuMs.size() / 2];
    closeModule(module);
}
BENCHMARK(frameWhileProgressMoves)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(5)
    ->ComputeStatistics("median",
                        [](const std::vector<double>& v) {
                            // The values arrive as const and nth_element reorders them, hence the
                            // copy. With five repetitions it picks index 2.
                            auto copy = v;
                            std::nth_element(copy.begin(), copy.begin() + copy.size() / 2, copy.end());
                            return copy[copy.size() / 2];
                        })
    ->ReportAggregatesOnly(true);

double peakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // This is the highest value the whole process has reached and it never falls, so earlier
    // benchmarks are part of it.
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A timed session of `minutes` played to its end under the manual clock; the peak resident
// memory after it (counters), so a longer session shows whether memory grows with length.
void wholeTimedSession(benchmark::State& state) {
    (void)Stage::shared();
    // Installed once the stage stands, so the stage's own start-up does not run on the manual
    // clock.
    auto clock = foundation::ManualClock::install();
    const auto minutes = state.range(0);
    zova::PlayerItem item;
    item.itemLongId = "bench-timed";
    item.title = "Timed";
    item.kind = zova::MeditationKind::timed(double(minutes) * 60);
    for (auto _ : state) {
        auto module = open(item);
        // Plays second by second and five seconds past the end: 5 minutes take 305 turns, 20
        // minutes 1205.
        for (std::int64_t second = 0; second < minutes * 60 + 5; ++second)
            foundation::RunLoop::main().runFor(1s);
        foundation::RunLoop::main().runUntilIdle();
        benchmark::DoNotOptimize(module.presenter->sessionWasFinished());
        closeModule(module);
    }
    state.counters["peak_rss_MB"] = peakResidentMB();
    // The clock is shared by the process, so it is taken out again, but only after closeModule has
    // used it for its waits.
    foundation::Clock::setShared(nullptr);
}
// The short session goes first: the peak cannot fall, so a larger figure after the 20 minutes
// shows growth that the 5 minutes did not reach.
BENCHMARK(wholeTimedSession)->Arg(5)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
