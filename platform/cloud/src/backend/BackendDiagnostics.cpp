/*
 * Turns SQLite errors into one readable message per kind of trouble and hands it to a sink, or to
 * standard error when no sink is set. report classifies the error, drops it when it has no cause,
 * and marks the cause as told before writing, so repeated failures stay quiet until
 * resetForTesting clears the marks. The sink and the marks share one mutex.
 */
#include "cloud/backend/BackendDiagnostics.hpp"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <mutex>

#include <fmt/format.h>

#include "cloud/backend/SqliteDatabase.hpp"

namespace cloud::backend {
namespace {

struct Reported {
    std::mutex mutex;
    BackendDiagnostics::Sink sink;
    // Indexed by the numeric value of Cause, so it must grow with that enum.
    std::array<bool, 3> told{};
};

Reported& reported() {
    // Lines may still come from worker queues during exit: never destroyed.
    static auto* instance = new Reported;
    return *instance;
}

}  // namespace

std::optional<BackendDiagnostics::Cause> BackendDiagnostics::classify(const foundation::Error& sqliteError) {
    if (sqliteError.domain != kSqliteErrorDomain) return std::nullopt;
    // Extended result codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, which is SQLITE_BUSY.
    switch (static_cast<int>(sqliteError.code) & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Cause::damaged;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
            return Cause::unreadable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Cause::locked;
        default:
            return std::nullopt;
    }
}

std::string BackendDiagnostics::line(Cause cause, const std::filesystem::path& file,
                                     std::string_view detail) {
    switch (cause) {
        case Cause::damaged:
            return fmt::format(
                "The cloud back end's file {} is damaged ({}): sign-in and synced data are unavailable "
                "until it is moved away.",
                file.string(), detail);
        case Cause::unreadable:
            return fmt::format(
                "The cloud back end's file {} cannot be opened ({}): sign-in and synced data are "
                "unavailable.",
                file.string(), detail);
        case Cause::locked:
            return fmt::format(
                "The cloud back end's file {} stayed locked by another program ({}): what needs it waits "
                "and tries again later.",
                file.string(), detail);
    }
    return {};
}

void BackendDiagnostics::report(const foundation::Error& sqliteError, const std::filesystem::path& file) {
    const auto cause = classify(sqliteError);
    if (!cause) return;
    auto& state = reported();
    std::lock_guard lock(state.mutex);
    auto& told = state.told[static_cast<std::size_t>(*cause)];
    // The mark belongs to the cause and not to the file, so a second locked file is not reported
    // after the first.
    if (told) return;
    told = true;
    const auto text = line(*cause, file, sqliteError.localizedDescription);
    // The sink runs with the mutex held. It must not call setSink or report from the same thread,
    // since a std::mutex cannot be locked twice.
    if (state.sink)
        state.sink(*cause, text);
    else
        std::fprintf(stderr, "zova: %s\n", text.c_str());
}

// An empty sink brings back standard error. Once this returns, the former sink is no longer
// running.
void BackendDiagnostics::setSink(Sink sink) {
    auto& state = reported();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

void BackendDiagnostics::resetForTesting() {
    auto& state = reported();
    std::lock_guard lock(state.mutex);
    state.told = {};
}

}  // namespace cloud::backend
