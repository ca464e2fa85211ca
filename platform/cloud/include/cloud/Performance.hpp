#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "cloud/Trace.hpp"
#include "foundation/Error.hpp"

namespace cloud::backend {
class SqliteDatabase;
}

namespace cloud {

// Performance traces, recorded locally in "<Application Support>/performance/traces.sqlite"
// (table "perf_traces") while data collection is on. The two switches persist in the
// standard user defaults ("PerformanceInstrumentationEnabled", "PerformanceDataCollectionEnabled";
// both on when unset).
class Performance : public std::enable_shared_from_this<Performance> {
public:
    static std::shared_ptr<Performance> sharedInstance();
    static std::shared_ptr<Performance> make(std::filesystem::path databaseFile);

    bool isInstrumentationEnabled() const;
    void setInstrumentationEnabled(bool enabled);
    bool isDataCollectionEnabled() const;
    void setDataCollectionEnabled(bool enabled);

    // A trace of that name, not started; nothing for a name that is empty, longer than 100
    // characters, starts with "_" or has white space at either end.
    std::shared_ptr<Trace> trace(std::string_view name);
    std::shared_ptr<Trace> startTrace(std::string_view name);

    std::expected<std::vector<Trace::Record>, foundation::Error> recordedTraces();

    explicit Performance(std::filesystem::path databaseFile);
    ~Performance();

private:
    void record(const Trace::Record& record);
    std::expected<backend::SqliteDatabase*, foundation::Error> database();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::unique_ptr<backend::SqliteDatabase> database_;
};

}  // namespace cloud
