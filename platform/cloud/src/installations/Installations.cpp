/*
 * Gives each App a lasting installation id and a short-lived auth token, kept in a JSON file in
 * the app's data directory and mirrored to a table of the back end. The asynchronous methods move
 * to a global queue, call the blocking ones there and complete on the main queue. The blocking
 * work runs on the instance's queue under a file lock, so loading, changing and saving the state
 * form one step for other threads and processes. A new token is registered with the back end
 * before it is saved.
 */
#include "cloud/Installations.hpp"

#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "cloud/BackendConfiguration.hpp"
#include "cloud/SecureFile.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "foundation/ProcessState.hpp"

namespace cloud {

namespace {

foundation::Error installationsError(Installations::ErrorCode code, std::string description) {
    return foundation::Error{
        Installations::kErrorDomain, static_cast<long>(code), std::move(description), {}};
}

// The value is moved into the block, so the completion owns its result and does not depend on the
// worker that produced it.
template <class Completion, class Value>
void completeOnMain(Completion completion, Value value) {
    foundation::DispatchQueue::main()->async(
        [completion = std::move(completion), value = std::move(value)]() mutable {
            completion(std::move(value));
        });
}

}  // namespace

// What the state file holds. The expiry is in seconds since 1970; 0 goes with a state that has no
// token, and always reads as expired.
struct Installations::State {
    std::string fid;
    std::optional<std::string> token;
    double expires = 0;
};

Installations::Installations(std::shared_ptr<App> app)
    : app_(std::move(app)),
      queue_(foundation::DispatchQueue::make("app.zovahome.cloud.installationsQueue")) {}

std::shared_ptr<Installations> Installations::installations(std::shared_ptr<App> app) {
    // No app means the default one, resolved before the lookup so that both spellings share an
    // instance.
    if (!app) app = App::app();
    static std::mutex mutex;
    // The hook is registered by the initialiser, so once per process. It swaps the map into a
    // local declared before its lock, so the instances are destroyed after the mutex is released.
    static std::map<const App*, std::shared_ptr<Installations>> instances = [] {
        foundation::ProcessState::onForget([] {
            std::map<const App*, std::shared_ptr<Installations>> forgotten;
            std::lock_guard lock(mutex);
            forgotten.swap(instances);
        });
        return std::map<const App*, std::shared_ptr<Installations>>{};
    }();
    std::lock_guard lock(mutex);
    auto& instance = instances[app.get()];
    if (!instance) instance = make(app);
    return instance;
}

std::shared_ptr<Installations> Installations::make(std::shared_ptr<App> app) {
    return std::make_shared<Installations>(std::move(app));
}

std::filesystem::path Installations::stateFile() const {
    return app_->dataDirectory() / "installations.json";
}

// May write as well as read, since a missing state is created here. Callers therefore hold the
// SecureFileLock of the state file first; otherwise two processes starting together could each
// make an id, and one of them would be lost.
std::expected<Installations::State, foundation::Error> Installations::loadState() {
    auto contents = SecureFile::read(stateFile());
    if (!contents)
        return std::unexpected(installationsError(ErrorCode::storage, contents.error().localizedDescription));
    State state;
    if (*contents) {
        auto json = nlohmann::json::parse(**contents, nullptr, false);
        // The id must have the length that randomToken(16) yields: 128 bits at 6 bits per
        // character, rounded up, make 22. Text that does not parse comes back as a non-object
        // instead of an exception and falls through to a new id.
        if (json.is_object() && json.value("fid", "").size() == 22) {
            state.fid = json["fid"].get<std::string>();
            if (json.contains("token") && json["token"].is_string())
                state.token = json["token"].get<std::string>();
            // A missing expiry becomes 0, so the token beside it counts as expired and is renewed.
            state.expires = json.value("expires", 0.0);
            return state;
        }
    }
    // First launch (or an unreadable file): a new id. 16 random bytes give 22 characters.
    state.fid = SecureFile::randomToken(16);
    // The new id is saved before anyone sees it. If saving fails the caller gets the error, not an
    // id that would differ on the next call.
    if (auto saved = saveState(state); !saved) return std::unexpected(saved.error());
    return state;
}

std::expected<void, foundation::Error> Installations::saveState(const State& state) {
    nlohmann::json json = {{"fid", state.fid}, {"expires", state.expires}};
    // Without a token the key is left out, which loadState reads back as no token.
    if (state.token) json["token"] = *state.token;
    auto written = SecureFile::write(stateFile(), json.dump());
    if (!written)
        return std::unexpected(installationsError(ErrorCode::storage, written.error().localizedDescription));
    return {};
}

// Records the state at the back end. It runs inside blocks on the instance's queue, which is what
// guards database_.
std::expected<void, foundation::Error> Installations::registerToken(const State& state) {
    if (BackendConfiguration::isServerOffline()) {
        return std::unexpected(installationsError(ErrorCode::unavailable, "The back end is not reachable."));
    }
    if (!database_) {
        auto opened = backend::BackendDatabase::open(app_->backendPath());
        if (!opened)
            return std::unexpected(
                installationsError(ErrorCode::unavailable, opened.error().localizedDescription));
        database_ = *opened;
        auto schema = database_->sql().executeScript(
            "CREATE TABLE IF NOT EXISTS inst_installations (fid TEXT PRIMARY KEY, token_sha256 TEXT NOT "
            "NULL, "
            "expires REAL NOT NULL, updated REAL NOT NULL)");
        if (!schema)
            return std::unexpected(
                installationsError(ErrorCode::unavailable, schema.error().localizedDescription));
    }
    // The fid is the primary key, so a renewed or cleared token overwrites the row instead of
    // adding another.
    auto statement = database_->sql().prepare(
        "INSERT INTO inst_installations (fid, token_sha256, expires, updated) VALUES (?, ?, ?, ?) "
        "ON CONFLICT(fid) DO UPDATE SET token_sha256 = excluded.token_sha256, expires = excluded.expires, "
        "updated = excluded.updated");
    if (!statement)
        return std::unexpected(
            installationsError(ErrorCode::unavailable, statement.error().localizedDescription));
    // Only the hash of the token goes into the table; the token itself stays in the state file.
    statement->bind(1, state.fid)
        .bind(2, SecureFile::sha256Hex(state.token.value_or("")))
        .bind(3, state.expires)
        .bind(4, foundation::Date::now().timeIntervalSince1970);
    if (auto ran = statement->run(); !ran) {
        return std::unexpected(installationsError(ErrorCode::unavailable, ran.error().localizedDescription));
    }
    return {};
}

// Blocks the calling thread for the queue, the file lock and the disk, which is why installationID
// calls it from a global queue.
std::expected<std::string, foundation::Error> Installations::currentInstallationID() {
    return queue_->sync([&]() -> std::expected<std::string, foundation::Error> {
        SecureFileLock lock(stateFile());
        auto state = loadState();
        if (!state) return std::unexpected(state.error());
        return state->fid;
    });
}

// Returns the stored token while it has more than kRenewalMargin seconds left, and otherwise tries
// to renew it. Inside the margin the old token is still valid and serves as a fallback if
// registration fails; once expired, or with forcingRefresh, there is no fallback and the error is
// returned.
std::expected<InstallationsAuthTokenResult, foundation::Error> Installations::currentAuthToken(
    bool forcingRefresh) {
    return queue_->sync([&]() -> std::expected<InstallationsAuthTokenResult, foundation::Error> {
        SecureFileLock lock(stateFile());
        auto state = loadState();
        if (!state) return std::unexpected(state.error());
        const double now = foundation::Date::now().timeIntervalSince1970;
        const bool valid = state->token && state->expires > now;
        if (!forcingRefresh && valid && state->expires - now > kRenewalMargin) {
            return InstallationsAuthTokenResult{*state->token, foundation::Date{state->expires}};
        }
        // Works on a copy, because the old token and expiry are still needed if registration
        // fails.
        State renewed = *state;
        renewed.token = SecureFile::randomToken(32);
        renewed.expires = now + kTokenLifetime;
        if (auto registered = registerToken(renewed); !registered) {
            // Offline: a token that still holds is better than none, unless a new one was demanded.
            if (valid && !forcingRefresh)
                return InstallationsAuthTokenResult{*state->token, foundation::Date{state->expires}};
            return std::unexpected(registered.error());
        }
        // Saved after registration, so the file never receives a token that the back end has not
        // recorded. If saving fails the token is not handed out, and the file is not updated.
        if (auto saved = saveState(renewed); !saved) return std::unexpected(saved.error());
        return InstallationsAuthTokenResult{*renewed.token, foundation::Date{renewed.expires}};
    });
}

void Installations::installationID(IDCompletion completion) {
    // The strong reference keeps the instance alive until the queued work is done, even if the
    // caller drops its own.
    auto self = shared_from_this();
    foundation::DispatchQueue::global()->async([self, completion = std::move(completion)]() mutable {
        completeOnMain(std::move(completion), self->currentInstallationID());
    });
}

void Installations::authTokenForcingRefresh(bool forcingRefresh, TokenCompletion completion) {
    auto self = shared_from_this();
    foundation::DispatchQueue::global()->async(
        [self, forcingRefresh, completion = std::move(completion)]() mutable {
            completeOnMain(std::move(completion), self->currentAuthToken(forcingRefresh));
        });
}

void Installations::deleteInstallation(
    foundation::CompletionHandler<void(std::optional<foundation::Error>)> completion) {
    auto self = shared_from_this();
    foundation::DispatchQueue::global()->async([self, completion = std::move(completion)]() mutable {
        // The sync block returns before the completion is queued, so the file lock is already
        // released when the caller hears of the result.
        std::optional<foundation::Error> failure =
            self->queue_->sync([&]() -> std::optional<foundation::Error> {
                SecureFileLock lock(self->stateFile());
                auto state = self->loadState();
                if (!state) return state.error();
                if (BackendConfiguration::isServerOffline()) {
                    return installationsError(ErrorCode::unavailable, "The back end is not reachable.");
                }
                // The row is not deleted but overwritten, with no token and an expiry of 0.
                State cleared = *state;
                cleared.token.reset();
                cleared.expires = 0;
                // The back end comes first. If it refuses, the file still holds the id, so the
                // deletion can be tried again for the same installation.
                if (auto registered = self->registerToken(cleared); !registered) return registered.error();
                std::error_code ignored;
                // Once the file is gone, the next loadState creates a new id.
                std::filesystem::remove(self->stateFile(), ignored);
                return std::nullopt;
            });
        completeOnMain(std::move(completion), std::move(failure));
    });
}

}  // namespace cloud
