// The listening history as a person with many sessions has it: a data root whose user wrote
// 1,000 or 100,000 listening records through the client (so the client's cache holds them
// all), then, as whole `zova` processes, `--listening-history` (the newest 100 records) and a
// headless launch to the home tab. Each run reports its CPU time (user and system) and its peak resident
// memory; the goal is that 100,000 records cost at most 1.5 times what 1,000 do.
//
// Bench preset, load average 33-48, the cache read whole (before) and walked by its index
// (after), medians of five runs: newest 100 at 1k 61 -> 51 ms CPU, 44 -> 44 MB; at 100k
// 1,035 -> 52 ms CPU, 214 -> 46 MB. Launch to the settled home tab at 1k 603 -> 597 ms CPU,
// 161 -> 159 MB; at 100k 1,374 -> 583 ms CPU, 334 -> 158 MB. The first read after an update
// makes the cache's index from the rows once (1.3 s CPU at 100k, in 46 MB).
//
// Environment: ZOVA_APP, the zova binary to measure (default: the one built with this program).
// Each data root is written by this program run as `listening_history_bench --seed DIR N`, in
// a process of its own, so that the cloud client's data root is that directory.

#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Auth.hpp"
#include "cloud/CollectionReference.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/User.hpp"
#include "cloud/WriteBatch.hpp"
#include "foundation/RunLoop.hpp"

namespace {

constexpr int kBatchSize = 5'000;
constexpr std::int64_t kFirstRecordSecond = 1'735'689'600;  // 2025-01-01

struct Run {
    int status = -1;
    double wallMs = 0;
    double cpuMs = 0;
    long peakKb = 0;
};

// Runs `program args...` with its output thrown away, and measures it as a whole process.
Run runProcess(const std::string& program, std::vector<std::string> args) {
    Run run;
    args.insert(args.begin(), program);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) return run;
    if (child == 0) {
        if (auto* quiet = std::freopen("/dev/null", "w", stdout); quiet == nullptr) ::_exit(126);
        if (auto* quiet = std::freopen("/dev/null", "w", stderr); quiet == nullptr) ::_exit(126);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKb = usage.ru_maxrss;
    auto ms = [](const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return run;
}

// A listening record as the app writes it.
cloud::DocumentData listeningRecord(std::int64_t second, int index) {
    const cloud::Timestamp start(second - 600, 0), end(second, 0);
    return {{"date", end},
            {"meditationId", fmt::format("meditation-{}", index % 300)},
            {"listenedSeconds", 600},
            {"completed", index % 4 != 0},
            {"fromDaily", false},
            {"nonInterruptibleSessions",
             cloud::Value::Array{cloud::Value::Map{{"startDate", start}, {"endDate", end}}}}};
}

// `--seed DIR N`: signs in anonymously in the data root DIR and writes N records through the
// client, in batches, waiting for each to be committed.
int seed(const std::filesystem::path& home, int count) {
    ::setenv("ZOVA_HOME", home.c_str(), 1);
    foundation::RunLoop::bindMainThread();
    auto& loop = foundation::RunLoop::main();
    auto auth = cloud::Auth::auth();
    bool signedIn = false;
    auth->signInAnonymously([&](auto result) { signedIn = result.has_value(); });
    loop.runUntil([&] { return signedIn; }, std::chrono::seconds(30));
    if (!auth->currentUser()) return 1;
    auto db = cloud::Firestore::firestore();
    const auto collection = "users/" + auth->currentUser()->uid() + "/listenedActivity";
    for (int first = 0; first < count; first += kBatchSize) {
        auto batch = db->batch();
        for (int i = first; i < std::min(count, first + kBatchSize); ++i) {
            const auto second = kFirstRecordSecond + std::int64_t{i} * 3600;
            batch.setData(listeningRecord(second, i),
                          db->collection(collection).document(std::to_string(second)), true);
        }
        std::optional<std::optional<foundation::Error>> committed;
        batch.commit([&](auto error) { committed = std::move(error); });
        loop.runUntil([&] { return committed.has_value(); }, std::chrono::minutes(5));
        if (!committed || *committed) return 1;
    }
    // A committed batch reaches the cache just after its completion: a cache read queues behind it.
    bool cached = false;
    db->collection(collection)
        .document(std::to_string(kFirstRecordSecond + std::int64_t{count - 1} * 3600))
        .getDocument(cloud::FirestoreSource::cache, [&](auto snapshot) { cached = snapshot.has_value(); });
    loop.runUntil([&] { return cached; }, std::chrono::minutes(1));
    return cached ? 0 : 1;
}

std::string selfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

std::filesystem::path benchRoot() {
    static const std::filesystem::path root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zova-history-bench-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    return root;
}

// The app measured: $ZOVA_APP when set (an earlier build, to compare), else the one built here.
std::string appPath() {
    const char* given = std::getenv("ZOVA_APP");
    return given != nullptr && *given != '\0' ? given : ZOVA_APP_PATH;
}

// Marks the onboarding done in the app's settings (written by a first launch): later launches
// open the tabs, which read the listening history.
bool finishOnboarding(const std::filesystem::path& home) {
    const auto preferences = home / "Library/Preferences/app.zovahome.zova.plist";
    std::ifstream in(preferences);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto at = text.rfind("</dict>");
    if (at == std::string::npos) return false;
    text.insert(at, "\t<key>doneOnboarding</key>\n\t<true/>\n");
    std::ofstream(preferences) << text;
    return true;
}

// The data root with `count` records, written once per run of this program.
std::optional<std::filesystem::path> seededHome(int count) {
    static std::map<int, std::optional<std::filesystem::path>> homes;
    auto known = homes.find(count);
    if (known != homes.end()) return known->second;
    auto home = benchRoot() / std::to_string(count);
    std::filesystem::create_directories(home);
    const bool seeded =
        runProcess(selfPath(), {"--seed", home.string(), std::to_string(count)}).status == 0 &&
        runProcess(appPath(), {"--headless", "--home", home.string()}).status == 0 && finishOnboarding(home);
    auto result = seeded ? std::optional(home) : std::nullopt;
    homes.emplace(count, result);
    return result;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Runs zova over the seeded data root each iteration; the iteration's time is the process's
// CPU time, the counters its medians and the peak memory of all runs.
void measureApp(benchmark::State& state, std::vector<std::string> args) {
    const auto home = seededHome(static_cast<int>(state.range(0)));
    if (!home) {
        state.SkipWithError("the data root could not be seeded");
        return;
    }
    args.insert(args.begin(), {"--home", home->string()});
    std::vector<double> wall, cpu;
    long peakKb = 0;
    for (auto _ : state) {
        const auto run = runProcess(appPath(), args);
        if (run.status != 0) {
            state.SkipWithError("zova failed");
            return;
        }
        state.SetIterationTime(run.cpuMs / 1e3);
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
        peakKb = std::max(peakKb, run.peakKb);
    }
    // The first run over a data root may do one-time work (a cache index made once); reported apart.
    state.counters["first_cpu_ms"] = cpu.empty() ? 0 : cpu.front();
    state.counters["median_cpu_ms"] = median(cpu);
    state.counters["median_wall_ms"] = median(wall);
    state.counters["peak_rss_mb"] = double(peakKb) / 1024;
}

void BM_ListeningHistoryNewest100(benchmark::State& state) { measureApp(state, {"--listening-history"}); }
// A headless launch to the home tab, ended once it has settled (with a picture of it).
void BM_LaunchWithListeningHistory(benchmark::State& state) {
    measureApp(state, {"--headless", "--screenshot", (benchRoot() / "launch.png").string()});
}

BENCHMARK(BM_ListeningHistoryNewest100)
    ->Arg(1'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_LaunchWithListeningHistory)
    ->Arg(1'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--seed") return seed(argv[2], std::atoi(argv[3]));
    // No content server: the launch answers from the shipped catalogue.
    ::setenv("ZOVA_CONTENT_API_HOST", "http://127.0.0.1:9", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(benchRoot(), ignored);
    return 0;
}
