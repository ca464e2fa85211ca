#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloud/App.hpp"
#include "cloud/InstallationsAuthTokenResult.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/Error.hpp"

namespace cloud::backend {
class BackendDatabase;
}

namespace cloud {

// This installation of the app as the back end knows it: a stable id (22 url-safe characters,
// made once and kept in the app's client folder, so it survives restarts) and an auth token
// that the back end registers (by its hash) and that expires after a week. Tokens are renewed
// an hour before they expire, or at once when asked; a renewal needs the back end, so while it
// is offline a still valid token is handed out and a missing or expired one is an error
// (unavailable). The state file is readable only by the user.
//
// Completions run on the main queue.
class Installations : public std::enable_shared_from_this<Installations> {
public:
    static constexpr const char* kErrorDomain = "cloud.installations";
    enum class ErrorCode { unavailable = 14, storage = 2 };
    static constexpr double kTokenLifetime = 7 * 24 * 3600;
    static constexpr double kRenewalMargin = 3600;

    using IDCompletion = foundation::CompletionHandler<void(std::expected<std::string, foundation::Error>)>;
    using TokenCompletion =
        foundation::CompletionHandler<void(std::expected<InstallationsAuthTokenResult, foundation::Error>)>;

    // The instance of an app (the default app when none is given), the same for the same app.
    static std::shared_ptr<Installations> installations(std::shared_ptr<App> app = nullptr);
    // A new instance over the app's state, as a new launch would make.
    static std::shared_ptr<Installations> make(std::shared_ptr<App> app);

    void installationID(IDCompletion completion);
    void authToken(TokenCompletion completion) { authTokenForcingRefresh(false, std::move(completion)); }
    void authTokenForcingRefresh(bool forcingRefresh, TokenCompletion completion);
    // Forgets the id and token here and on the back end; the next call makes a new id.
    void deleteInstallation(foundation::CompletionHandler<void(std::optional<foundation::Error>)> completion);

    // The same, blocking, for other services of this layer; never call on the main thread.
    std::expected<std::string, foundation::Error> currentInstallationID();
    std::expected<InstallationsAuthTokenResult, foundation::Error> currentAuthToken(bool forcingRefresh);

    explicit Installations(std::shared_ptr<App> app);

private:
    struct State;
    std::expected<State, foundation::Error> loadState();
    std::expected<void, foundation::Error> saveState(const State& state);
    std::expected<void, foundation::Error> registerToken(const State& state);
    std::filesystem::path stateFile() const;

    std::shared_ptr<App> app_;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    std::shared_ptr<backend::BackendDatabase> database_;
};

}  // namespace cloud
