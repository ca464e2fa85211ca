#pragma once

#include <chrono>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/AppsFlyerService/IAppsFlyerService.hpp"
#include "Services/AuthServiceContract/IAuthService.hpp"
#include "Services/AuthServiceContract/IAuthServiceDelegate.hpp"
#include "Services/TrackingDependenciesConfigurator/IAppLinksService.hpp"
#include "Services/TrackingDependenciesConfigurator/IOneSignalService.hpp"
#include "cloud/AuthDataResult.hpp"
#include "foundation/Clock.hpp"
#include "tracking/ATTrackingManager.hpp"

namespace ui {
class UIApplication;
}

namespace zova {

class MetricsManager;

// Starts the outside tracking services in order at launch: the push service, the attribution
// service (configured once per launch, waiting for the tracking answer on a first launch
// before onboarding) and, once the tracking question is settled, the ad network's advertiser
// tracking — which is switched on only when the person allowed tracking.
class TrackingDependenciesConfigurator
    : public IAuthServiceDelegate,
      public std::enable_shared_from_this<TrackingDependenciesConfigurator> {
public:
    using AuthResult = std::expected<cloud::AuthDataResult, foundation::Error>;
    struct Dependencies {
        std::shared_ptr<IAppLinksService> appLinksService;
        std::shared_ptr<IAppsFlyerService> appsFlyerService;
        std::shared_ptr<IOneSignalService> oneSignalService;
        // The app's metrics manager; none when absent.
        std::function<std::shared_ptr<MetricsManager>()> metrics;
        // Default: the application's authentication service.
        std::function<std::shared_ptr<IAuthService>()> authService;
        // Default: the stored tracking answer.
        std::function<tracking::ATTrackingManager::AuthorizationStatus()> trackingStatus;
        // Default: the cloud authentication's current user id, "nil" when nobody is signed in.
        std::function<std::string()> currentUserID;
        // Default: an anonymous sign-in with the cloud authentication.
        std::function<void(std::function<void(AuthResult)>)> signInAnonymously;
        foundation::Duration anonymousRetryDelay = std::chrono::seconds(1);
    };

    // Makes it and installs it as the authentication service's delegate.
    static std::shared_ptr<TrackingDependenciesConfigurator> make(Dependencies dependencies);
    explicit TrackingDependenciesConfigurator(Dependencies dependencies);

    void configure(std::shared_ptr<ui::UIApplication> application,
                   std::map<std::string, std::string> launchOptions, bool onboardingDone);
    void trackingAnswered();

    void didSignIn(const cloud::AuthDataResult& result) override;
    bool didFailSignIn(const foundation::Error& error) override;

    bool appsflyerWaitForATT() const { return appsflyerWaitForATT_; }
    bool appsflyerInitialized() const { return appsflyerInitialized_; }
    bool anonymousInitializationTriedSeveralTimes() const {
        return anonymousInitializationTriedSeveralTimes_;
    }

private:
    void configureAttributionOnce();
    void enableAdvertiserTracking();

    Dependencies dependencies_;
    bool appsflyerWaitForATT_ = false;
    bool appsflyerInitialized_ = false;
    bool anonymousInitializationTriedSeveralTimes_ = false;
    std::shared_ptr<ui::UIApplication> application_;
    std::map<std::string, std::string> launchOptions_;
};

template <>
struct LocatorEntry<TrackingDependenciesConfigurator> {
    static constexpr std::string_view name = "TrackingDependenciesConfigurator";
};

}  // namespace zova
