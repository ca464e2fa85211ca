/*
 * Serves configuration values, taking activated ones first, then the app's defaults, then an empty
 * value. A fetch evaluates the template for this installation into fetched_, and activation copies
 * that into active_, so readers do not see fetched values before then. Fetching and activating run
 * on queue_ and report back on the main queue. mutex_ guards the state, which is kept in
 * remoteconfig.json in the app's data directory so that values and the retry delay outlast the
 * process.
 */
#include "cloud/RemoteConfig.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "cloud/BackendConfiguration.hpp"
#include "cloud/Installations.hpp"
#include "cloud/RemoteConfigTemplate.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/ProcessState.hpp"

namespace cloud {

namespace {

foundation::Error remoteConfigError(RemoteConfig::ErrorCode code, std::string description) {
    return foundation::Error{RemoteConfig::kErrorDomain, static_cast<long>(code), std::move(description), {}};
}

double now() { return foundation::Date::now().timeIntervalSince1970; }

// The key names must match those in experimentsFrom(), or saved assignments come back with empty
// fields.
nlohmann::json experimentsJson(const std::vector<ExperimentAssignment>& experiments) {
    auto list = nlohmann::json::array();
    for (const auto& e : experiments)
        list.push_back({{"id", e.experimentID}, {"parameter", e.parameterKey}, {"variant", e.variantID}});
    return list;
}

// Skips entries that are no objects and reads a missing field as empty text, so an incomplete
// cache still loads.
std::vector<ExperimentAssignment> experimentsFrom(const nlohmann::json& list) {
    std::vector<ExperimentAssignment> experiments;
    if (!list.is_array()) return experiments;
    for (const auto& e : list) {
        if (e.is_object())
            experiments.push_back({e.value("id", ""), e.value("parameter", ""), e.value("variant", "")});
    }
    return experiments;
}

std::map<std::string, std::string> valuesFrom(const nlohmann::json& object) {
    std::map<std::string, std::string> values;
    if (!object.is_object()) return values;
    for (const auto& [key, value] : object.items()) {
        // Keeps text values alone: {"a":"1","b":2} gives just a.
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

}  // namespace

RemoteConfig::RemoteConfig(std::shared_ptr<App> app)
    : app_(std::move(app)), queue_(foundation::DispatchQueue::make("app.zovahome.cloud.remoteConfigQueue")) {
    // Runs in the constructor, so saved values are in place before anyone can ask for one. It
    // needs app_ for the path of the file.
    load();
}

// Gives one shared instance for each app, made on first request; a null app stands for App::app().
std::shared_ptr<RemoteConfig> RemoteConfig::remoteConfig(std::shared_ptr<App> app) {
    if (!app) app = App::app();
    static std::mutex mutex;
    // The initializer runs once, so the forget hook is registered a single time, however often
    // this function is called.
    static std::map<const App*, std::shared_ptr<RemoteConfig>> instances = [] {
        foundation::ProcessState::onForget([] {
            // Declared before the lock and so destroyed after it: the old instances are released
            // once the mutex is free.
            std::map<const App*, std::shared_ptr<RemoteConfig>> forgotten;
            std::lock_guard lock(mutex);
            forgotten.swap(instances);
        });
        return std::map<const App*, std::shared_ptr<RemoteConfig>>{};
    }();
    std::lock_guard lock(mutex);
    // The key is a bare address. It stays valid because the stored instance holds a shared pointer
    // to that app.
    auto& instance = instances[app.get()];
    if (!instance) instance = make(app);
    return instance;
}

std::shared_ptr<RemoteConfig> RemoteConfig::make(std::shared_ptr<App> app) {
    return std::make_shared<RemoteConfig>(std::move(app));
}

RemoteConfigSettings RemoteConfig::configSettings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void RemoteConfig::setConfigSettings(RemoteConfigSettings settings) {
    std::lock_guard lock(mutex_);
    // Out-of-range settings are corrected, not refused: an interval of -5 becomes 0, and a timeout
    // of 0 becomes 60.
    settings.minimumFetchInterval = std::max(0.0, settings.minimumFetchInterval);
    settings.fetchTimeout = settings.fetchTimeout > 0 ? settings.fetchTimeout : 60;
    settings_ = settings;
}

void RemoteConfig::setDefaults(std::map<std::string, std::string> defaults) {
    std::lock_guard lock(mutex_);
    // Replaces the whole set, so defaults from an earlier call that are missing here are gone.
    defaults_ = std::move(defaults);
}

std::optional<std::string> RemoteConfig::defaultValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (auto found = defaults_.find(std::string(key)); found != defaults_.end()) return found->second;
    return std::nullopt;
}

// With "2" active and "1" as the default the result is "2", marked as remote. An unknown key gives
// an empty-handed default result, not an error.
RemoteConfigValue RemoteConfig::configValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const std::string name(key);
    if (auto found = active_.values.find(name); found != active_.values.end())
        return {found->second, RemoteConfigSource::remote};
    if (auto found = defaults_.find(name); found != defaults_.end())
        return {found->second, RemoteConfigSource::defaultValue};
    return {};
}

std::vector<std::string> RemoteConfig::allKeys(RemoteConfigSource source) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    // For staticValue this picks defaults_, but the next line returns an empty list before it is
    // used. The default source lists keys that a remote value overrides as well.
    const auto& values = source == RemoteConfigSource::remote ? active_.values : defaults_;
    if (source == RemoteConfigSource::staticValue) return keys;
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

std::vector<ExperimentAssignment> RemoteConfig::activeExperiments() const {
    std::lock_guard lock(mutex_);
    return active_.experiments;
}

RemoteConfigFetchStatus RemoteConfig::lastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return lastStatus_;
}

// Tells when the last real attempt began, failed ones included. Answers from the cache and
// throttled calls do not change it, and it is not saved, so it is empty after a restart.
std::optional<foundation::Date> RemoteConfig::lastFetchTime() const {
    std::lock_guard lock(mutex_);
    if (!lastFetch_) return std::nullopt;
    return foundation::Date{*lastFetch_};
}

// Takes mutex_ itself, so the caller must not hold it. The lock is let go while the template is
// loaded, so readers are not held up by file access.
RemoteConfig::FetchOutcome RemoteConfig::performFetch(double expirationDuration) {
    const double t = now();
    {
        std::lock_guard lock(mutex_);
        // Tested before the throttle, so values that are still fresh count as success even during
        // a retry delay. With a duration of 3600 and a success 600 seconds ago the cache answers;
        // a duration of 0 goes on to a new attempt.
        if (lastSuccessfulFetch_ && fetched_ && t - *lastSuccessfulFetch_ < expirationDuration) {
            lastStatus_ = RemoteConfigFetchStatus::success;
            return {RemoteConfigFetchStatus::success, std::nullopt, false};
        }
        // A throttled call neither adds to failures_ nor moves throttleEnd_, so asking often does
        // not lengthen the wait.
        if (failures_ > 0 && t < throttleEnd_) {
            auto error = remoteConfigError(ErrorCode::throttled,
                                           "Fetch throttled after failed attempts; try again later.");
            error.userInfo["throttleEndTime"] = std::to_string(throttleEnd_);
            lastStatus_ = RemoteConfigFetchStatus::throttled;
            return {RemoteConfigFetchStatus::throttled, error, false};
        }
    }

    std::optional<foundation::Error> failure;
    std::optional<Snapshot> snapshot;
    // The steps run in order and stop at the first failure. Names declared in these conditions
    // stay in scope in the later branches, which is how the last one can use both installation and
    // loaded.
    if (BackendConfiguration::isServerOffline()) {
        failure = remoteConfigError(ErrorCode::internalError, "The remote-config server is not reachable.");
    } else if (auto installation = Installations::make(app_)->currentInstallationID(); !installation) {
        failure = remoteConfigError(ErrorCode::internalError, installation.error().localizedDescription);
    } else if (auto loaded =
                   RemoteConfigTemplate::load(RemoteConfigTemplate::defaultFile(app_->backendPath()));
               !loaded) {
        failure = remoteConfigError(ErrorCode::internalError, loaded.error().localizedDescription);
    } else {
        auto evaluation = loaded->evaluate(*installation);
        snapshot = Snapshot{std::move(evaluation.values), std::move(evaluation.experiments),
                            std::move(evaluation.version)};
    }

    std::lock_guard lock(mutex_);
    lastFetch_ = t;
    if (failure) {
        ++failures_;
        // The delay doubles with each failure in a row: 1 second after the first, 2 after the
        // second, 16 after the fifth, up to kMaximumBackoff. The exponent stops at 16, which keeps
        // the power bounded however large the count grows.
        throttleEnd_ = t + std::min(kMaximumBackoff, std::ldexp(1.0, std::min(failures_ - 1, 16)));
        lastStatus_ = RemoteConfigFetchStatus::failure;
        save();
        // fetched_ and active_ are left as they were, so a failed fetch does not lose earlier
        // values.
        return {RemoteConfigFetchStatus::failure, failure, false};
    }
    // One success clears the count, so the next failure starts again from the 1 second delay.
    failures_ = 0;
    throttleEnd_ = 0;
    fetched_ = std::move(snapshot);
    lastSuccessfulFetch_ = t;
    lastStatus_ = RemoteConfigFetchStatus::success;
    save();
    return {RemoteConfigFetchStatus::success, std::nullopt, true};
}

void RemoteConfig::fetch(FetchCompletion completion) {
    fetch(configSettings().minimumFetchInterval, std::move(completion));
}

void RemoteConfig::fetch(double expirationDuration, FetchCompletion completion) {
    // The job holds a shared pointer, so the object lives until the work is done even if the
    // caller lets go of it. This needs an object made through make().
    auto self = shared_from_this();
    queue_->async([self, expirationDuration, completion = std::move(completion)]() mutable {
        auto outcome = self->performFetch(expirationDuration);
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), outcome = std::move(outcome)]() mutable {
                completion(outcome.status, std::move(outcome.error));
            });
    });
}

void RemoteConfig::activate(ActivateCompletion completion) {
    auto self = shared_from_this();
    queue_->async([self, completion = std::move(completion)]() mutable {
        bool changed = false;
        {
            std::lock_guard lock(self->mutex_);
            // Reports a change just when the fetched snapshot differs in values, experiments or
            // version. With nothing fetched, or the same snapshot again, the completion gets false
            // and no error.
            if (self->fetched_ && !(*self->fetched_ == self->active_)) {
                self->active_ = *self->fetched_;
                changed = true;
            }
            self->save();
        }
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), changed]() mutable { completion(changed, std::nullopt); });
    });
}

void RemoteConfig::fetchAndActivate(FetchAndActivateCompletion completion) {
    auto self = shared_from_this();
    queue_->async([self, completion = std::move(completion)]() mutable {
        // Fetches and activates within one job, so the caller need not chain two completions.
        auto outcome = self->performFetch(self->configSettings().minimumFetchInterval);
        auto status = RemoteConfigFetchAndActivateStatus::error;
        if (outcome.status == RemoteConfigFetchStatus::success) {
            std::lock_guard lock(self->mutex_);
            // Also done when the fetch was answered from the cache, so values fetched earlier but
            // not yet activated take effect here. After a failure or a throttled call the active
            // values stay.
            if (self->fetched_) self->active_ = *self->fetched_;
            self->save();
            status = outcome.fromServer ? RemoteConfigFetchAndActivateStatus::successFetchedFromRemote
                                        : RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData;
        }
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), status, error = std::move(outcome.error)]() mutable {
                completion(status, std::move(error));
            });
    });
}

void RemoteConfig::load() {
    // Parameter values of one app: a few megabytes at most.
    auto data = foundation::FileManager::defaultManager().contents(
        app_->dataDirectory() / "remoteconfig.json", std::size_t{4} << 20);
    // No readable file, as on a first start, leaves the state empty and is not an error.
    if (!data) return;
    auto json = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
    if (!json.is_object()) return;  // a damaged cache starts over from the defaults
    std::lock_guard lock(mutex_);
    if (json.contains("active") && json["active"].is_object()) {
        const auto& active = json["active"];
        active_ = Snapshot{valuesFrom(active.value("values", nlohmann::json())),
                           experimentsFrom(active.value("experiments", nlohmann::json())),
                           active.value("version", "")};
    }
    // fetched_ stays unset when the section is missing, which makes performFetch() load the
    // template even if a recent success was saved.
    if (json.contains("fetched") && json["fetched"].is_object()) {
        const auto& fetched = json["fetched"];
        fetched_ = Snapshot{valuesFrom(fetched.value("values", nlohmann::json())),
                            experimentsFrom(fetched.value("experiments", nlohmann::json())),
                            fetched.value("version", "")};
    }
    if (json.contains("lastSuccessfulFetch") && json["lastSuccessfulFetch"].is_number()) {
        lastSuccessfulFetch_ = json["lastSuccessfulFetch"].get<double>();
    }
    // Restored so that a restart does not cut short a running retry delay.
    failures_ = json.value("failures", 0);
    throttleEnd_ = json.value("throttleEnd", 0.0);
}

// Callers must hold mutex_, as this reads the state without locking. Write errors are ignored: the
// values in memory stay in force, and a later save tries again.
void RemoteConfig::save() const {
    auto snapshotJson = [](const Snapshot& snapshot) {
        return nlohmann::json{{"values", snapshot.values},
                              {"experiments", experimentsJson(snapshot.experiments)},
                              {"version", snapshot.version}};
    };
    nlohmann::json json = {
        {"active", snapshotJson(active_)}, {"failures", failures_}, {"throttleEnd", throttleEnd_}};
    // Unset optionals are left out of the file, which load() reads back as unset.
    if (fetched_) json["fetched"] = snapshotJson(*fetched_);
    if (lastSuccessfulFetch_) json["lastSuccessfulFetch"] = *lastSuccessfulFetch_;
    auto& files = foundation::FileManager::defaultManager();
    (void)files.createDirectory(app_->dataDirectory(), true);
    (void)files.write(foundation::dataFromString(json.dump()), app_->dataDirectory() / "remoteconfig.json");
}

}  // namespace cloud
