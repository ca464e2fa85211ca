/*
 * Saves mindful sessions to the health store it is given and asks for permission to write them. A
 * save moves to the global queue, passes three checks there and ends in the store's callback,
 * which logs the outcome before telling the caller. A permission request waits for the store to
 * answer, then reads the status back and reports it on the main queue.
 */
#include "Services/HealthKitService/HealthKitService.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/HealthKitService/IHealthStore.hpp"

#include "foundation/DispatchQueue.hpp"

namespace zova {

HealthKitService::HealthKitService(std::shared_ptr<IHealthStore> healthStore,
                                   std::shared_ptr<const UserSettings> settings,
                                   std::shared_ptr<IDebugLogsService> debugLogs)
    : healthStore_(std::move(healthStore)),
      settings_(std::move(settings)),
      debugLogs_(std::move(debugLogs)) {}

void HealthKitService::saveMindfulSession(MindfulSessionSample sample, Completion completion) {
    // The work holds its own shared pointers and not `this`, so a queued save still runs to its
    // end if the service is destroyed meanwhile.
    foundation::DispatchQueue::global()->async([store = healthStore_, settings = settings_, logs = debugLogs_,
                                                sample, completion = std::move(completion)]() mutable {
        const bool enabled = settings->isHealthKitSyncEnabled().value_or(true);
        // Checked when the work runs, not when it was queued, so a setting switched off in between
        // still prevents the save.
        if (!enabled || !store->isHealthDataAvailable() ||
            store->mindfulSessionAuthorizationStatus() !=
                IHealthStore::AuthorizationStatus::sharingAuthorized) {
            if (completion) completion();
            return;
        }
        store->save(sample, [logs = std::move(logs),
                             completion = std::move(completion)](std::optional<foundation::Error> error) {
            if (logs) {
                logs->log(error ? "New data failed to be saved to HealthKit with error = " +
                                      error->localizedDescription
                                : std::string("New data was saved to HealthKit"));
            }
            if (completion) completion();
        });
    });
}

void HealthKitService::requestAuthorization(std::function<void(bool authorized)> completion) {
    healthStore_->requestAuthorization([store = healthStore_, completion = std::move(completion)] {
        // The store's answer carries no verdict, so the status decides: both sharingDenied and
        // notDetermined become false.
        const bool authorized = store->mindfulSessionAuthorizationStatus() ==
                                IHealthStore::AuthorizationStatus::sharingAuthorized;
        foundation::DispatchQueue::main()->async([completion, authorized] {
            if (completion) completion(authorized);
        });
    });
}

}  // namespace zova
