// The calendar's load with 1, 3 and 10 years of history in the embedded back end (3 listening
// records and 1 mood a day, all the signed-in user's): both reads, decoding, grouping by local
// day, the runs of listened days and the history list, as the calendar screen asks for them.
//
// The second benchmark times the grouping alone, from records already in memory.
//
// Default (debug) build, shared machine at load average 19: load 1 year 76 ms wall / 32 ms CPU,
// 3 years 195 / 105 ms, 10 years 939 / 446 ms (peak RSS 73, 96, 338 MB, mostly the back end's
// cache of the written records); grouping alone 26, 71, 237 ms: close to linear in the history.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Presentation/UserStories/22.Calendar/Presenter/CalendarDataSourceFactory.hpp"
#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "cloud/Auth.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/User.hpp"
#include "cloud/WriteBatch.hpp"
#include "foundation/RunLoop.hpp"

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
                listening.completed = true;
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

zova::CalendarDataSourceFactory::Dependencies dependencies() {
    return {
        .firestore = cloud::Firestore::firestore(),
        .auth = cloud::Auth::auth(),
        .card = [](const std::optional<std::string>& longId, std::optional<std::int64_t>,
                   std::int64_t) -> std::optional<zova::AppDomain::Card> {
            zova::AppDomain::Card card;
            card.title = longId.value_or("");
            card.subtitle = "Evening wind-down";
            card.type = zova::AppDomain::CardType::session;
            card.cover.url = "https://example.com/cover.jpg";
            return card;
        },
        .moodTitle = [](zova::MoodTrackerModel::MoodEmojiTag) { return std::string("Calm"); },
        .locale = foundation::Locale("en_GB"),
    };
}

void BM_CalendarLoad(benchmark::State& state) {
    foundation::RunLoop::bindMainThread();
    const auto home =
        std::filesystem::temp_directory_path() /
        ("zova-calendar-bench-" + std::to_string(::getpid()) + "-" + std::to_string(state.range(0)));
    ::setenv("ZOVA_HOME", home.c_str(), 1);
    if (!writeHistory(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the history could not be written");
        return;
    }
    const auto calendar = foundation::Calendar::current();
    auto& loop = foundation::RunLoop::main();
    std::size_t rows = 0;
    for (auto _ : state) {
        zova::CalendarDataSourceFactory factory(dependencies());
        bool done = false;
        factory.makeSections(calendar, true, [&](auto result) {
            done = true;
            rows = result ? result->history.size() : 0;
        });
        loop.runUntil([&] { return done; }, 60s);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["history_rows"] = static_cast<double>(rows);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}
BENCHMARK(BM_CalendarLoad)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

// The grouping alone, from records already read: what a reload costs beyond the reads.
void BM_CalendarBuild(benchmark::State& state) {
    const auto today = foundation::Date::now();
    std::vector<zova::MoodTrackerModel> moods;
    std::vector<zova::ListenedActivityModel> records;
    for (int day = 0; day < state.range(0) * kDaysPerYear; ++day) {
        const auto date = today.addingTimeInterval(-day * kDay);
        for (int record = 0; record < kRecordsPerDay; ++record) {
            zova::ListenedActivityModel listening;
            listening.meditationId = "bench-" + std::to_string(record);
            listening.date = date.addingTimeInterval(record * 3600.0);
            listening.completed = true;
            records.push_back(std::move(listening));
        }
        zova::MoodTrackerModel mood;
        mood.date = date;
        moods.push_back(mood);
    }
    const auto calendar = foundation::Calendar::current();
    for (auto _ : state) {
        zova::CalendarDataSourceFactory factory(dependencies());
        benchmark::DoNotOptimize(factory.build(calendar, moods, records, std::nullopt));
    }
}
BENCHMARK(BM_CalendarBuild)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
BENCHMARK_MAIN();
