#pragma once

#include <mutex>
#include <vector>

#include "Services/HealthKitService/IHealthStore.hpp"

namespace zova {

// A health store in memory for tests: available and authorised unless told otherwise.
class RecordingHealthStore final : public IHealthStore {
public:
    bool isHealthDataAvailable() const override;
    AuthorizationStatus mindfulSessionAuthorizationStatus() const override;
    void save(const MindfulSessionSample& sample, SaveCompletion completion) override;
    void requestAuthorization(std::function<void()> completion) override { completion(); }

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
