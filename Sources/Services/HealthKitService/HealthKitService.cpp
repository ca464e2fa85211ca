#include "Services/HealthKitService/HealthKitService.hpp"

#include <cstdio>
#include "Core/Settings/UserSettings.hpp"
#include "Services/HealthKitService/IHealthStore.hpp"

#include "foundation/DispatchQueue.hpp"

namespace zova {

HealthKitService::HealthKitService(std::shared_ptr<IHealthStore> healthStore,
                                   std::shared_ptr<const UserSettings> settings)
    : healthStore_(std::move(healthStore)), settings_(std::move(settings)) {}

void HealthKitService::saveMindfulSession(MindfulSessionSample sample, Completion completion) {
    foundation::DispatchQueue::global()->async(
        [store = healthStore_, settings = settings_, sample, completion = std::move(completion)]() mutable {
            const bool enabled = settings->isHealthKitSyncEnabled().value_or(true);
            if (!enabled || !store->isHealthDataAvailable() ||
                store->mindfulSessionAuthorizationStatus() !=
                    IHealthStore::AuthorizationStatus::sharingAuthorized) {
                if (completion) completion();
                return;
            }
            store->save(sample, [completion = std::move(completion)](std::optional<foundation::Error> error) {
                if (error) {
                    std::fprintf(stderr, "New data failed to be saved to HealthKit with error = %s\n",
                                 error->localizedDescription.c_str());
                } else {
                    std::fprintf(stderr, "New data was saved to HealthKit\n");
                }
                if (completion) completion();
            });
        });
}

}  // namespace zova
