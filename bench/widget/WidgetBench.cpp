// The widget's costs as a user meets them:
// - a timeline call (what the host asks at each reload), with the day's affirmation already
//   stored and as the first call of a day, which chooses and stores one;
// - the host from the start of its process to its first frame with the day's affirmation,
//   headless (the PNG written) and in a window (run the benchmark under xvfb-run for a real
//   X display; without a display SDL's dummy driver stands in);
// - the host idle between reloads: CPU time over a few seconds and its resident memory.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Widget/WidgetExtension.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/UserDefaults.hpp"

namespace {

namespace fs = std::filesystem;

fs::path freshHome(const std::string& name) {
    const auto home =
        fs::temp_directory_path() / ("zova-widget-bench-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    return home;
}

void BM_TimelineCall(benchmark::State& state) {
    const bool choosing = state.range(0) == 1;
    const auto home = freshHome(choosing ? "choose" : "kept");
    ::setenv("ZOVA_HOME", home.c_str(), 1);
    auto widgets = zova::widget::makeWidgets(foundation::Bundle::atPath(ZOVA_WIDGET_BUNDLE));
    const auto configuration = widgets.body().front();
    const auto suite = foundation::UserDefaults::suite("group.app.zovahome.zova.transferred.shared");
    for (auto _ : state) {
        if (choosing) {
            state.PauseTiming();
            suite->removeObject("affirmationOfTheDay");
            state.ResumeTiming();
        }
        configuration.provider->getTimeline({}, [](auto timeline) { benchmark::DoNotOptimize(timeline); });
    }
    fs::remove_all(home);
}
BENCHMARK(BM_TimelineCall)->Arg(0)->Arg(1)->ArgName("choosing")->Unit(benchmark::kMicrosecond);

struct Run {
    pid_t pid = -1;
    int output = -1;
};

Run startHost(const fs::path& home, std::vector<std::string> args, bool windowed) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::unsetenv("ZOVA_RESOURCES");
        // A window on the display when there is one (xvfb-run gives one), else SDL's dummy driver.
        if (windowed && std::getenv("DISPLAY") == nullptr) ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        args.insert(args.begin(), {"zova-widget", "--appearance", "light", "--home", home.string()});
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(ZOVA_WIDGET_PATH, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    return {child, out[0]};
}

// Milliseconds from the start to "first frame drawn" on the host's output; negative on failure.
double firstFrameMs(const fs::path& home, const std::vector<std::string>& args, bool windowed) {
    const auto start = std::chrono::steady_clock::now();
    const auto run = startHost(home, args, windowed);
    std::string text;
    char buffer[256];
    double ms = -1;
    for (ssize_t got; (got = ::read(run.output, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
        if (ms < 0 && text.find("first frame drawn") != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    ::close(run.output);
    int status = 0;
    ::waitpid(run.pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void BM_HostStartToFirstFrame(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    const auto home = freshHome(windowed ? "window" : "headless");
    std::vector<std::string> args{"--family", "medium", "--first-frame"};
    if (!windowed) args.insert(args.end(), {"--screenshot", (home / "frame.png").string()});
    std::vector<double> times;
    for (auto _ : state) {
        const auto ms = firstFrameMs(home, args, windowed);
        if (ms < 0) {
            state.SkipWithError("the host did not draw its first frame");
            break;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["max_ms"] = times.empty() ? 0 : times.back();
    fs::remove_all(home);
}
BENCHMARK(BM_HostStartToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("windowed")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// Clock ticks of user and system time of a process so far.
long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) utime = std::stol(field);
        if (index == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// A windowed host settles, then idles for the measured seconds: it sleeps until its next look.
void BM_HostIdle(benchmark::State& state) {
    const auto home = freshHome("idle");
    const auto idleSeconds = 5;
    for (auto _ : state) {
        const auto run = startHost(home, {"--family", "large"}, true);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const auto before = cpuTicks(run.pid);
        std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
        const auto after = cpuTicks(run.pid);
        state.counters["idle_cpu_percent"] =
            100.0 * double(after - before) / double(::sysconf(_SC_CLK_TCK)) / idleSeconds;
        state.counters["rss_mb"] = double(residentKb(run.pid)) / 1024;
        ::kill(run.pid, SIGTERM);
        ::close(run.output);
        ::waitpid(run.pid, nullptr, 0);
    }
    fs::remove_all(home);
}
BENCHMARK(BM_HostIdle)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
