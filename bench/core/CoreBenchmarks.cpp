// Costs of the foundations' hot paths: reading a cached setting (memory only after the first
// read), tokenising and parsing a modifier text (patterns compiled once), and appending to a
// debug log at its size limit (counting characters, and the rare trim).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Core/Parsing/Lexer.hpp"
#include "Core/Parsing/Parser.hpp"
#include "Core/Settings/Cached.hpp"
#include "Services/DebugLogsService/DebugLogEntry.hpp"
#include "foundation/RunLoop.hpp"

namespace {

void BM_CachedRead(benchmark::State& state) {
    const zova::Cached<std::vector<std::string>> ids({"a", "b", "c"}, "benchRecommendedIds");
    ids.wrappedValue();
    for (auto _ : state) benchmark::DoNotOptimize(ids.wrappedValue());
}
BENCHMARK(BM_CachedRead);

void BM_TokenizeAndParseModifiers(benchmark::State& state) {
    const std::string text = "fade scale(0.5) translate(0, -20) rotate(3.14 / 2) delay(0.1 * 3)";
    for (auto _ : state) {
        auto nodes = zova::Parser(zova::Lexer(text).tokenize()).parse();
        benchmark::DoNotOptimize(nodes);
    }
}
BENCHMARK(BM_TokenizeAndParseModifiers);

void BM_DebugLogAppendAtLimit(benchmark::State& state) {
    const std::string log(zova::DebugLogEntry::characterLimit, 'x');
    const std::string entry =
        zova::DebugLogEntry::make("Player - actualURL: https://example.invalid/a.mp3", std::nullopt);
    for (auto _ : state) benchmark::DoNotOptimize(zova::DebugLogEntry::appending(log, entry));
}
BENCHMARK(BM_DebugLogAppendAtLimit);

void BM_DebugLogAppendWithTrim(benchmark::State& state) {
    const std::string log(zova::DebugLogEntry::characterLimit + 1, 'x');
    const std::string entry = zova::DebugLogEntry::make("tapped", std::nullopt);
    for (auto _ : state) benchmark::DoNotOptimize(zova::DebugLogEntry::appending(log, entry));
}
BENCHMARK(BM_DebugLogAppendWithTrim);

}  // namespace

int main(int argc, char** argv) {
    // Settings of the run go to a scratch data root, never the user's.
    const auto home = std::filesystem::temp_directory_path() / "zova-core-bench";
    std::filesystem::create_directories(home);
    ::setenv("ZOVA_HOME", home.c_str(), 1);
    foundation::RunLoop::bindMainThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return 0;
}
