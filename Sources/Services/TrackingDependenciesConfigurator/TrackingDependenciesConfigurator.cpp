/*
 * Joins three independent events, namely launch, the tracking answer and the outcome of sign-in,
 * into one start-up of the tracking services. Launch starts the push service and then the
 * attribution service, and goes on to the ad network unless the tracking question is still open
 * before onboarding. A sign-in, or a repeated failure to sign in, can also start attribution, so a
 * flag lets only the first of these through. Failed sign-ins are tried again anonymously after a
 * delay.
 */
#include "Services/TrackingDependenciesConfigurator/TrackingDependenciesConfigurator.hpp"

#include "Services/MetricsManager/FacebookMetric.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/DispatchQueue.hpp"
#include "vendors/FacebookSettings.hpp"

namespace zova {

using Status = tracking::ATTrackingManager::AuthorizationStatus;

std::shared_ptr<TrackingDependenciesConfigurator> TrackingDependenciesConfigurator::make(
    Dependencies dependencies) {
    auto configurator = std::make_shared<TrackingDependenciesConfigurator>(std::move(dependencies));
    // The delegate is installed here and not in the constructor, because no `shared_ptr` to the
    // object exists until construction is over.
    if (auto auth = configurator->dependencies_.authService()) auth->setDelegate(configurator);
    return configurator;
}

// Fills in the functions the caller left empty, so the other methods call these four unchecked.
// `metrics` and the services may stay empty and are tested where they are used.
TrackingDependenciesConfigurator::TrackingDependenciesConfigurator(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {
    if (!dependencies_.authService) dependencies_.authService = [] { return appAuthService(); };
    if (!dependencies_.trackingStatus)
        dependencies_.trackingStatus = tracking::ATTrackingManager::trackingAuthorizationStatus;
    if (!dependencies_.currentUserID) {
        dependencies_.currentUserID = [] {
            auto user = cloud::Auth::auth()->currentUser();
            return user ? user->uid() : std::string("nil");
        };
    }
    if (!dependencies_.signInAnonymously) {
        dependencies_.signInAnonymously = [](std::function<void(AuthResult)> completion) {
            cloud::Auth::auth()->signInAnonymously(std::move(completion));
        };
    }
}

void TrackingDependenciesConfigurator::configure(std::shared_ptr<ui::UIApplication> application,
                                                 std::map<std::string, std::string> launchOptions,
                                                 bool onboardingDone) {
    // Must be settled before `configureAttributionOnce()`, which passes the flag on a single time.
    if (!onboardingDone && dependencies_.trackingStatus() == Status::notDetermined)
        appsflyerWaitForATT_ = true;
    application_ = std::move(application);
    launchOptions_ = std::move(launchOptions);
    if (dependencies_.oneSignalService) dependencies_.oneSignalService->start(launchOptions_);
    configureAttributionOnce();
    // Before onboarding an unanswered question is asked later; `trackingAnswered` goes on.
    if (!onboardingDone && dependencies_.trackingStatus() == Status::notDetermined) return;
    enableAdvertiserTracking();
}

// Attribution that is already configured is not configured again; clearing the flag matters only
// if that is still to come.
void TrackingDependenciesConfigurator::trackingAnswered() {
    appsflyerWaitForATT_ = false;
    enableAdvertiserTracking();
}

void TrackingDependenciesConfigurator::configureAttributionOnce() {
    if (appsflyerInitialized_) return;
    // Set before the call and even when there is no service, so no later event gets past the
    // check.
    appsflyerInitialized_ = true;
    if (dependencies_.appsFlyerService) dependencies_.appsFlyerService->configure(appsflyerWaitForATT_);
}

void TrackingDependenciesConfigurator::enableAdvertiserTracking() {
    // The question is settled; the ad network may track only when the person allowed it.
    const bool authorized = dependencies_.trackingStatus() == Status::authorized;
    auto metrics = dependencies_.metrics ? dependencies_.metrics() : nullptr;
    if (metrics) {
        // Marked as initialized even after a refusal; the refusal itself travels in
        // `trackingAuthorized` and in the two settings below. An unanswered question after
        // onboarding also counts as not authorized.
        metrics->facebookMetric().initialized = true;
        metrics->facebookMetric().trackingAuthorized = authorized;
    }
    auto settings = vendors::FacebookSettings::shared();
    settings->setAdvertiserTrackingEnabled(authorized);
    settings->setAdvertiserIDCollectionEnabled(authorized);
    if (metrics) metrics->facebookMetric().setUser(dependencies_.currentUserID());
}

void TrackingDependenciesConfigurator::didSignIn(const cloud::AuthDataResult&) { configureAttributionOnce(); }

// The first failure is only noted, and attribution waits for the retry. From the second one on it
// starts without a signed-in user, so a device that cannot sign in is still attributed. Each
// failure schedules one more try, with no upper limit here.
bool TrackingDependenciesConfigurator::didFailSignIn(const foundation::Error&) {
    if (!anonymousInitializationTriedSeveralTimes_) {
        anonymousInitializationTriedSeveralTimes_ = true;
    } else {
        configureAttributionOnce();
    }
    // A waiting retry does not keep this object alive; if it is gone by then, the try is dropped.
    std::weak_ptr<TrackingDependenciesConfigurator> weakSelf = weak_from_this();
    foundation::DispatchQueue::main()->asyncAfter(dependencies_.anonymousRetryDelay, [weakSelf] {
        auto self = weakSelf.lock();
        if (!self) return;
        self->dependencies_.signInAnonymously([weakSelf](AuthResult result) {
            auto again = weakSelf.lock();
            if (!again) return;
            // The result goes back through the authentication service instead of being handled
            // here.
            if (auto auth = again->dependencies_.authService()) auth->finishSignIn(std::move(result));
        });
    });
    return false;
}

}  // namespace zova
