// Decoding speed of the content model. Run: build/<dir>/bench/content-decoding/content_decoding_bench
//
// Before the registered benchmarks it prints one comparison, timed in rounds that each run all
// four side by side (on a shared host its speed changes from one second to the next): MB/s of
// decoding 10,000 generated cards (every kind) from bytes to the domain model as the app reads a
// long list from a file (the text cut into pieces, each parsed and read on a thread of its own);
// the same bytes without spare capacity, as a network body comes (one parse, the list then read
// on several threads); the one-thread decode (one parse, the list read by the calling thread);
// and a parse-only pass of simdjson over the same bytes. Each with the CPU time of the whole
// process during it and two ratios to the parse: of the best times, and the median of the
// rounds' own ratios. Then the floor (the parse plus a copy of the decoded model, i.e. the
// model's allocations alone; beside it the parse of bytes without spare capacity, which the
// parser must copy first), the cold load of the shipped catalogue (four lists, one language,
// files to domain model) when it exists, and a full reload of it through the content store to
// the home page with the cards of its sections. The process keeps the app's malloc arenas
// (twelve) unless MALLOC_ARENA_MAX says otherwise.
//
// Figures, bench preset, this shared 15-core VM (load average 4-8, mostly the bench itself),
// whose speed swung by up to 3x within minutes (the simdjson parse alone took 2.8-10 ms):
// - Now (a guessed cut, 48 pieces on 12 threads, parse 3.1-3.2 ms): decode 3.7-4.4 ms, CPU
//   34-39 ms, ratio best 1.18-1.42, median of rounds 1.37-1.79. One parse read by all threads
//   (the network path) 7.3-8.7 ms (best 2.4-2.8); one thread 12.7-12.9 ms (~4.1).
// - Before the cut was guessed, with a walked cut (simdjson's on-demand walk: its structural
//   index 0.6 ms, then stepping over the 10,000 records ~1.2 ms, all on the calling thread):
//   4.9-5.7 ms in quiet minutes (best 1.75-2.1, median 2.06-2.45), 6.5-8.3 ms in busy ones
//   (median 2.1-2.5). The walk was the largest serial part; a guess looks only near each place it
//   cuts (for a record's first two keys after "},{"), and a wrong guess (inside a nested array)
//   shows as a piece that does not parse, after which the text is walked.
// - At the start of this work: one parse, then eight threads reading blocks of records, 7.2-8.6 ms
//   (ratio 2.5-2.6). A thread reads records it parsed itself in ~1.1 us each, against ~2.4 us for
//   records another core parsed (they lie in that core's cache).
// - The one-parse path: the walk over the array, the sizing of the result (a first touch of
//   5 MB: 0.2 ms when the allocator reuses memory, 2 ms in page faults when it does not) and the
//   readers run side by side, and one helper wakes the others (the caller waking seven took
//   ~200 us before its own work; helpers waking each other in a chain started the eighth after
//   ~1.2 ms, so the first helper wakes all the rest).
// - Tried and not kept: mimalloc as the app's allocator (readers' CPU 20 instead of 30 ms, but
//   its large blocks go back to the system, so every decode's 5 MB result faults again: no gain
//   in wall time, and the 20-minute player session's peak memory rose from 73 to 92 MB); a
//   per-thread buffer for the pieces' bracketed copies (no gain: glibc already reuses the
//   memory); a larger malloc top pad and trim threshold (no gain). With glibc's two arenas
//   (MALLOC_ARENA_MAX=2, the app's earlier setting) eight threads queue for the arena locks and
//   gain nothing over one.
// - Up to twelve threads instead of eight, with as many arenas (walked cut, busy minutes):
//   6.7-7.7 ms against 6.9-8.5 ms, median ratio 2.14-2.43 against 2.39-2.75.
//
// One-thread figures (same machine, load average ~55, medians of four alternated runs, before
// the list was read on several threads): decode 11.9 ms (12.7 ms before the app's readers left
// the parser's spare capacity and the bytes were parsed in place), simdjson 3.0 ms, ratio ~3.9
// (~4.2 before); floor 1.75-1.8x the parse (the model's copy 2.2-2.5 ms). The registered
// benchmark, which frees each model before the next decode, gives 14-16 ms with glibc's
// allocator and 12-14 ms with mimalloc preloaded (best of ten unchanged). The rest of the
// decode is the walk of ~113k objects and ~430k lookups after the parse. Cold shipped load ~0.6
// ms (~0.7 before), full reload to the home page 0.3-0.6 ms.
//
// A reader fused with the parse (simdjson's on-demand API: each record reading its members in
// one forward pass, values it does not read still checked) was built and measured against this
// one, alternated in one session (load average 4-5): 14.8 ms against 11.6-12.0 ms here, simdjson
// 2.9-3.0 ms in the same runs. Its walk of every value alone, with no model, takes 3.7 ms
// (1.3x the parse) and the model's own allocations 1.9-2.3 ms, so even a reader with no cost of
// its own would sit at ~2x; matching and storing half a million members took the rest. It was
// not adopted.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/Language.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentAPI/Client/NetworkClient.hpp"
#include "Services/ContentAPI/Client/StrapiBundle.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/DailySession.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"
#include "Services/ContentAPI/Domain/Page.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentService.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/ContentStore/RecommendationsStore.hpp"
#include "foundation/Data.hpp"
#include "foundation/JSONView.hpp"
#include "foundation/RunBlocking.hpp"

namespace {

// The catalogue's companion stores, as the app has them: one of each for the whole run.
zova::ContentStore::Dependencies storeDependencies() {
    static const zova::ContentStore::Dependencies stores = [] {
        const auto settings = std::make_shared<zova::UserSettings>();
        zova::ContentStore::Dependencies made;
        made.newContentStore = std::make_shared<zova::NewContentStore>(settings);
        made.dailySessionStore = std::make_shared<zova::DailySessionStore>(settings);
        made.recommendationsStore = std::make_shared<zova::RecommendationsStore>(settings);
        made.favoritesStore = std::make_shared<zova::FavoritesStore>();
        made.recentContentStore = std::make_shared<zova::RecentContentStore>();
        made.newContentService = std::make_shared<zova::NewContentService>(settings);
        return made;
    }();
    return stores;
}

using Clock = std::chrono::steady_clock;

std::string media(int id, const std::string& name) {
    return R"({"id":)" + std::to_string(id) + R"(,"documentId":"m-)" + std::to_string(id) +
           R"(","url":"zova-resource:///catalogue/media/)" + name + R"(.mp3"})";
}

std::string recordings(int id, int count) {
    std::string json = "[";
    for (int r = 0; r < count; ++r) {
        if (r) json += ",";
        json += R"({"narrator":{"id":)" + std::to_string(r % 5 + 1) + R"(,"documentId":"p-)" +
                std::to_string(r % 5 + 1) + R"("},"duration":)" + std::to_string(5 + r * 5) +
                R"(.5,"audio":)" + media(id * 10 + r, "rec-" + std::to_string(id) + "-" + std::to_string(r)) +
                "}";
    }
    return json + "]";
}

// One card of the kind `id` picks, with realistic texts and nested content.
std::string generatedCard(int id) {
    static const char* kTypes[] = {"course",   "session", "bedtimeStory", "soundSet", "sound",
                                   "musicSet", "music",   "article",      "breathing"};
    const std::string type = kTypes[id % 9];
    std::string json =
        R"({"id":)" + std::to_string(id) + R"(,"documentId":"card-)" + std::to_string(id) +
        R"(","itemLongId":"item-long-)" + std::to_string(id) + R"(","itemLegacyId":)" +
        std::to_string(100000 + id) + R"(,"title":"Evening calm )" + std::to_string(id) +
        R"(","subtitle":"A gentle practice to settle the mind","cover":)" +
        media(id, "cover-" + std::to_string(id)) + R"(,"type":")" + type +
        R"(","ordered":true,"comingSoon":false,"description":"Settle into the evening with a slow, )"
        R"(guided practice that eases the body and quiets the mind before sleep.",)"
        R"("releasedAt":"2024-05-01T10:00:00.123Z")";
    if (type == "course") {
        json += R"(,"course":[)";
        for (int s = 0; s < 3; ++s) {
            json += R"({"__component":"set.session","id":)" + std::to_string(id * 10 + s) +
                    R"(,"itemLongId":"session-)" + std::to_string(id * 10 + s) + R"(","title":"Day )" +
                    std::to_string(s + 1) + R"(","recordings":)" + recordings(id * 10 + s, 2) + "},";
        }
        json +=
            R"({"__component":"set.article","id":)" + std::to_string(id * 10 + 9) +
            R"(,"title":"Why it works","article":{"author":{"id":1,"documentId":"p-1"},"duration":4,)"
            R"("body":"# Why it works\nSlow breathing lowers the heart rate.","references":[{"title":"A study"}]}}])";
    } else if (type == "session" || type == "bedtimeStory") {
        json += R"(,"recordings":)" + recordings(id, 4);
    } else if (type == "soundSet" || type == "musicSet") {
        json += R"(,"soundSet":[)";
        for (int s = 0; s < 4; ++s) {
            if (s) json += ",";
            json += R"({"id":)" + std::to_string(id * 10 + s) + R"(,"title":"Loop )" + std::to_string(s) +
                    R"(","sound":{"duration":30,"audio":)" + media(id * 10 + s, "loop") + "}}";
        }
        json += "]";
    } else if (type == "sound" || type == "music") {
        json += R"(,"sound":{"duration":12.9,"audio":)" + media(id, "sound") + "}";
    } else if (type == "article") {
        json +=
            R"(,"article":{"author":{"id":2,"documentId":"p-2"},"duration":6,"body":"Sleep is a skill. )"
            R"(Here is how to practise it, night after night.","references":[{"title":"Sleep research"}]})";
    }
    return json + "}";
}

const std::string& generatedCatalogue() {
    static const std::string text = [] {
        std::string json = R"({"data":[)";
        for (int id = 1; id <= 10000; ++id) {
            if (id > 1) json += ",";
            json += generatedCard(id);
        }
        return json + "]}";
    }();
    return text;
}

// The bytes as the app's readers of shipped and cached lists give them: with the parser's spare
// capacity after them, so they are parsed where they lie.
const foundation::Data& generatedBytes() {
    static const foundation::Data bytes = [] {
        foundation::Data data = foundation::dataFromString(generatedCatalogue());
        const std::size_t size = data.size();
        data.resize(size + foundation::JSONDocument::kPadding);
        data.resize(size);
        return data;
    }();
    return bytes;
}

// The same bytes without spare capacity, as a network body comes: parsed whole (the parser copies
// them first), the list then read on several threads from the one document.
const foundation::Data& unpaddedBytes() {
    static const foundation::Data bytes = [] {
        foundation::Data data = foundation::dataFromString(generatedCatalogue());
        data.shrink_to_fit();
        return data;
    }();
    return bytes;
}

std::vector<zova::AppDomain::Card> decodeOnce(const zova::NetworkClient& client,
                                              const foundation::Data& bytes = generatedBytes()) {
    auto cards = client.decode<std::vector<zova::AppDomain::Card>>(bytes);
    if (!cards || cards->size() != 10000) {
        std::fprintf(stderr, "decoding failed\n");
        std::abort();
    }
    return std::move(*cards);
}

// The same decode with the list read by the calling thread alone, as before lists were read in
// chunks: the fast reader of the envelope's list on one thread, else the full decoder.
std::vector<zova::AppDomain::Card> decodeOnOneThread(const foundation::JSONDecoder& decoder,
                                                     const foundation::JSONParserPool& parsers) {
    using Cards = std::vector<zova::AppDomain::Card>;
    using Envelope = zova::DataResponse<Cards>;
    auto response = zova::ContentCoding::decode<Envelope>(
        generatedBytes(), decoder, parsers, [](const foundation::JSONView& root) -> std::optional<Envelope> {
            static constexpr foundation::JSONKeys kKeys{"data"};
            const foundation::JSONObjectView json(root, kKeys, zova::AppDomain::kContentKeys);
            Envelope envelope;
            if (!json.isObject() || !zova::AppDomain::fastRequired(json, "data", envelope.data))
                return std::nullopt;
            return envelope;
        });
    if (!response || response->data.size() != 10000) {
        std::fprintf(stderr, "decoding failed\n");
        std::abort();
    }
    return std::move(response->data);
}

std::size_t parseOnce(simdjson::dom::parser& parser, const simdjson::padded_string& padded) {
    auto document = parser.parse(padded);
    if (document.error()) std::abort();
    return padded.size();
}

void BM_DecodeGeneratedCards(benchmark::State& state) {
    zova::NetworkClient client;
    for (auto _ : state) {
        auto cards = decodeOnce(client);
        benchmark::DoNotOptimize(cards.data());
        // Freeing the model is not decoding.
        state.PauseTiming();
        cards = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * generatedBytes().size()));
}
BENCHMARK(BM_DecodeGeneratedCards)->Unit(benchmark::kMillisecond);

void BM_SimdjsonParseOnly(benchmark::State& state) {
    simdjson::dom::parser parser;
    simdjson::padded_string padded(generatedCatalogue());
    for (auto _ : state) benchmark::DoNotOptimize(parseOnce(parser, padded));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * generatedBytes().size()));
}
BENCHMARK(BM_SimdjsonParseOnly)->Unit(benchmark::kMillisecond);

// The platform's JSON tree of the same bytes, for comparison: what the full decoder reads from.
void BM_JSONValueTreeOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(foundation::JSONDecoder::parse(generatedCatalogue()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * generatedBytes().size()));
}
BENCHMARK(BM_JSONValueTreeOnly)->Unit(benchmark::kMillisecond);

// The four shipped lists of one language, from files to the domain model.
bool loadShipped(zova::Language language) {
    zova::StrapiBundle bundle;
    return bundle.load<std::vector<zova::AppDomain::Card>>("cards", language) &&
           bundle.load<std::vector<zova::AppDomain::Person>>("people", language) &&
           bundle.load<std::vector<zova::AppDomain::Page>>("pages", language) &&
           bundle.load<std::vector<zova::AppDomain::DailySession>>("daily-practices", language);
}

void BM_LoadShippedCatalogue(benchmark::State& state) {
    if (!loadShipped(zova::Language::english)) {
        state.SkipWithError("no shipped catalogue");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(loadShipped(zova::Language::english));
}
BENCHMARK(BM_LoadShippedCatalogue)->Unit(benchmark::kMillisecond);

// A full reload of the shipped catalogue (four lists, English) through the content store, to the
// home page it publishes and the cards of each of its sections.
std::size_t reloadToHomePage(zova::ContentStore& store) {
    auto loaded = foundation::runBlocking(store.fetchContent(zova::FetchPolicy::bundleOnly()),
                                          std::chrono::seconds(30));
    if (!loaded) return 0;
    const auto& pages = store.pages();
    auto home = pages.find("home");
    if (home == pages.end()) return 0;
    std::size_t shown = 0;
    for (const auto& section : home->second.sections) shown += store.cards(section).size();
    return shown + store.cards().size();
}

void BM_ReloadShippedCatalogueToHomePage(benchmark::State& state) {
    zova::ContentStore store(storeDependencies());
    if (reloadToHomePage(store) == 0) {
        state.SkipWithError("no shipped catalogue");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(reloadToHomePage(store));
}
BENCHMARK(BM_ReloadShippedCatalogueToHomePage)->Unit(benchmark::kMillisecond);

double processSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The best of `runs` timings of `run` (real time), and the CPU time of the whole process during
// that run (every thread's); what it gives back is freed outside the timing.
struct Timing {
    double seconds = 1e9;
    double cpuSeconds = 0;
};

template <class F>
Timing bestTiming(int runs, F&& run) {
    Timing best;
    for (int i = 0; i < runs; ++i) {
        const double cpuStart = processSeconds();
        const auto start = Clock::now();
        auto result = run();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = processSeconds() - cpuStart;
        if (seconds < best.seconds) best = {seconds, cpu};
        benchmark::DoNotOptimize(result);
    }
    return best;
}

template <class F>
double bestSeconds(int runs, F&& run) {
    return bestTiming(runs, std::forward<F>(run)).seconds;
}

// What any decoder of these bytes into this model pays on top of the parse, before reading a
// value: the model's own allocations and copies (a copy of the decoded cards). Also the parse
// of the same bytes without spare capacity, which the parser must copy first (as it does for
// bytes from elsewhere than the app's file readers).
void printFloor(const zova::NetworkClient& client, simdjson::dom::parser& parser, double parse) {
    const std::string& text = generatedCatalogue();
    const double unpadded = bestSeconds(10, [&] {
        if (parser.parse(text.data(), text.size(), true).error()) std::abort();
        return text.size();
    });
    const auto cards = decodeOnce(client);
    const double copy = bestSeconds(10, [&] { return cards; });
    std::printf(
        "  floor: parse + a copy of the decoded model %.1f ms = %.2f x parse"
        " (parse of bytes without spare capacity: %.1f ms)\n",
        copy * 1e3, (parse + copy) / parse, unpadded * 1e3);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printComparison() {
    static constexpr int kRounds = 15;
    const double megabytes = static_cast<double>(generatedBytes().size()) / 1e6;
    // The cold load comes first, before anything else has warmed the coders and formatters.
    const auto coldStart = Clock::now();
    const bool shipped = loadShipped(zova::Language::english);
    const double cold = std::chrono::duration<double>(Clock::now() - coldStart).count();

    zova::NetworkClient client;
    const foundation::JSONParserPool parsers;
    // Alternated with the parse they are compared with, so that all three see the same load of
    // the machine (on a shared host its speed changes from one second to the next): each round
    // times the three side by side, and the ratios are the medians of the rounds' own ratios.
    simdjson::dom::parser parser;
    simdjson::padded_string padded(generatedCatalogue());
    Timing chunked;
    Timing onePiece;
    Timing oneThread;
    Timing parse;
    std::vector<double> chunkedRatios;
    std::vector<double> onePieceRatios;
    std::vector<double> oneThreadRatios;
    const auto keepBest = [](Timing& best, const Timing& timing) {
        if (timing.seconds < best.seconds) best = timing;
        return timing.seconds;
    };
    for (int round = 0; round < kRounds; ++round) {
        const double parsed = keepBest(parse, bestTiming(2, [&] { return parseOnce(parser, padded); }));
        chunkedRatios.push_back(keepBest(chunked, bestTiming(2, [&] { return decodeOnce(client); })) /
                                parsed);
        onePieceRatios.push_back(
            keepBest(onePiece, bestTiming(2, [&] { return decodeOnce(client, unpaddedBytes()); })) / parsed);
        oneThreadRatios.push_back(
            keepBest(oneThread, bestTiming(2, [&] { return decodeOnOneThread(client.decoder(), parsers); })) /
            parsed);
    }
    // Each decode's ratio to the parse twice: of the best times, and the median of the rounds'.
    const auto line = [&](const char* what, const Timing& timing, double medianRatio) {
        std::printf(
            "  %-32s %7.1f MB/s (%5.1f ms, CPU %5.1f ms)  ratio to the parse: best %4.2f, median %4.2f\n",
            what, megabytes / timing.seconds, timing.seconds * 1e3, timing.cpuSeconds * 1e3,
            timing.seconds / parse.seconds, medianRatio);
    };
    std::printf("10000 generated cards, %.2f MB (times: best of %d, in %d rounds)\n", megabytes, 2 * kRounds,
                kRounds);
    const auto shape = zova::AppDomain::piecewiseShape(generatedBytes().size());
    std::printf("  the list cut into %zu pieces, parsed and read on %zu threads (of %u hardware threads)\n",
                shape.pieces, shape.threads, std::thread::hardware_concurrency());
    line("decode to the domain model:", chunked, median(chunkedRatios));
    line("decode, one parse, read by all:", onePiece, median(onePieceRatios));
    line("decode, one parse, one thread:", oneThread, median(oneThreadRatios));
    line("simdjson parse only:", parse, 1.0);
    std::printf("  goal: decode / parse <= 2\n");
    printFloor(client, parser, parse.seconds);
    if (shipped) {
        std::printf("cold load of the shipped catalogue (four lists, English): %.2f ms (goal <= 20 ms)\n",
                    cold * 1e3);
    } else {
        std::printf("cold load of the shipped catalogue: not measured, no shipped catalogue found\n");
    }
    zova::ContentStore store(storeDependencies());
    const double reload = bestSeconds(10, [&] { return reloadToHomePage(store); });
    std::printf(
        "full reload of the shipped catalogue to the home page (four lists, English): %.2f ms "
        "(goal < 20 ms)\n",
        reload * 1e3);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    // The reload writes the store's settings (the first-online moment): into a data root of its
    // own, never the person's.
    if (!std::getenv("ZOVA_HOME")) {
        static char folder[] = "/tmp/zova-content-bench-XXXXXX";
        if (::mkdtemp(folder)) ::setenv("ZOVA_HOME", folder, 1);
    }
    // The app's malloc arenas (see app/zova/main.cpp), unless the environment names a number.
    if (!std::getenv("MALLOC_ARENA_MAX")) ::mallopt(M_ARENA_MAX, 12);
    zova::AppConfiguration::setLanguage(zova::Language::english);
    printComparison();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
