// The content screens with the shipped catalogue's look: from a tap on a set card (a course of
// 50 sessions) to the set screen's first frame, from opening an article of 200 KB of markdown
// to its first frame, and one frame of each while it scrolls (layout and drawing at scale 3),
// as medians, wall and this thread's CPU time. The same course in the older content model opens
// the meditation set screen, measured the same two ways.
//
// The meditation set screen, default build (-Og), load average ~90: tap to its first frame
// 2.6 ms (CPU 2.6 ms), a scrolling frame 2.5 ms (CPU 2.1 ms; mean 4.3 ms with the frames that
// bring in new rows). Its session rows first laid themselves out by constraints: fifty rows'
// constraints in one solver made the first frame 753 ms; laid out by hand, 2.6 ms.
//
// Bench preset on the shared build machine, load average ~26: tap to the set screen's first
// frame 15.6 ms (CPU 15.4 ms); an article of 200 KB to its first frame 11.5 ms (CPU 11.5 ms;
// the reader draws 120 blocks at a time and the next as the end nears, so the size of the
// article no longer sets the first frame); a scrolling frame of the set screen 10.8 ms (CPU
// 10.8 ms, over the 8 ms aim there), of the article 6.9 ms. Peak resident memory of the whole
// article run 105 MB.
//
// The scrolling frame's cost was the layout walk: every view's safe area was found by walking
// up to the window from that view, converting rectangles at each step, on every frame. Handed
// down from the superview instead, and with layers wholly outside the clip left unpainted, a
// scrolling frame of the set screen went from 16.6 ms to 6.0 ms of CPU and of the article from
// 10.0 ms to 5.3 ms (default build, -Og, load average 47 before and 83 after; wall times at
// that load only measure the queue for a core).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/MainScreenMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/8.Main/Router/ArticleReaderRouter.hpp"
#include "Presentation/UserStories/8.Main/Router/CardRouter.hpp"
#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "foundation/JSONDecoder.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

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

// A course of `count` sessions, each with one recording of the shipped catalogue.
zova::AppDomain::Card courseOf(int count) {
    std::string entries;
    for (int i = 0; i < count; ++i) {
        entries += (i ? "," : "");
        entries +=
            R"({"__component":"set.session","id":)" + std::to_string(9000 + i) + R"(,"itemLongId":"bench-)" +
            std::to_string(i) + R"(","title":"Session )" + std::to_string(i + 1) +
            R"(","recordings":[{"duration":10,"audio":{"id":1,"documentId":"m-1","url":"zova-resource:///catalogue/media/a.mp3"}}]})";
    }
    const std::string json =
        R"({"id":1,"documentId":"bench-course","title":"A long course","subtitle":"Fifty sessions","cover":{"id":1,"documentId":"m","url":"zova-resource:///catalogue/images/calm.png"},"type":"course","ordered":true,"description":"A course to measure.","course":[)" +
        entries + "]}";
    auto tree = foundation::JSONDecoder::parse(json);
    auto card = zova::ContentCoding::makeDecoder().decodeFromValue<zova::AppDomain::Card>(*tree);
    return card ? *card : zova::AppDomain::Card{};
}

// About `bytes` of an article's markdown: headings, paragraphs with emphasis and links, lists.
std::string articleOf(std::size_t bytes) {
    std::string text;
    for (int section = 0; text.size() < bytes; ++section) {
        text += "## Part " + std::to_string(section) + "\n\n";
        text +=
            "Settle into a *comfortable* position and notice the **breath** as it comes and goes; see "
            "[the notes](https://example.org/notes) for more.\n\n";
        text += "1. Breathe in\n2. Hold gently\n3. Breathe out\n\n> Come back when the mind wanders.\n\n";
    }
    return text;
}

struct Screen {
    std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("zova-content-bench-" + std::to_string(::getpid()));
    std::shared_ptr<ui::UIApplication> app;
    std::shared_ptr<ui::UIWindow> window;
    std::shared_ptr<ui::UINavigationController> root;
    std::expected<ui::CGContext, foundation::Error> context = ui::CGContext::bitmap(390 * 3, 844 * 3, 3);

    Screen() {
        foundation::RunLoop::bindMainThread();
        ::setenv("ZOVA_HOME", home.c_str(), 1);
        static bool registered = false;
        if (!registered) zova::registerAppAnswers(zova::Locator::shared());
        registered = true;
        zova::AppConfiguration::setLanguage(zova::Language::english);
        (void)foundation::runBlocking(zova::Locator::shared().resolve<zova::ContentStore>()->fetchContent(
                                          zova::FetchPolicy::bundleOnly()),
                                      20s);
        app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                  [](const foundation::URL&) { return false; });
        ui::UIApplication::setShared(app);
        window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
        root = zova::NavigationController::make(ui::UIViewController::make());
        app->windowScene()->setRootViewController(window, root);
        app->windowScene()->makeKeyAndVisible(window);
        foundation::RunLoop::main().runFor(200ms);
    }
    ~Screen() {
        app->windowScene()->removeWindow(window);
        ui::UIApplication::setShared(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    void frame() {
        foundation::RunLoop::main().runUntilIdle();
        window->layoutIfNeeded();
        context->clear({0, 0, 390, 844});
        window->layer()->render(*context);
        benchmark::DoNotOptimize(context->data());
    }
    void close() {
        root->dismiss(false, nullptr);
        foundation::RunLoop::main().runUntilIdle();
    }
};

template <class Open>
void openToFirstFrame(benchmark::State& state, Open open) {
    Screen screen;
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        open(screen.root);
        screen.frame();
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(threadCpuMs() - cpuStart);
        state.PauseTiming();
        screen.close();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(wall);
    state.counters["median_cpu_ms"] = median(cpu);
}

template <class Open>
void scrollFrame(benchmark::State& state, Open open) {
    Screen screen;
    open(screen.root);
    foundation::RunLoop::main().runFor(1s);
    auto scroll = zova::screentools::tallestScrollView(screen.window);
    if (!scroll) {
        state.SkipWithError("nothing to scroll");
        return;
    }
    const auto end = std::max<ui::CGFloat>(1, scroll->contentSize().height - scroll->bounds().size.height);
    std::vector<double> wall, cpu;
    ui::CGFloat offset = 0, step = 12;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuMs();
        offset += step;
        if (offset > end || offset < 0) step = -step, offset += 2 * step;
        scroll->setContentOffset({0, offset});
        screen.frame();
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(threadCpuMs() - cpuStart);
    }
    state.counters["median_ms"] = median(wall);
    state.counters["median_cpu_ms"] = median(cpu);
    screen.close();
}

void openCourse(const std::shared_ptr<ui::UINavigationController>& root) {
    static const auto course = courseOf(50);
    zova::makeCardRouter()->open(course, zova::MetricsFrom::home, root);
}

// The same course in the older content model (it carries a legacy id): the meditation set screen.
void openMeditationSet(const std::shared_ptr<ui::UINavigationController>& root) {
    static const auto course = [] {
        auto card = courseOf(50);
        card.itemLegacyId = 50;
        return card;
    }();
    zova::makeCardRouter()->open(course, zova::MetricsFrom::home, root);
}

void openArticle(const std::shared_ptr<ui::UINavigationController>& root) {
    static const auto item = [] {
        zova::ArticleReaderItem article;
        article.title = "A long article";
        article.duration = 40;
        article.body = articleOf(200 * 1024);
        return article;
    }();
    zova::ArticleReaderRouter{}.open(item, zova::MetricsFrom::home, root);
}

void BM_SetCardTapToFirstFrame(benchmark::State& state) { openToFirstFrame(state, openCourse); }
void BM_ArticleOpenToFirstFrame(benchmark::State& state) { openToFirstFrame(state, openArticle); }
void BM_SetScreenScrollFrame(benchmark::State& state) { scrollFrame(state, openCourse); }
void BM_ArticleScrollFrame(benchmark::State& state) { scrollFrame(state, openArticle); }
void BM_MeditationSetTapToFirstFrame(benchmark::State& state) { openToFirstFrame(state, openMeditationSet); }
void BM_MeditationSetScrollFrame(benchmark::State& state) { scrollFrame(state, openMeditationSet); }

}  // namespace

BENCHMARK(BM_SetCardTapToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ArticleOpenToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SetScreenScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ArticleScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_MeditationSetTapToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MeditationSetScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_MAIN();
