#pragma once

#include <memory>

#include "Services/HealthKitService/IHealthKitService.hpp"

namespace zova {

class IHealthStore;
class UserSettings;

// Saves a stretch when the user left "isHealthKitSyncEnabled" on (absent counts as on), health
// data is available and sharing mindful sessions is authorised; otherwise silently nothing.
class HealthKitService final : public IHealthKitService {
public:
    HealthKitService(std::shared_ptr<IHealthStore> healthStore, std::shared_ptr<const UserSettings> settings);

    void saveMindfulSession(MindfulSessionSample sample, Completion completion = {}) override;

private:
    std::shared_ptr<IHealthStore> healthStore_;
    std::shared_ptr<const UserSettings> settings_;
};

}  // namespace zova
