#pragma once

#include <functional>
#include <memory>

#include "Core/Settings/UserSettings.hpp"
#include "Services/HealthKitService/IHealthKitService.hpp"
#include "Services/HealthKitService/IHealthStore.hpp"

namespace zova {

// What the profile's health-store sync switch does once the user moved it: off stores false;
// on asks the health store for leave the first time (with the window loader up) and stores the
// answer; later it flips what is stored, or with nothing stored takes the store's own answer
// (a denial stores nothing and leaves the switch where the user put it). Every change that was
// stored is followed by a reload of the list. Main thread.
class HealthSyncSwitch : public std::enable_shared_from_this<HealthSyncSwitch> {
public:
    struct Dependencies {
        std::shared_ptr<IHealthStore> store;
        std::shared_ptr<IHealthKitService> healthKit;
        std::shared_ptr<UserSettings> settings;
        std::function<void()> showWindowLoader;
        std::function<void()> hideWindowLoader;
        // Rebuilds the list the switch is in.
        std::function<void()> reload;
    };

    static std::shared_ptr<HealthSyncSwitch> make(Dependencies dependencies) {
        return std::shared_ptr<HealthSyncSwitch>(new HealthSyncSwitch(std::move(dependencies)));
    }

    void didSwitch(bool isOn);

private:
    explicit HealthSyncSwitch(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}
    void store(bool enabled);

    Dependencies dependencies_;
};

}  // namespace zova
