#pragma once

#include <memory>

#include "Services/HealthKitService/IHealthKitService.hpp"

namespace zova {

class IDebugLogsService;
class IHealthStore;
class UserSettings;

// Saves a stretch when the user left "isHealthKitSyncEnabled" on (absent counts as on), health
// data is available and sharing mindful sessions is authorised; otherwise silently nothing.
// The outcome of each save is a line of the debug log (none given: not written anywhere).
class HealthKitService final : public IHealthKitService {
public:
    HealthKitService(std::shared_ptr<IHealthStore> healthStore, std::shared_ptr<const UserSettings> settings,
                     std::shared_ptr<IDebugLogsService> debugLogs = nullptr);

    void saveMindfulSession(MindfulSessionSample sample, Completion completion = {}) override;
    void requestAuthorization(std::function<void(bool authorized)> completion) override;

private:
    std::shared_ptr<IHealthStore> healthStore_;
    std::shared_ptr<const UserSettings> settings_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
};

}  // namespace zova
