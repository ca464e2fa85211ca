// The CPU a session costs while it plays in real time, beside a real player doing the same
// work: `zova --play "Morning Clarity"` (its narration with the "fields" background looping
// under it, mixed by the app's engine into the headless output at the pace of the clock) and
// mpv mixing the same two files (the background looped by the filter graph) into its null
// output, which also keeps real time. Each run is a whole process; the figure is its user and
// system time. The goal is at most 1.2 times mpv's CPU.
//
// Environment: ZOVA_APP, the zova binary to measure (default: the one built with this program);
// PLAY_SECONDS (default 20), how long each run plays.
//
// Bench preset, load average 27-35, two interleaved rounds of 20 s (before -> after the decoders
// refilled their buffers a quarter at a time instead of after every mixer step): zova 0.42 /
// 0.47 s -> 0.33 / 0.31 s, mpv 0.33 / 0.32 s. Futex calls in 10 s of play (strace -f -c):
// 13,729 -> 7,342, mpv 7,006. This program at load ~33, 15 s runs, medians of three: zova
// 438 -> 299 ms, mpv beside it 289 / 294 ms (1.51x -> 1.02x). An offline render of the whole
// 47-s session: 33,097 -> 2,591 futex calls; bench/render-speed 71x -> 87x real time.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Run {
    int status = -1;
    double cpuMs = 0;
};

Run runProcess(const std::string& program, std::vector<std::string> args) {
    Run run;
    args.insert(args.begin(), program);
    const pid_t child = ::fork();
    if (child < 0) return run;
    if (child == 0) {
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr)
            ::_exit(126);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execvp(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto ms = [](const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return run;
}

std::string playSeconds() {
    const char* given = std::getenv("PLAY_SECONDS");
    return given != nullptr && *given != '\0' ? given : "20";
}

std::string appPath() {
    const char* given = std::getenv("ZOVA_APP");
    return given != nullptr && *given != '\0' ? given : ZOVA_APP_PATH;
}

void measure(benchmark::State& state, const std::string& program, const std::vector<std::string>& args) {
    std::vector<double> cpu;
    for (auto _ : state) {
        const auto run = runProcess(program, args);
        if (run.status != 0) {
            state.SkipWithError((program + " failed").c_str());
            return;
        }
        state.SetIterationTime(run.cpuMs / 1e3);
        cpu.push_back(run.cpuMs);
    }
    std::ranges::sort(cpu);
    state.counters["median_cpu_ms"] = cpu.empty() ? 0 : cpu[cpu.size() / 2];
}

void BM_SessionPlayCpu(benchmark::State& state) {
    const auto home =
        std::filesystem::temp_directory_path() / ("zova-audio-cpu-" + std::to_string(::getpid()));
    ::setenv("ZOVA_AUDIO_OUTPUT", "headless", 1);
    measure(state, appPath(),
            {"--home", home.string(), "--play", "Morning Clarity", "--seconds", playSeconds()});
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

void BM_MpvPlayCpu(benchmark::State& state) {
    const std::string media = ZOVA_MEDIA_DIR;
    measure(state, "mpv",
            {"--no-config", "--really-quiet", "--ao=null", "--vo=null", "--length=" + playSeconds(),
             "--lavfi-complex=amovie=" + media +
                 "/fields.mp3:loop=0[bg];[aid1][bg]amix=inputs=2:duration=first[ao]",
             media + "/morning-clarity-long-maren.mp3"});
}

// One after the other in the same minutes (--benchmark_repetitions for more rounds).
BENCHMARK(BM_SessionPlayCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MpvPlayCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
