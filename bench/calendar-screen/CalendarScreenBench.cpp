// The calendar screen with 1, 3 and 10 years of history in the embedded back end (3 listening
// records of shipped sessions and 1 mood a day, all the signed-in user's), opened from the
// profile tab as a tap does, drawn at scale 3 on a 390 x 844 phone:
// - a month page: the month calendar paged to another month, its 42 day cells configured, laid
//   out and the window drawn;
// - a frame of scrolling the history list: the list moved by 40 points, the rows that come in
//   configured and measured, laid out and the window drawn.
// Both should stay within a frame's 8 ms whatever the history's size. The third times opening
// the screen to its first frame. Each figure includes
// drawing the whole window (1170 x 2532 pixels).
//
// Release (bench preset), shared machine at load average 62-66, at 1 / 3 / 10 years: month page
// 9.0 / 9.1 / 9.5 ms CPU (10.3 / 10.2 / 10.9 ms wall); history frame 7.0 / 8.2 / 9.7 ms CPU
// (7.8 / 9.3 / 11.0 ms wall); opening to the first frame 163 / 217 / 378 ms CPU (253 / 351 /
// 647 ms wall). Peak RSS 113 to 569 MB over the run, mostly the back end's cache of the written
// records and the screens kept open for each size.
//
// Where a history frame goes (perf, 10 years): drawing the window about 56 %, layout 44 %, of
// which the cells coming in (their Auto Layout pins, labels) most. The flow layout's rect query
// tested every row of the list each frame (about 6 % at 10 years); it now bisects the lines. The
// rise from 1 to 10 years in one run is mostly the earlier sizes' screens, kept open, whose
// constraints stay in the shared layout engine and slow every pin: run alone
// (--benchmark_filter='/10'), the 10-year history frame took 4.6 ms CPU and the month page
// 7.2 ms at load average 62, against 7.2 and 7.5 ms in the full run at that load. At load
// average 75-85 (machine saturated, wall times 3-7 times the CPU) the full run gave, before and
// after the bisection, month page 9.2-10.5 / 9.0-10.7 ms CPU and history frame 6.8-11.1 /
// 6.7-10.5 ms CPU: within that load's noise.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/CalendarMakers.hpp"
#include "CompositionRoot/ProfileMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Presentation/UserStories/22.Calendar/Controller/CalendarViewController.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "cloud/Auth.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/User.hpp"
#include "cloud/WriteBatch.hpp"
#include "foundation/RunBlocking.hpp"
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
constexpr ui::CGFloat kScrollStep = 40;
const std::array<std::string, 3> kSessions{"f9ae85d6-1581-5bdd-be42-ff1f01deb7c5",
                                           "a6fe95a9-0532-5495-aa72-0cf90a51b3e2",
                                           "51ba1315-4667-558a-9153-6d89e7b45478"};

bool waitFor(const std::function<bool()>& done) { return foundation::RunLoop::main().runUntil(done, 600s); }

void addDay(cloud::WriteBatch& batch, const std::string& uid, foundation::Date date) {
    auto store = cloud::Firestore::firestore();
    for (int record = 0; record < kRecordsPerDay; ++record) {
        zova::ListenedActivityModel listening;
        listening.meditationId = kSessions[static_cast<std::size_t>(record)];
        listening.completed = true;
        listening.date = date.addingTimeInterval(record * 3600.0);
        batch.setData(listening.dictionary(), store->document("users/" + uid + "/" + listening.path()));
    }
    zova::MoodTrackerModel mood;
    mood.date = date.addingTimeInterval(4 * 3600.0);
    mood.comment = "A steady day.";
    auto data = mood.dictionary();
    data["authUID"] = cloud::Value(uid);
    const auto seconds = static_cast<std::int64_t>(mood.date.timeIntervalSince1970);
    batch.setData(data, store->document("moods/" + uid + "_" + std::to_string(seconds)));
}

// A user of its own with `years` of history ending today, written in batches.
bool writeHistory(int years) {
    bool signedIn = false;
    cloud::Auth::auth()->createUser("bench" + std::to_string(years) + "@example.com", "calm-waters-42",
                                    [&](auto) { signedIn = true; });
    if (!waitFor([&] { return signedIn; })) return false;
    const auto user = cloud::Auth::auth()->currentUser();
    if (!user) return false;
    const auto today = foundation::Date::now();
    for (int first = 0; first < years * kDaysPerYear; first += kBatchDays) {
        auto batch = cloud::Firestore::firestore()->batch();
        for (int day = first; day < std::min(first + kBatchDays, years * kDaysPerYear); ++day)
            addDay(batch, user->uid(), today.addingTimeInterval(-day * kDay));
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

// One process, one back end: the app's answers and the catalogue once, a user per size.
struct Shown {
    std::shared_ptr<ui::UIApplication> app;
    std::shared_ptr<ui::UIWindow> window;
    std::shared_ptr<ui::UINavigationController> root;
    std::shared_ptr<zova::CalendarViewController> calendar;
    std::optional<ui::CGContext> context;
};

std::shared_ptr<ui::UIApplication>& appSlot() {
    static std::shared_ptr<ui::UIApplication> app;
    return app;
}

std::shared_ptr<ui::UIApplication> startApp() {
    auto& app = appSlot();
    if (app) return app;
    foundation::RunLoop::bindMainThread();
    const auto home =
        std::filesystem::temp_directory_path() / ("zova-calendar-screen-bench-" + std::to_string(::getpid()));
    ::setenv("ZOVA_HOME", home.c_str(), 1);
    zova::registerAppAnswers(zova::Locator::shared());
    zova::AppConfiguration::setLanguage(zova::Language::english);
    (void)foundation::runBlocking(
        zova::Locator::shared().resolve<zova::ContentStore>()->fetchContent(zova::FetchPolicy::bundleOnly()),
        60s);
    app = std::make_shared<ui::UIApplication>(ui::UIScreen::main(),
                                              [](const foundation::URL&) { return false; });
    ui::UIApplication::setShared(app);
    return app;
}

std::map<int, std::unique_ptr<Shown>>& shownScreens() {
    static std::map<int, std::unique_ptr<Shown>> shown;
    return shown;
}

Shown* showCalendar(int years) {
    auto& shown = shownScreens();
    if (auto found = shown.find(years); found != shown.end()) return found->second.get();
    auto app = startApp();
    if (!writeHistory(years)) return nullptr;
    auto entry = std::make_unique<Shown>();
    entry->app = app;
    entry->window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    entry->root = zova::makeProfileTabRoot();
    app->windowScene()->setRootViewController(entry->window, entry->root);
    app->windowScene()->makeKeyAndVisible(entry->window);
    entry->calendar = std::dynamic_pointer_cast<zova::CalendarViewController>(zova::makeCalendarScreen());
    entry->root->pushViewController(entry->calendar, false);
    auto& loop = foundation::RunLoop::main();
    loop.runUntil([&] { return !entry->calendar->presenter()->historyItems().empty(); }, 120s);
    loop.runFor(1s);
    auto context = ui::CGContext::bitmap(390 * 3, 844 * 3, 3);
    if (!context) return nullptr;
    entry->context.emplace(std::move(*context));
    return shown.emplace(years, std::move(entry)).first->second.get();
}

void report(benchmark::State& state) {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["rows"] = static_cast<double>(state.range(0) * kDaysPerYear * (kRecordsPerDay + 1));
}

void BM_CalendarMonthPage(benchmark::State& state) {
    auto* shown = showCalendar(static_cast<int>(state.range(0)));
    const auto month = shown ? shown->calendar->calendarView() : nullptr;
    if (!month || month->monthStarts().size() < 2) return state.SkipWithError("the calendar did not load");
    const auto& starts = month->monthStarts();
    std::size_t page = starts.size() - 1;
    for (auto _ : state) {
        page = page == 0 ? starts.size() - 1 : page - 1;  // back through the months, then from today again
        month->scrollToMonth(starts[page], false);
        shown->window->layoutIfNeeded();
        shown->window->layer()->render(*shown->context);
        benchmark::DoNotOptimize(shown->context->data());
    }
    report(state);
}
BENCHMARK(BM_CalendarMonthPage)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_HistoryScrollFrame(benchmark::State& state) {
    auto* shown = showCalendar(static_cast<int>(state.range(0)));
    if (!shown) return state.SkipWithError("the calendar did not load");
    const auto& list = shown->calendar->calendarHistoryCollectionView();
    ui::CGFloat y = list->contentOffset().y;
    for (auto _ : state) {
        y += kScrollStep;
        if (y > list->contentSize().height - list->bounds().size.height)
            y = -list->adjustedContentInset().top;
        list->setContentOffset({0, y});
        shown->window->layoutIfNeeded();
        shown->window->layer()->render(*shown->context);
        benchmark::DoNotOptimize(shown->context->data());
    }
    report(state);
}
BENCHMARK(BM_HistoryScrollFrame)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(120);

// Opening the screen: the load from the back end's cache, every row measured for the list's
// height, the first frame drawn.
void BM_CalendarOpen(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    auto* shown = showCalendar(years);
    if (!shown) return state.SkipWithError("the calendar did not load");
    // The user of this size again: a later size signed its own user in.
    bool signedIn = false;
    cloud::Auth::auth()->signIn("bench" + std::to_string(years) + "@example.com", "calm-waters-42",
                                [&](auto) { signedIn = true; });
    if (!waitFor([&] { return signedIn; })) return state.SkipWithError("the user could not sign in");
    auto& loop = foundation::RunLoop::main();
    for (auto _ : state) {
        auto screen = std::dynamic_pointer_cast<zova::CalendarViewController>(zova::makeCalendarScreen());
        shown->root->pushViewController(screen, false);
        loop.runUntil([&] { return !screen->presenter()->historyItems().empty(); }, 120s);
        shown->window->layoutIfNeeded();
        shown->window->layer()->render(*shown->context);
        benchmark::DoNotOptimize(shown->context->data());
        state.PauseTiming();
        shown->root->popViewController(false);
        loop.runUntilIdle();
        state.ResumeTiming();
    }
    report(state);
}
BENCHMARK(BM_CalendarOpen)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

// The screens and the app go while the run loop and the app's services still exist, not in the
// static teardown after them.
void tearDown() {
    for (auto& [years, shown] : shownScreens())
        if (shown->app) shown->app->windowScene()->removeWindow(shown->window);
    foundation::RunLoop::main().runUntilIdle();
    shownScreens().clear();
    foundation::RunLoop::main().runUntilIdle();
    ui::UIApplication::setShared(nullptr);
    appSlot().reset();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    tearDown();
    benchmark::Shutdown();
    return 0;
}
