#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/RemoteConfigService/RemoteConfigDataState.hpp"
#include "cloud/RemoteConfig.hpp"
#include "foundation/Clock.hpp"
#include "foundation/Error.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/PassthroughSubject.hpp"
#include "reactive/Void.hpp"

namespace zova {

// Owns the app's remote-configuration client: on creation it fetches and activates, and after
// every failed attempt it tries again, waiting longer each time (see `retryDelay`) so that a
// device without network does not ask the server every fraction of a second. Readers take a
// key's text at the moment they need it; a key no activated fetch delivered reads as "" (every
// switch off). No defaults are registered.
//
// Main thread only: the client's completions and the retries run on the main queue.
class RemoteConfigService : public std::enable_shared_from_this<RemoteConfigService> {
public:
    static constexpr double kMinimumFetchInterval = 1.0;
    static constexpr double kFetchTimeout = 10.0;
    static constexpr double kFirstRetryDelay = 0.5;
    static constexpr double kMaximumRetryDelay = 300.0;

    // Configures `client` and starts the first fetch.
    static std::shared_ptr<RemoteConfigService> make(std::shared_ptr<cloud::RemoteConfig> client);

    // Fires once at the end of every activation attempt, success or failure.
    reactive::PassthroughSubject<reactive::Void> fetched;
    reactive::CurrentValueSubject<RemoteConfigDataState> remoteConfigFetched{
        RemoteConfigDataState::undefined()};
    // True while a fetch attempt is under way (from its start until its activation completes).
    reactive::CurrentValueSubject<bool> isLoading{false};

    const std::shared_ptr<cloud::RemoteConfig>& remoteConfig() const { return remoteConfig_; }
    // The key's text in the active data; "" when it has none.
    std::string stringValue(std::string_view key) const;
    // The keys whose value came from the remote source, sorted.
    std::vector<std::string> remoteKeys() const;

    // How long the service waits before retrying after `failures` failed attempts in a row:
    // 0.5 s, doubling each time up to `kMaximumRetryDelay`.
    static double retryDelay(int failures);

private:
    struct Passkey {};

public:
    RemoteConfigService(Passkey, std::shared_ptr<cloud::RemoteConfig> client);

private:
    void start();
    void startFetch();
    void onFetchCompleted(cloud::RemoteConfigFetchStatus status, std::optional<foundation::Error> error);
    void onActivated(std::optional<foundation::Error> error);
    void scheduleRetry(const std::optional<foundation::Error>& error);
    RemoteConfigDataState stateOfActiveData() const;

    std::shared_ptr<cloud::RemoteConfig> remoteConfig_;
    int failures_ = 0;
};

template <>
struct LocatorEntry<RemoteConfigService> {
    static constexpr std::string_view name = "RemoteConfigService";
};

}  // namespace zova
