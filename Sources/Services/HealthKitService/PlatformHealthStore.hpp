#pragma once

#include "Services/HealthKitService/IHealthStore.hpp"

namespace zova {

// The platform's health store, for mindful sessions written by this app.
class PlatformHealthStore final : public IHealthStore {
public:
    bool isHealthDataAvailable() const override;
    AuthorizationStatus mindfulSessionAuthorizationStatus() const override;
    void save(const MindfulSessionSample& sample, SaveCompletion completion) override;
    void requestAuthorization(std::function<void()> completion) override;
};

}  // namespace zova
