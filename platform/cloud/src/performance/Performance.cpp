/*
 * Hands out traces and stores the finished ones as rows of an SQLite table. trace() gives each
 * Trace a callback into record(), which runs when the trace stops, and recordedTraces() reads the
 * rows back. Both reach the table through database(), which opens it on first use and relies on
 * mutex_ being held. The two switches are kept in UserDefaults, and the collection switch decides
 * whether a record is stored.
 */
#include "cloud/Performance.hpp"

#include <cctype>

#include <nlohmann/json.hpp>

#include "cloud/backend/SqliteDatabase.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/ProcessState.hpp"
#include "foundation/UserDefaults.hpp"

namespace cloud {

namespace {

constexpr const char* kInstrumentationKey = "PerformanceInstrumentationEnabled";
constexpr const char* kCollectionKey = "PerformanceDataCollectionEnabled";

// Looks for the setting before reading it, so a switch that was never set reads as on, while a
// stored false stays off.
bool switchValue(const char* key) {
    auto defaults = foundation::UserDefaults::standard();
    return defaults->object(key) ? defaults->boolean(key) : true;
}

// Accepts names of 1 to 100 bytes. Inner spaces are fine: "load home" passes, while "_load", "
// load" and "load " do not.
bool validName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '_') return false;
    // The casts matter for bytes above 127, as in UTF-8 text: isspace() is undefined for negative
    // values, which a plain char may give.
    return !std::isspace(static_cast<unsigned char>(name.front())) &&
           !std::isspace(static_cast<unsigned char>(name.back()));
}

}  // namespace

std::shared_ptr<Performance> Performance::sharedInstance() {
    static foundation::ForgettableInstance<Performance> shared([] {
        return make(foundation::FileManager::defaultManager().url(
                        foundation::SearchPathDirectory::applicationSupportDirectory) /
                    "performance" / "traces.sqlite");
    });
    return shared.get();
}

std::shared_ptr<Performance> Performance::make(std::filesystem::path databaseFile) {
    return std::make_shared<Performance>(std::move(databaseFile));
}

Performance::Performance(std::filesystem::path databaseFile) : file_(std::move(databaseFile)) {}
Performance::~Performance() = default;

bool Performance::isInstrumentationEnabled() const { return switchValue(kInstrumentationKey); }
void Performance::setInstrumentationEnabled(bool enabled) {
    foundation::UserDefaults::standard()->set(kInstrumentationKey, enabled);
}
bool Performance::isDataCollectionEnabled() const { return switchValue(kCollectionKey); }
void Performance::setDataCollectionEnabled(bool enabled) {
    foundation::UserDefaults::standard()->set(kCollectionKey, enabled);
}

// Returns null for a name that validName() refuses, so callers must check the result.
std::shared_ptr<Trace> Performance::trace(std::string_view name) {
    if (!validName(name)) return nullptr;
    std::weak_ptr<Performance> weak = weak_from_this();
    // A weak pointer lets a trace outlive this object; its record is then dropped when it stops.
    return std::make_shared<Trace>(std::string(name), [weak](Trace::Record record) {
        if (auto self = weak.lock()) self->record(record);
    });
}

std::shared_ptr<Trace> Performance::startTrace(std::string_view name) {
    auto made = trace(name);
    if (made) made->start();
    return made;
}

// The caller must hold mutex_. The returned pointer stays owned by database_, so callers must not
// delete it.
std::expected<backend::SqliteDatabase*, foundation::Error> Performance::database() {
    if (!database_) {
        std::error_code ignored;
        // A failure here can be ignored because opening the file in a missing folder fails next
        // and is reported.
        std::filesystem::create_directories(file_.parent_path(), ignored);
        auto opened = backend::SqliteDatabase::open(file_);
        if (!opened) return std::unexpected(opened.error());
        if (auto schema = (*opened)->executeScript(
                "CREATE TABLE IF NOT EXISTS perf_traces (id INTEGER PRIMARY KEY, name TEXT NOT NULL, start "
                "REAL NOT NULL, "
                "duration REAL NOT NULL, metrics TEXT NOT NULL, attributes TEXT NOT NULL)");
            !schema) {
            return std::unexpected(schema.error());
        }
        // Kept once the table is known to exist, so a failed open or schema step is tried afresh
        // on the next call.
        database_ = std::move(*opened);
    }
    return database_.get();
}

void Performance::record(const Trace::Record& record) {
    // Read when the trace ends: one started with collection on and stopped with it off is not
    // stored.
    if (!isDataCollectionEnabled()) return;
    std::lock_guard lock(mutex_);
    auto db = database();
    if (!db) return;  // recording is best effort: a trace never fails the work it measures
    auto insert = (*db)->prepare(
        "INSERT INTO perf_traces (name, start, duration, metrics, attributes) VALUES (?, ?, ?, ?, ?)");
    if (!insert) return;
    // Parameters count from 1 here, while the columns in recordedTraces() count from 0. The
    // attributes hold free text, so they are dumped with the replace handler; the default one
    // throws on invalid UTF-8.
    insert->bind(1, record.name)
        .bind(2, record.start.timeIntervalSince1970)
        .bind(3, record.duration)
        .bind(4, nlohmann::json(record.metrics).dump())
        .bind(
            5,
            nlohmann::json(record.attributes).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    (void)insert->run();
}

// Gives the records in the order they were stored, which is the order traces stopped, not started.
// An error partway returns the error alone, without the rows read so far.
std::expected<std::vector<Trace::Record>, foundation::Error> Performance::recordedTraces() {
    std::lock_guard lock(mutex_);
    auto db = database();
    if (!db) return std::unexpected(db.error());
    auto select =
        (*db)->prepare("SELECT name, start, duration, metrics, attributes FROM perf_traces ORDER BY id");
    if (!select) return std::unexpected(select.error());
    std::vector<Trace::Record> records;
    for (;;) {
        auto row = select->step();
        if (!row) return std::unexpected(row.error());
        // A step that succeeds without a row marks the end of the result.
        if (!*row) break;
        Trace::Record record;
        record.name = select->columnText(0);
        record.start = foundation::Date{select->columnDouble(1)};
        record.duration = select->columnDouble(2);
        // With exceptions off, unreadable text gives a discarded value that is no object, so the
        // record is kept with an empty map.
        auto metrics = nlohmann::json::parse(select->columnText(3), nullptr, false);
        if (metrics.is_object()) record.metrics = metrics.get<std::map<std::string, std::int64_t>>();
        auto attributes = nlohmann::json::parse(select->columnText(4), nullptr, false);
        if (attributes.is_object()) record.attributes = attributes.get<std::map<std::string, std::string>>();
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace cloud
