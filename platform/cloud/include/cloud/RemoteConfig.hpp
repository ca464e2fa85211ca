#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/App.hpp"
#include "cloud/ExperimentAssignment.hpp"
#include "cloud/RemoteConfigFetchStatus.hpp"
#include "cloud/RemoteConfigSettings.hpp"
#include "cloud/RemoteConfigValue.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/Date.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/Error.hpp"

namespace cloud {

// The client of the remote configuration: defaults set by the app, data fetched from the back
// end's settings file (`RemoteConfigTemplate`) and data activated from the last fetch. Reading
// a key looks at the active data, then the defaults, then gives the static value.
//
// Fetching asks the server at most once per `minimumFetchInterval` (a fetch inside it succeeds
// with the data fetched before). Failed attempts back off: after n failures in a row the
// server is asked again only 2^(n-1) seconds later (at most `kMaximumBackoff`); a fetch inside
// that wait ends at once with `throttled` and an error whose user info "throttleEndTime"
// holds the end of the wait. Active and fetched data survive restarts (the client folder's
// "remoteconfig.json"). Completions run on the main queue; reads work from any thread.
class RemoteConfig : public std::enable_shared_from_this<RemoteConfig> {
public:
    static constexpr const char* kErrorDomain = "cloud.remoteconfig";
    enum class ErrorCode { unknown = 8001, throttled = 8002, internalError = 8003 };
    static constexpr double kMaximumBackoff = 60;

    using FetchCompletion =
        foundation::CompletionHandler<void(RemoteConfigFetchStatus, std::optional<foundation::Error>)>;
    using ActivateCompletion =
        foundation::CompletionHandler<void(bool changed, std::optional<foundation::Error>)>;
    using FetchAndActivateCompletion = foundation::CompletionHandler<void(RemoteConfigFetchAndActivateStatus,
                                                                          std::optional<foundation::Error>)>;

    // The instance of an app (the default app when none is given).
    static std::shared_ptr<RemoteConfig> remoteConfig(std::shared_ptr<App> app = nullptr);
    // A new instance over the app's stored state, as a new launch would make.
    static std::shared_ptr<RemoteConfig> make(std::shared_ptr<App> app);

    RemoteConfigSettings configSettings() const;
    void setConfigSettings(RemoteConfigSettings settings);

    void setDefaults(std::map<std::string, std::string> defaults);
    std::optional<std::string> defaultValue(std::string_view key) const;

    RemoteConfigValue configValue(std::string_view key) const;
    RemoteConfigValue operator[](std::string_view key) const { return configValue(key); }
    // The keys that have a value from `source`, sorted (none for the static source).
    std::vector<std::string> allKeys(RemoteConfigSource source) const;
    // The A/B tests of the active data.
    std::vector<ExperimentAssignment> activeExperiments() const;

    void fetch(FetchCompletion completion);
    // A fetch that may reuse data fetched less than `expirationDuration` seconds ago.
    void fetch(double expirationDuration, FetchCompletion completion);
    void activate(ActivateCompletion completion);
    void fetchAndActivate(FetchAndActivateCompletion completion);

    RemoteConfigFetchStatus lastFetchStatus() const;
    std::optional<foundation::Date> lastFetchTime() const;

    explicit RemoteConfig(std::shared_ptr<App> app);

private:
    struct Snapshot {
        std::map<std::string, std::string> values;
        std::vector<ExperimentAssignment> experiments;
        std::string version;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    struct FetchOutcome {
        RemoteConfigFetchStatus status;
        std::optional<foundation::Error> error;
        bool fromServer = false;
    };

    FetchOutcome performFetch(double expirationDuration);
    void load();
    void save() const;  // with mutex_ held

    std::shared_ptr<App> app_;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    mutable std::mutex mutex_;
    RemoteConfigSettings settings_;
    std::map<std::string, std::string> defaults_;
    Snapshot active_;
    std::optional<Snapshot> fetched_;
    RemoteConfigFetchStatus lastStatus_ = RemoteConfigFetchStatus::noFetchYet;
    std::optional<double> lastSuccessfulFetch_;
    std::optional<double> lastFetch_;
    int failures_ = 0;
    double throttleEnd_ = 0;
};

}  // namespace cloud
