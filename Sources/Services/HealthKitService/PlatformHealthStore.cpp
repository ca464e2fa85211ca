/*
 * Translates between the app's mindful-session types and the platform's health store. The class
 * keeps no state, as the calls that need a store object create their own, and the platform's
 * callbacks are cut down to what IHealthStore promises.
 */
#include "Services/HealthKitService/PlatformHealthStore.hpp"

#include "health/HKHealthStore.hpp"

namespace zova {
namespace {

constexpr auto kMindful = health::HKCategoryTypeIdentifier::mindfulSession;
// The source the health app names for the samples.
constexpr const char* kSourceName = "Zova";

}  // namespace

bool PlatformHealthStore::isHealthDataAvailable() const {
    return health::HKHealthStore::isHealthDataAvailable();
}

IHealthStore::AuthorizationStatus PlatformHealthStore::mindfulSessionAuthorizationStatus() const {
    switch (health::HKHealthStore().authorizationStatus(kMindful)) {
        case health::HKAuthorizationStatus::sharingAuthorized:
            return AuthorizationStatus::sharingAuthorized;
        case health::HKAuthorizationStatus::sharingDenied:
            return AuthorizationStatus::sharingDenied;
        case health::HKAuthorizationStatus::notDetermined:
            return AuthorizationStatus::notDetermined;
    }
    // Reached only for a platform status outside the three cases above; HealthKitService then
    // skips the save, as it does for any status but sharingAuthorized.
    return AuthorizationStatus::notDetermined;
}

void PlatformHealthStore::save(const MindfulSessionSample& sample, SaveCompletion completion) {
    const health::HKCategorySample platformSample{kMindful, sample.value, sample.start, sample.end,
                                                  kSourceName};
    health::HKHealthStore().save(
        platformSample, [completion = std::move(completion)](bool, std::optional<foundation::Error> error) {
            // The platform's success flag is not passed on: callers tell the outcome by whether
            // there is an error.
            if (completion) completion(std::move(error));
        });
}

void PlatformHealthStore::requestAuthorization(std::function<void()> completion) {
    health::HKHealthStore().requestAuthorization(
        {kMindful}, [completion = std::move(completion)](bool, std::optional<foundation::Error>) {
            // Neither result is passed on, because callers read the status afterwards.
            if (completion) completion();
        });
}

}  // namespace zova
