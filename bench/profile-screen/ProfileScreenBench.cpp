// The profile tab with 1, 3 and 10 years of history in the embedded back end (3 listening
// records and 1 mood a day, all the signed-in user's): the time from building the tab to its
// first drawn frame (sections built on their queue, delivered, laid out and drawn at scale 3).
// The tab reads the account's totals, not the records, so the history's size should not show.
//
// Default (debug) build, shared machine at load average 26-31: 1 year 23.2 ms wall / 12.0 ms CPU,
// 3 years 19.3 / 11.4 ms, 10 years 18.5 / 10.9 ms per first frame (flat: well inside 150 ms);
// peak RSS of the one process after each size 102, 125, 144 MB (the back end's cache of the
// written records, not the tab).

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/ProfileMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/UserStories/5.Profile/Controller/ProfileListViewController.hpp"
#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "cloud/Auth.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/User.hpp"
#include "cloud/WriteBatch.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;
constexpr int kDaysPerYear = 365;
constexpr int kRecordsPerDay = 3;
constexpr double kDay = 86400;
constexpr int kBatchDays = 100;

bool waitFor(const std::function<bool()>& done) { return foundation::RunLoop::main().runUntil(done, 600s); }

// A user with `years` of history ending today, written in batches.
bool writeHistory(int years) {
    bool signedIn = false;
    cloud::Auth::auth()->createUser("bench@example.com", "calm-waters-42", [&](auto) { signedIn = true; });
    if (!waitFor([&] { return signedIn; })) return false;
    const auto user = cloud::Auth::auth()->currentUser();
    if (!user) return false;
    auto store = cloud::Firestore::firestore();
    const auto today = foundation::Date::now();
    for (int first = 0; first < years * kDaysPerYear; first += kBatchDays) {
        auto batch = store->batch();
        for (int day = first; day < std::min(first + kBatchDays, years * kDaysPerYear); ++day) {
            const auto date = today.addingTimeInterval(-day * kDay);
            for (int record = 0; record < kRecordsPerDay; ++record) {
                zova::ListenedActivityModel listening;
                listening.meditationId = "bench-" + std::to_string(record);
                listening.date = date.addingTimeInterval(record * 3600.0);
                batch.setData(listening.dictionary(),
                              store->document("users/" + user->uid() + "/" + listening.path()));
            }
            zova::MoodTrackerModel mood;
            mood.date = date;
            auto data = mood.dictionary();
            data["authUID"] = cloud::Value(user->uid());
            const auto seconds = static_cast<std::int64_t>(date.timeIntervalSince1970);
            batch.setData(data, store->document("moods/" + user->uid() + "_" + std::to_string(seconds)));
        }
        bool committed = false;
        bool failed = false;
        batch.commit([&](const std::optional<foundation::Error>& error) {
            committed = true;
            failed = error.has_value();
        });
        if (!waitFor([&] { return committed; }) || failed) return false;
    }
    return true;
}

void BM_ProfileTabToFirstFrame(benchmark::State& state) {
    foundation::RunLoop::bindMainThread();
    const auto home =
        std::filesystem::temp_directory_path() /
        ("zova-profile-bench-" + std::to_string(::getpid()) + "-" + std::to_string(state.range(0)));
    ::setenv("ZOVA_HOME", home.c_str(), 1);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(zova::Language::english);
    if (!writeHistory(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the history could not be written");
        return;
    }
    auto app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                                   [](const foundation::URL&) { return false; });
    ui::UIApplication::setShared(app);
    auto context = ui::CGContext::bitmap(390 * 3, 844 * 3, 3);
    auto& loop = foundation::RunLoop::main();
    for (auto _ : state) {
        auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
        auto root = zova::makeProfileTabRoot();
        app->windowScene()->setRootViewController(window, root);
        app->windowScene()->makeKeyAndVisible(window);
        auto screen =
            std::dynamic_pointer_cast<zova::ProfileListViewController>(root->viewControllers().front());
        loop.runUntil([&] { return !screen->viewModel()->sections().empty(); }, 10s);
        loop.runUntilIdle();
        window->layoutIfNeeded();
        window->layer()->render(*context);
        benchmark::DoNotOptimize(context->data());
        state.PauseTiming();
        app->windowScene()->removeWindow(window);
        loop.runUntilIdle();
        state.ResumeTiming();
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["records"] = static_cast<double>(state.range(0) * kDaysPerYear * (kRecordsPerDay + 1));
    ui::UIApplication::setShared(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}
BENCHMARK(BM_ProfileTabToFirstFrame)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
BENCHMARK_MAIN();
