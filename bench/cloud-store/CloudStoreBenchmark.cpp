// The document store against raw SQLite with the same rows: 10,000 (and 100,000) listening
// records written in one batch, and a query of the newest 100 of them. Both sides use the same machine and
// file system in the same run; the store's side includes its rule checks, transforms, the server's JSON rows
// and the client cache.
//
// With the client cache's field index kept in its file (load average 25-30, before -> after):
// batch of writes 10k 149 -> 99 ms, 100k 1,113 -> 914 ms; newest 100 from the server 0.44 /
// 0.57 ms -> 0.51 / 0.57 ms at 10k / 100k (the same within the noise).
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "cloud/App.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/backend/SqliteDatabase.hpp"
#include "cloud/backend/ValueCoding.hpp"
#include "foundation/RunLoop.hpp"

namespace {

std::filesystem::path benchRoot() {
    static const std::filesystem::path root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zova-cloud-bench-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    return root;
}

cloud::DocumentData listeningRecord(int index) {
    return {{"date", cloud::Timestamp(1'767'225'600 + index, 0)},
            {"meditationId", fmt::format("meditation-{}", index % 300)},
            {"secondsListened", index % 1800},
            {"completed", index % 4 != 0},
            {"source", "player"}};
}

template <class T, class Start>
T await(Start&& start) {
    std::optional<T> result;
    start([&](T value) { result.emplace(std::move(value)); });
    foundation::RunLoop::main().runUntil([&] { return result.has_value(); }, std::chrono::minutes(5));
    return std::move(*result);
}

// One signed-in device over a back end of its own per run.
struct Store {
    std::shared_ptr<cloud::Firestore> db;
    std::string collection;

    static Store make(const std::string& name) {
        cloud::AppOptions options;
        options.backendPath = benchRoot() / name / "backend.sqlite";
        options.dataDirectory = benchRoot() / name / "client";
        auto app = cloud::App::make(name, options);
        auto auth = cloud::Auth::auth(app);
        auto signedIn = await<std::expected<cloud::AuthDataResult, foundation::Error>>(
            [&](auto done) { auth->signInAnonymously(std::move(done)); });
        if (!signedIn) throw std::runtime_error(signedIn.error().localizedDescription);
        return Store{cloud::Firestore::firestore(app),
                     "users/" + signedIn->user->uid() + "/listenedActivity"};
    }

    void writeBatch(int firstIndex, int count) {
        auto batch = db->batch();
        for (int i = firstIndex; i < firstIndex + count; ++i) {
            batch.setData(listeningRecord(i), db->collection(collection).document(std::to_string(i)), true);
        }
        auto error =
            await<std::optional<foundation::Error>>([&](auto done) { batch.commit(std::move(done)); });
        if (error) throw std::runtime_error(error->localizedDescription);
    }
};

void DocumentStoreBatchOfWrites(benchmark::State& state) {
    static int run = 0;
    const auto count = static_cast<int>(state.range(0));
    auto store = Store::make(fmt::format("batch-{}", run++));
    int first = 0;
    for (auto _ : state) {
        store.writeBatch(first, count);
        first += count;
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void DocumentStoreNewest100(benchmark::State& state) {
    auto store = Store::make(fmt::format("query-{}", state.range(0)));
    store.writeBatch(0, static_cast<int>(state.range(0)));
    auto query = store.db->collection(store.collection).order("date", true).limit(100);
    // The first ordered query of a collection makes the index of its field: a one-time cost,
    // measured on its own.
    const auto started = std::chrono::steady_clock::now();
    (void)await<std::expected<cloud::QuerySnapshot, foundation::Error>>(
        [&](auto done) { query.getDocuments(cloud::FirestoreSource::server, std::move(done)); });
    state.counters["first_query_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    for (auto _ : state) {
        auto result = await<std::expected<cloud::QuerySnapshot, foundation::Error>>(
            [&](auto done) { query.getDocuments(cloud::FirestoreSource::server, std::move(done)); });
        if (!result || result->count() != 100) state.SkipWithError("the query did not answer 100 records");
        benchmark::DoNotOptimize(result);
    }
}

// Raw SQLite: the same rows (the same JSON text) in a table indexed by date.
struct RawTable {
    std::unique_ptr<cloud::backend::SqliteDatabase> sql;

    static RawTable make(const std::string& name) {
        std::filesystem::create_directories(benchRoot() / name);
        auto sql = cloud::backend::SqliteDatabase::open(benchRoot() / name / "raw.sqlite");
        if (!sql) throw std::runtime_error(sql.error().localizedDescription);
        (void)(*sql)->executeScript(
            "CREATE TABLE IF NOT EXISTS records(path TEXT PRIMARY KEY, parent TEXT NOT NULL, date INTEGER "
            "NOT NULL, data TEXT NOT NULL);"
            "CREATE INDEX IF NOT EXISTS records_date ON records(parent, date DESC);");
        return RawTable{std::move(*sql)};
    }

    void insert(int firstIndex, int count) {
        auto transaction = sql->begin(true);
        auto statement =
            sql->prepare("INSERT OR REPLACE INTO records(path, parent, date, data) VALUES(?, ?, ?, ?)");
        for (int i = firstIndex; i < firstIndex + count; ++i) {
            statement->reset();
            statement->bind(1, fmt::format("users/u/listenedActivity/{}", i))
                .bind(2, "users/u/listenedActivity");
            statement->bind(3, std::int64_t{1'767'225'600} + i)
                .bind(4, cloud::backend::encodeDocument(listeningRecord(i)));
            (void)statement->run();
        }
        (void)transaction->commit();
    }
};

void RawSqliteInsertOfRows(benchmark::State& state) {
    static int run = 0;
    const auto count = static_cast<int>(state.range(0));
    auto table = RawTable::make(fmt::format("raw-insert-{}", run++));
    int first = 0;
    for (auto _ : state) {
        table.insert(first, count);
        first += count;
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void RawSqliteNewest100(benchmark::State& state) {
    auto table = RawTable::make(fmt::format("raw-query-{}", state.range(0)));
    table.insert(0, static_cast<int>(state.range(0)));
    auto statement =
        table.sql->prepare("SELECT path, data FROM records WHERE parent = ? ORDER BY date DESC LIMIT 100");
    for (auto _ : state) {
        statement->reset();
        statement->bind(1, "users/u/listenedActivity");
        int rows = 0;
        while (*statement->step()) {
            auto decoded = cloud::backend::decodeDocument(statement->columnText(1));
            benchmark::DoNotOptimize(decoded);
            ++rows;
        }
        if (rows != 100) state.SkipWithError("the select did not answer 100 rows");
    }
}

}  // namespace

// The fastest of several repetitions (--benchmark_repetitions) is the figure least disturbed
// by other work on a shared machine.
double fastest(const std::vector<double>& times) { return *std::ranges::min_element(times); }

// Each size in its own back end; the batches of one run land on top of each other.
BENCHMARK(DocumentStoreBatchOfWrites)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->ComputeStatistics("min", fastest);
BENCHMARK(RawSqliteInsertOfRows)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->ComputeStatistics("min", fastest);
BENCHMARK(DocumentStoreNewest100)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastest);
BENCHMARK(RawSqliteNewest100)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastest);

int main(int argc, char** argv) {
    foundation::RunLoop::bindMainThread();
    ::setenv("ZOVA_HOME", benchRoot().c_str(), 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(benchRoot(), ignored);
    return 0;
}
