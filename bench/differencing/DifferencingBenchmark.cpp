// Staged changesets over lists of random UUID strings, against a floor: one pass that hashes
// every source and target element into a hash table. Each iteration times both, so the `ratio`
// counter (staged time / floor time) comes from the same run and the same data.
//
//   differencing_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Differencing/OccurrenceTable.hpp"
#include "Core/Differencing/StagedChangeset.hpp"

namespace {

// Measures a warm heap, as in a running app: without this, glibc hands the multi-megabyte
// buffers back to the kernel after every iteration, and each run pays thousands of fresh
// page faults that belong to the allocator, not to the differencing.
const bool kWarmHeap = [] {
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    return true;
}();

using Clock = std::chrono::steady_clock;
using Elements = std::vector<std::string_view>;

std::string randomUUID(std::mt19937_64& random) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::uint64_t high = random();
    const std::uint64_t low = random();
    std::string text;
    text.reserve(36);
    for (int nibble = 0; nibble < 32; ++nibble) {
        if (nibble == 8 || nibble == 12 || nibble == 16 || nibble == 20) text += '-';
        const std::uint64_t word = nibble < 16 ? high : low;
        unsigned value = static_cast<unsigned>((word >> (4 * (nibble % 16))) & 0xf);
        if (nibble == 12) value = 4;                  // version 4
        if (nibble == 16) value = 8 | (value & 0x3);  // RFC 4122 variant
        text += kHex[value];
    }
    return text;
}

// The UUID texts live here; the lists hold views of them, so staging copies no characters.
struct Fixture {
    std::vector<std::string> storage;
    Elements source;
    Elements target;
};

// `count` elements; the target deletes `changed` random ones and inserts `changed` new ones at
// random places, or (with `changed` 0) is a full shuffle of the source.
Fixture makeFixture(std::size_t count, std::size_t changed) {
    std::mt19937_64 random(20261231);
    Fixture fixture;
    fixture.storage.reserve(count + changed);
    for (std::size_t index = 0; index < count + changed; ++index)
        fixture.storage.push_back(randomUUID(random));
    for (std::size_t index = 0; index < count; ++index) fixture.source.push_back(fixture.storage[index]);
    if (changed == 0) {
        fixture.target = fixture.source;
        std::shuffle(fixture.target.begin(), fixture.target.end(), random);
        return fixture;
    }
    std::vector<bool> deleted(count, false);
    std::vector<std::size_t> positions(count);
    for (std::size_t index = 0; index < count; ++index) positions[index] = index;
    std::shuffle(positions.begin(), positions.end(), random);
    for (std::size_t index = 0; index < changed; ++index) deleted[positions[index]] = true;
    for (std::size_t index = 0; index < count; ++index)
        if (!deleted[index]) fixture.target.push_back(fixture.source[index]);
    for (std::size_t index = 0; index < changed; ++index) {
        const auto at = std::uniform_int_distribution<std::size_t>(0, fixture.target.size())(random);
        fixture.target.insert(fixture.target.begin() + static_cast<std::ptrdiff_t>(at),
                              fixture.storage[count + index]);
    }
    return fixture;
}

// The floor: every source and target element hashed once into a hash table, namely the
// differencing's own occurrence table (same hash, same slots, same prefetching) built over the
// source followed by the target.
std::size_t hashEverything(const Elements& source, const Elements& target) {
    const auto elementAt = [&](std::ptrdiff_t position) -> const std::string_view& {
        const auto index = static_cast<std::size_t>(position);
        return index < source.size() ? source[index] : target[index - source.size()];
    };
    differencing::detail::OccurrenceTable<std::string_view, decltype(elementAt), std::int32_t> table(
        source.size() + target.size(), elementAt);
    // One lookup keeps the table observable, so the build cannot be optimised away.
    return source.empty() ? 0 : static_cast<std::size_t>(table.take(source[0], table.hashOf(source[0])));
}

void stagedChangeset(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto changed = static_cast<std::size_t>(state.range(1));
    const Fixture fixture = makeFixture(count, changed);
    double stagedSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        differencing::StagedChangeset<Elements> staged(fixture.source, fixture.target);
        benchmark::DoNotOptimize(staged);
        const auto stagedEnd = Clock::now();
        benchmark::ClobberMemory();
        const auto floorStart = Clock::now();
        benchmark::DoNotOptimize(hashEverything(fixture.source, fixture.target));
        const auto floorEnd = Clock::now();
        const double seconds = std::chrono::duration<double>(stagedEnd - start).count();
        stagedSeconds += seconds;
        floorSeconds += std::chrono::duration<double>(floorEnd - floorStart).count();
        state.SetIterationTime(seconds);
    }
    state.counters["ratio"] = floorSeconds > 0 ? stagedSeconds / floorSeconds : 0;
    state.counters["floor_ms"] =
        benchmark::Counter(floorSeconds * 1e3 / static_cast<double>(state.iterations()));
}

// Arguments: element count, elements deleted and inserted (0: a full shuffle).
BENCHMARK(stagedChangeset)
    ->ArgNames({"elements", "changed"})
    ->Args({5'000, 500})
    ->Args({10'000, 1'000})
    ->Args({100'000, 10'000})
    ->Args({5'000, 0})
    ->Args({10'000, 0})
    ->Args({100'000, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
