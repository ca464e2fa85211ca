#pragma once

#include <mutex>
#include <vector>

#include "Services/HealthKitService/IHealthStore.hpp"

namespace zova {

// The desktop has no health store: this one keeps the saved samples in memory (available and
// authorised unless told otherwise), so the rest of the app behaves as on a device that has one.
class RecordingHealthStore final : public IHealthStore {
public:
    bool isHealthDataAvailable() const override;
    AuthorizationStatus mindfulSessionAuthorizationStatus() const override;
    void save(const MindfulSessionSample& sample, SaveCompletion completion) override;

    void setAvailable(bool available);
    void setAuthorizationStatus(AuthorizationStatus status);
    // Makes every later save fail with `error` (none: succeed again).
    void setSaveError(std::optional<foundation::Error> error);
    std::vector<MindfulSessionSample> samples() const;

private:
    mutable std::mutex mutex_;
    bool available_ = true;
    AuthorizationStatus status_ = AuthorizationStatus::sharingAuthorized;
    std::optional<foundation::Error> saveError_;
    std::vector<MindfulSessionSample> samples_;
};

}  // namespace zova
