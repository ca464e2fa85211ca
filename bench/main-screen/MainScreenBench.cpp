// The home tab with the shipped catalogue: the time of one frame while it scrolls (a scroll
// step, the updates it sets off, layout and drawing at scale 3), as a median; and the time
// from starting `zova` with a warm data root to its first frame of the home tab, measured as
// a whole process, with the process's peak resident memory.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;
constexpr double frameBudgetMs = 1000.0 / 60.0;

std::shared_ptr<ui::UIScrollView> pageScrollView(const std::shared_ptr<ui::UIView>& view) {
    std::shared_ptr<ui::UIScrollView> best;
    if (auto scroll = std::dynamic_pointer_cast<ui::UIScrollView>(view);
        scroll && scroll->contentSize().height > scroll->bounds().size.height)
        best = scroll;
    for (const auto& child : view->subviews()) {
        auto found = pageScrollView(child);
        if (found && (!best || found->contentSize().height > best->contentSize().height)) best = found;
    }
    return best;
}

void BM_MainTabScrollFrame(benchmark::State& state) {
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
    auto scroll = pageScrollView(window);
    auto context = ui::CGContext::bitmap(390 * 3, 844 * 3, 3);
    if (!scroll || !context) {
        state.SkipWithError("no page to scroll");
        return;
    }
    const auto end = std::max<ui::CGFloat>(1, scroll->contentSize().height - scroll->bounds().size.height);
    std::vector<double> frameMs;
    ui::CGFloat offset = 0, step = 12;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        offset += step;
        if (offset > end || offset < 0) step = -step, offset += 2 * step;
        scroll->setContentOffset({0, offset});
        loop.runUntilIdle();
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
    state.counters["share_of_frame"] = median / frameBudgetMs;
    app->windowScene()->removeWindow(window);
    ui::UIApplication::setShared(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);  // best effort: a late write may race it
}
BENCHMARK(BM_MainTabScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// One run of `zova --headless --screenshot` in `home`; its wall time and peak memory.
std::pair<double, long> launchOnce(const std::filesystem::path& home, const std::filesystem::path& shot) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("ZOVA_CONTENT_API_HOST", "http://127.0.0.1:9", 1);
        ::execl(ZOVA_APP_PATH, "zova", "--headless", "--home", home.c_str(), "--screenshot", shot.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {ms, usage.ru_maxrss};
}

void BM_LaunchToFirstMainFrame(benchmark::State& state) {
    const auto home =
        std::filesystem::temp_directory_path() / ("zova-launch-bench-" + std::to_string(::getpid()));
    const auto shot = home / "shot.png";
    std::filesystem::create_directories(home);
    // A warm data root: the app has run once (and left its settings, caches and user), and
    // the onboarding is behind the user.
    launchOnce(home, shot);
    const auto preferences = home / "Library/Preferences/app.zovahome.zova.plist";
    {
        std::ifstream in(preferences);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const auto at = text.rfind("</dict>");
        if (at != std::string::npos) text.insert(at, "\t<key>doneOnboarding</key>\n\t<true/>\n");
        std::ofstream(preferences) << text;
    }
    launchOnce(home, shot);
    std::vector<double> times;
    long peakKb = 0;
    for (auto _ : state) {
        const auto [ms, kb] = launchOnce(home, shot);
        times.push_back(ms);
        peakKb = std::max(peakKb, kb);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_wall_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["peak_rss_mb"] = double(peakKb) / 1024;
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);  // best effort: a late write may race it
}
BENCHMARK(BM_LaunchToFirstMainFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
