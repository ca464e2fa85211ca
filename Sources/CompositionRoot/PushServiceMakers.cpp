/*
 * Builds the push service and the launch's tracking set-up from the locator's services.
 * makeOneSignalService gives the wrapper its callbacks and then ties it to the auth service, so
 * later user changes reach it without the caller's help. The tracking configurator resolves the
 * shared push service through its interface, so that must be registered first.
 */
#include "CompositionRoot/PushServiceMakers.hpp"

#include "Core/Locator/Locator.hpp"
#include "Services/AppsFlyerService/AppsFlyerService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/OneSignalService/OneSignalService.hpp"
#include "Services/TrackingDependenciesConfigurator/TrackingDependenciesConfigurator.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/Bundle.hpp"
#include "vendors/VendorKeys.hpp"

namespace zova {

namespace {

// Every sign-in and sign-out reaches the push identity, whoever starts it: a sign-out or an
// anonymous user logs the push service out, a real user (also after an account switch) logs it
// in. The listener holds the service weakly.
void followSignedInUser(const std::shared_ptr<OneSignalService>& service) {
    // A strong capture would let the auth listener keep the service alive; with a weak one, late
    // calls find nothing and return.
    std::weak_ptr<OneSignalService> weak = service;
    cloud::Auth::auth()->addStateDidChangeListener([weak](cloud::Auth&, std::shared_ptr<cloud::User> user) {
        auto strong = weak.lock();
        if (!strong) return;
        // No user and an anonymous user both become the text nil, which must match what identify
        // takes as a sign-out.
        strong->identify(user && !user->isAnonymous() ? user->uid() : std::string("nil"));
    });
}

}  // namespace

std::shared_ptr<OneSignalService> makeOneSignalService() {
    OneSignalService::Dependencies dependencies;
    dependencies.sdk = vendors::OneSignal::shared();
    // Follows the listener's rule for who counts as signed in, but answers with an empty optional.
    dependencies.signedInUserID = []() -> std::optional<std::string> {
        const auto user = cloud::Auth::auth()->currentUser();
        if (!user || user->isAnonymous()) return std::nullopt;
        return user->uid();
    };
    dependencies.storePushID = [](const std::string& pushID) {
        Locator::shared().resolve<UserAccountService>()->update(AccountChangeState::pushID(pushID));
    };
    // The running build's bundle identifier decides between the two configured ids.
    dependencies.appID = OneSignalService::pushAppId(
        foundation::Bundle::main()->bundleIdentifier(),
        {vendors::VendorKeys::pushAppID(), vendors::VendorKeys::secondaryPushAppID()});
    dependencies.log = [](const std::string& line) {
        Locator::shared().resolve<IDebugLogsService>()->log(line);
    };
    auto service = OneSignalService::make(std::move(dependencies));
    followSignedInUser(service);
    return service;
}

std::shared_ptr<TrackingDependenciesConfigurator> makeTrackingDependenciesConfigurator() {
    TrackingDependenciesConfigurator::Dependencies dependencies;
    dependencies.appsFlyerService = Locator::shared().resolve<AppsFlyerService>();
    dependencies.oneSignalService = Locator::shared().resolve<IOneSignalService>();
    // Looked up on use, unlike the two services above, which are resolved now.
    dependencies.metrics = [] { return Locator::shared().resolve<MetricsManager>(); };
    return TrackingDependenciesConfigurator::make(std::move(dependencies));
}

}  // namespace zova
