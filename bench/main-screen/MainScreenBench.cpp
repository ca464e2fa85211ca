// The home tab with the shipped catalogue: the time of one frame while it scrolls (a scroll
// step, the updates it sets off, layout and drawing at scale 3), as a median; and the time
// from starting `zova` with a warm data root to its first frame of the home tab, measured as
// a whole process, with the process's peak resident memory.
//
// BM_MainTabScrollFrame, bench preset, on the shared build machine (before → after the layout
// pass found each view's window and safe-area ancestors once per walk and moved rectangles
// through moving layers by sums): at load average ~25, median 8.7 ms wall before; at load
// average 64-78, mean CPU per frame 11.1-12.2 ms → 9.2-9.7 ms, median CPU 7.7-8.2 ms after,
// the wall median there 15-25 ms (mostly waiting for a processor). At load average 9-18, five
// interleaved pairs: before 10.6, 9.4, 13.3, 16.2, 9.0 ms, after 10.4, 7.1, 7.4, 12.6, 11.1 ms
// (medians 10.6 → 10.4): within the noise there, and not reliably under 8 ms. What is left is
// drawing (about four fifths of the frame, mostly compositing the cards' covers).
//
// The covers were not scaled each frame (their backing images are at device size) but sat a
// tenth of a pixel off the pixel grid, so each composite was a filtered resample; contents at
// their device size now land on whole pixels and opaque images are copied, not blended.
// Three interleaved pairs at load average 6-23: before 7.40, 6.64, 5.93 ms; after 5.40, 6.06,
// 4.89 ms (medians 6.64 -> 5.40, CPU the same). What is left is layout (~15 %), background
// fills and the covers' rounded clips (~1 ms: measured by turning the corners off).
//
// BM_FirstLaunchToFirstFrame, load average ~30: 4.79 s -> 3.89 s median wall (CPU 191 -> 181
// ms) once a new anonymous account's missing document is no longer re-read a second apart;
// what is left is the 3 s wait for a sign-in link and the catalogue's first load.
//
// Environment: ZOVA_APP, the zova binary the launch benchmarks start (default: the one built
// with this program).
//
// BM_LaunchToFirstMainFrame, same session (before -> after headless launches stopped drawing
// frames nobody sees and drawn bitmaps stopped being copied into their images), load ~27:
// wall 368 / 386 -> 377 / 425 ms (the noise of the machine), CPU 332 / 346 -> 326 / 326 ms,
// peak RSS 139 / 142 -> 129 / 128 MB.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/CGContext.hpp"
#include "ui/OffscreenLayerPixels.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"
#include "ui/VectorRasterCache.hpp"

namespace {

using namespace std::chrono_literals;
constexpr double frameBudgetMs = 1000.0 / 60.0;

// This thread's CPU time: on a shared, loaded machine the wall time of a frame is mostly
// time spent waiting for a processor, so the CPU time is reported beside it.
double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// How each scrolled frame ends: drawn into a bitmap only, or as the window draws it, where the
// layers no frame painted lately let go of their pixels (a card scrolled out of sight) and draw
// them again when they show.
enum class FrameEnd { drawOnly, asTheWindow };

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

void scrollMainTab(benchmark::State& state, FrameEnd frameEnd) {
    foundation::RunLoop::bindMainThread();
    const auto home =
        std::filesystem::temp_directory_path() / ("zova-main-bench-" + std::to_string(::getpid()));
    ::setenv("ZOVA_HOME", home.c_str(), 1);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(zova::Language::english);
    auto store = zova::Locator::shared().resolve<zova::ContentStore>();
    if (!foundation::runBlocking(store->fetchContent(zova::FetchPolicy::bundleOnly()), 20s)) {
        state.SkipWithError("the shipped catalogue did not load");
        return;
    }
    auto app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                   [](const foundation::URL&) { return false; });
    ui::UIApplication::setShared(app);
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    app->windowScene()->setRootViewController(window, zova::makePageTabRoot(zova::TabPage::main));
    app->windowScene()->makeKeyAndVisible(window);
    auto& loop = foundation::RunLoop::main();
    loop.runFor(2s);
    auto scroll = zova::screentools::tallestScrollView(window);
    auto context = ui::CGContext::bitmap(390 * 3, 844 * 3, 3);
    if (!scroll || !context) {
        state.SkipWithError("no page to scroll");
        return;
    }
    const auto end = std::max<ui::CGFloat>(1, scroll->contentSize().height - scroll->bounds().size.height);
    std::vector<double> frameMs, cpuMs;
    ui::CGFloat offset = 0, step = 12;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        offset += step;
        if (offset > end || offset < 0) step = -step, offset += 2 * step;
        scroll->setContentOffset({0, offset});
        loop.runUntilIdle();
        window->layoutIfNeeded();
        context->clear({0, 0, 390, 844});
        if (frameEnd == FrameEnd::asTheWindow) ui::OffscreenLayerPixels::beginFrame();
        window->layer()->render(*context);
        if (frameEnd == FrameEnd::asTheWindow) ui::OffscreenLayerPixels::releaseUnpainted();
        benchmark::DoNotOptimize(context->data());
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpuMs.push_back(threadCpuMs() - cpuStart);
    }
    const double wall = median(frameMs);
    state.counters["median_ms"] = wall;
    state.counters["median_cpu_ms"] = median(cpuMs);
    if (frameEnd == FrameEnd::asTheWindow) {
        state.counters["p99_ms"] = percentile(frameMs, 0.99);
        state.counters["max_ms"] = percentile(frameMs, 1);
    }
    state.counters["share_of_frame"] = wall / frameBudgetMs;
    app->windowScene()->removeWindow(window);
    ui::UIApplication::setShared(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);  // best effort: a late write may race it
}
void BM_MainTabScrollFrame(benchmark::State& state) { scrollMainTab(state, FrameEnd::drawOnly); }
BENCHMARK(BM_MainTabScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same scroll, up and down the whole page twice or more, with off-screen layers letting go
// of their pixels as in the window: covers that come back are drawn again from their decoded
// pixels, or decoded again when the shared budget let those go too. Argument 1: the budget
// is unbounded, every decoded cover kept (as before pictures could let go of their pixels).
// Bench preset, load average 27-22: the 24 MB budget median 4.2 ms, 99th percentile 11.2 ms,
// slowest frame 28 ms; unbounded 5.8, 13.0, 34 ms (at load 55: 12.7 / 42 / 67 against 11.9 /
// 34 / 63): decoding a cover again costs no frame. BM_MainTabScrollFrame in the same minutes,
// before -> after pictures could let go of their pixels: 4.11, 4.37 -> 3.82, 5.09 ms median.
void BM_MainTabScrollFrameInWindow(benchmark::State& state) {
    auto& decoded = ui::VectorRasterCache::decodedImages();
    const auto limit = decoded.costLimit();
    if (state.range(0) == 1) decoded.setCostLimit(std::numeric_limits<std::size_t>::max());
    scrollMainTab(state, FrameEnd::asTheWindow);
    decoded.setCostLimit(limit);
}
BENCHMARK(BM_MainTabScrollFrameInWindow)->Unit(benchmark::kMillisecond)->MinTime(6)->Arg(0)->Arg(1);

// The app measured: $ZOVA_APP when set (an earlier build, to compare), else the one built here.
const char* appPath() {
    const char* given = std::getenv("ZOVA_APP");
    return given != nullptr && *given != '\0' ? given : ZOVA_APP_PATH;
}

// One run of `zova --headless --home HOME ARGS...`: its exit status, peak memory, wall time to
// its exit and, when it writes `mark` on a line of its standard output, wall time to that line.
struct Launch {
    int status = -1;
    double ms = 0;
    std::optional<double> markMs;
    double cpuMs = 0;  // user and system time of the whole run
    long peakKb = 0;
};

Launch launchOnce(const std::filesystem::path& home, std::vector<std::string> args,
                  std::string_view mark = {}) {
    Launch launch;
    int out[2];
    if (::pipe(out) != 0) return launch;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::setenv("ZOVA_CONTENT_API_HOST", "http://127.0.0.1:9", 1);
        args.insert(args.begin(), {"zova", "--headless", "--home", home.string()});
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(appPath(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
        if (!launch.markMs && !mark.empty() && text.find(mark) != std::string::npos)
            launch.markMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    launch.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    launch.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    launch.peakKb = usage.ru_maxrss;
    auto ms = [](const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    launch.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return launch;
}

// A warm data root, as a person's is on a later day: the app has run (and left its settings,
// caches and user), a session was played (so the account document and a listening record
// exist), and the onboarding is behind the user.
bool warmUp(const std::filesystem::path& home) {
    const auto shot = (home / "shot.png").string();
    if (launchOnce(home, {"--screenshot", shot}).status != 0) return false;
    if (launchOnce(home, {"--play", "Panic Pause", "--seconds", "1"}).status != 0) return false;
    const auto preferences = home / "Library/Preferences/app.zovahome.zova.plist";
    {
        std::ifstream in(preferences);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const auto at = text.rfind("</dict>");
        if (at == std::string::npos) return false;
        text.insert(at, "\t<key>doneOnboarding</key>\n\t<true/>\n");
        std::ofstream(preferences) << text;
    }
    return launchOnce(home, {"--screenshot", shot}).status == 0;
}

// From starting the process to its first frame of the home tab with the catalogue's sections
// (`zova --first-frame` says when it has drawn it, then quits), with the process's peak memory
// and the time until it has ended.
void BM_LaunchToFirstMainFrame(benchmark::State& state) {
    const auto home =
        std::filesystem::temp_directory_path() / ("zova-launch-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    if (!warmUp(home)) {
        state.SkipWithError("the data root could not be warmed up");
        return;
    }
    std::vector<double> times, exits, cpu;
    long peakKb = 0;
    for (auto _ : state) {
        const auto launch = launchOnce(home, {"--first-frame"}, "first frame drawn");
        if (launch.status != 0 || !launch.markMs) {
            state.SkipWithError("the launch did not draw the home tab");
            break;
        }
        times.push_back(*launch.markMs);
        exits.push_back(launch.ms);
        cpu.push_back(launch.cpuMs);
        peakKb = std::max(peakKb, launch.peakKb);
    }
    std::sort(times.begin(), times.end());
    std::sort(exits.begin(), exits.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["median_wall_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["median_to_exit_ms"] = exits.empty() ? 0 : exits[exits.size() / 2];
    // Less dependent on how loaded the machine is than the wall time.
    state.counters["median_cpu_ms"] = cpu.empty() ? 0 : cpu[cpu.size() / 2];
    state.counters["peak_rss_mb"] = double(peakKb) / 1024;
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);  // best effort: a late write may race it
}
BENCHMARK(BM_LaunchToFirstMainFrame)->Unit(benchmark::kMillisecond)->Iterations(9);

// A first launch: from starting the process on an empty data root to the first frame of the
// first screen with its content (the onboarding's welcome), with its CPU time. The launch waits
// for a sign-in link first (as long as it is allowed to), then reads the new account.
void BM_FirstLaunchToFirstFrame(benchmark::State& state) {
    std::vector<double> times, cpu;
    long peakKb = 0;
    int run = 0;
    for (auto _ : state) {
        const auto home = std::filesystem::temp_directory_path() /
                          ("zova-first-launch-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
        std::filesystem::create_directories(home);
        const auto launch = launchOnce(home, {"--first-frame"}, "first frame drawn");
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
        if (launch.status != 0 || !launch.markMs) {
            state.SkipWithError("the first launch did not draw its first screen");
            break;
        }
        times.push_back(*launch.markMs);
        cpu.push_back(launch.cpuMs);
        peakKb = std::max(peakKb, launch.peakKb);
    }
    state.counters["median_wall_ms"] = median(times);
    state.counters["median_cpu_ms"] = median(cpu);
    state.counters["peak_rss_mb"] = double(peakKb) / 1024;
}
BENCHMARK(BM_FirstLaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
