/*
 * Drives the client in a loop: fetch, activate, and on failure of either step fetch again after a
 * growing delay. A successful activation ends the loop and is the one place that resets the
 * failure count, so fetch and activation failures add up in the same count. Callbacks hold the
 * service weakly, so releasing it ends the loop at the next callback.
 */
#include "Services/RemoteConfigService/RemoteConfigService.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/Date.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

// The end of the client's own wait after failures, when the error names one.
std::optional<double> throttleEnd(const std::optional<foundation::Error>& error) {
    // The text is read as seconds since 1970, which is how `scheduleRetry` compares it.
    // `std::stod` throws on text that is no number and accepts "inf" and "nan", hence both the
    // catch and the finite check; without a usable end the ordinary delay applies.
    if (!error) return std::nullopt;
    auto found = error->userInfo.find("throttleEndTime");
    if (found == error->userInfo.end()) return std::nullopt;
    try {
        double end = std::stod(found->second);
        if (!std::isfinite(end)) return std::nullopt;
        return end;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<RemoteConfigService> RemoteConfigService::make(std::shared_ptr<cloud::RemoteConfig> client) {
    // Starting is a separate step because `weak_from_this` is still empty inside the constructor,
    // and callbacks made there would never reach the service.
    auto service = std::make_shared<RemoteConfigService>(Passkey{}, std::move(client));
    service->start();
    return service;
}

RemoteConfigService::RemoteConfigService(Passkey, std::shared_ptr<cloud::RemoteConfig> client)
    : remoteConfig_(std::move(client)) {}

std::string RemoteConfigService::stringValue(std::string_view key) const {
    return remoteConfig_->configValue(key).stringValue();
}

std::vector<std::string> RemoteConfigService::remoteKeys() const {
    return remoteConfig_->allKeys(cloud::RemoteConfigSource::remote);
}

double RemoteConfigService::retryDelay(int failures) {
    if (failures <= 1) return kFirstRetryDelay;
    // Four failures give 0.5 × 2^3 = 4 s, ten give 256 s, and eleven would give 512 s but are held
    // at 300 s. The exponent stops at 30, so a long run of failures cannot overflow the double.
    return std::min(kMaximumRetryDelay, kFirstRetryDelay * std::ldexp(1.0, std::min(failures - 1, 30)));
}

void RemoteConfigService::start() {
    remoteConfig_->setConfigSettings(cloud::RemoteConfigSettings{kMinimumFetchInterval, kFetchTimeout});
    // Data activated by an earlier run is in force until a new activation.
    remoteConfigFetched.setValue(stateOfActiveData());
    startFetch();
}

void RemoteConfigService::startFetch() {
    // Still true when a failed fetch led here, but a failed activation has set it to false, so it
    // is set again for each attempt.
    isLoading.setValue(true);
    std::weak_ptr<RemoteConfigService> weak = weak_from_this();
    remoteConfig_->fetch(
        [weak](cloud::RemoteConfigFetchStatus status, std::optional<foundation::Error> error) {
            if (auto self = weak.lock()) self->onFetchCompleted(status, std::move(error));
        });
}

void RemoteConfigService::onFetchCompleted(cloud::RemoteConfigFetchStatus status,
                                           std::optional<foundation::Error> error) {
    if (status == cloud::RemoteConfigFetchStatus::success) {
        std::weak_ptr<RemoteConfigService> weak = weak_from_this();
        // The flag is ignored; the error alone decides whether the activation counts as failed.
        remoteConfig_->activate([weak](bool, std::optional<foundation::Error> error) {
            if (auto self = weak.lock()) self->onActivated(std::move(error));
        });
        return;
    }
    // The attempt is not over: `isLoading` stays true until the retry's activation completes.
    remoteConfigFetched.setValue(error ? RemoteConfigDataState::failed(*error)
                                       : RemoteConfigDataState::undefined());
    scheduleRetry(error);
}

void RemoteConfigService::onActivated(std::optional<foundation::Error> error) {
    // `fetched` fires before the new state is set, so its subscribers still read the previous
    // value of `remoteConfigFetched`.
    fetched.send();
    isLoading.setValue(false);
    if (error) {
        remoteConfigFetched.setValue(RemoteConfigDataState::failed(*error));
        scheduleRetry(error);
        return;
    }
    failures_ = 0;
    remoteConfigFetched.setValue(stateOfActiveData());
}

void RemoteConfigService::scheduleRetry(const std::optional<foundation::Error>& error) {
    // Counted before the delay is worked out, so the first failure waits `retryDelay(1)`, 0.5 s.
    ++failures_;
    double delay = retryDelay(failures_);
    // Asking before the client's own wait is over would only be refused again at once.
    if (auto end = throttleEnd(error)) {
        // With an ordinary delay of 2 s, a wait ending in 120 s gives 120, one already over gives
        // 2, and one ending in 1,000 s gives 300. The clamp needs its lower bound at or below the
        // upper, which holds because `retryDelay` never exceeds the maximum.
        delay = std::clamp(*end - foundation::Date::now().timeIntervalSince1970, delay, kMaximumRetryDelay);
    }
    std::weak_ptr<RemoteConfigService> weak = weak_from_this();
    foundation::DispatchQueue::main()->asyncAfter(
        std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(delay)), [weak] {
            if (auto self = weak.lock()) self->startFetch();
        });
}

RemoteConfigDataState RemoteConfigService::stateOfActiveData() const {
    return remoteKeys().empty() ? RemoteConfigDataState::undefined() : RemoteConfigDataState::fetched();
}

}  // namespace zova
