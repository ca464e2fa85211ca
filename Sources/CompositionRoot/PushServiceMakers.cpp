#include "CompositionRoot/PushServiceMakers.hpp"

#include "Core/Constants/AppConstants.hpp"
#include "Core/Locator/Locator.hpp"
#include "Services/AppsFlyerService/AppsFlyerService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/OneSignalService/OneSignalService.hpp"
#include "Services/TrackingDependenciesConfigurator/TrackingDependenciesConfigurator.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/Bundle.hpp"

namespace zova {

std::shared_ptr<OneSignalService> makeOneSignalService() {
    OneSignalService::Dependencies dependencies;
    dependencies.sdk = vendors::OneSignal::shared();
    dependencies.signedInUserID = []() -> std::optional<std::string> {
        const auto user = cloud::Auth::auth()->currentUser();
        if (!user || user->isAnonymous()) return std::nullopt;
        return user->uid();
    };
    dependencies.storePushID = [](const std::string& pushID) {
        Locator::shared().resolve<UserAccountService>()->update(AccountChangeState::pushID(pushID));
    };
    dependencies.appID =
        OneSignalService::pushAppId(foundation::Bundle::main()->bundleIdentifier(),
                                    {AppConstants::pushAppID(), AppConstants::secondaryPushAppID()});
    dependencies.log = [](const std::string& line) {
        Locator::shared().resolve<IDebugLogsService>()->log(line);
    };
    return OneSignalService::make(std::move(dependencies));
}

std::shared_ptr<TrackingDependenciesConfigurator> makeTrackingDependenciesConfigurator() {
    TrackingDependenciesConfigurator::Dependencies dependencies;
    dependencies.appsFlyerService = Locator::shared().resolve<AppsFlyerService>();
    dependencies.oneSignalService = Locator::shared().resolve<IOneSignalService>();
    return TrackingDependenciesConfigurator::make(std::move(dependencies));
}

}  // namespace zova
