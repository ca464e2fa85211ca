#include "Services/AppsFlyerService/AppsFlyerService.hpp"

#include "foundation/Date.hpp"
#include "foundation/UserDefaults.hpp"
#include "vendors/VendorKeys.hpp"
#include "vendors/VendorSettings.hpp"

namespace zova {

namespace {

// The store ids of the two app records are settings with no built-in value: a build published
// under a store record sets them.
constexpr std::string_view kDefaultAppleAppID = "";
constexpr std::string_view kDefaultLegacyAppleAppID = "";
constexpr double kTrackingAnswerWait = 120;

}  // namespace

std::shared_ptr<AppsFlyerService> AppsFlyerService::make(Dependencies dependencies) {
    return std::make_shared<AppsFlyerService>(std::move(dependencies));
}

AppsFlyerService::AppsFlyerService(Dependencies dependencies)
    : dependencies_(std::move(dependencies)),
      resolvingStatistics_(std::make_shared<LinkTrackerStatisticsSubject>(std::nullopt)) {}

std::string AppsFlyerService::appleAppID(const std::optional<std::string>& bundleIdentifier) {
    if (bundleIdentifier == kLegacyBundleIdentifier)
        return vendors::setting(kLegacyAppleAppIDKey, kDefaultLegacyAppleAppID);
    return vendors::setting(kAppleAppIDKey, kDefaultAppleAppID);
}

std::shared_ptr<IDeepLinkParser> AppsFlyerService::deepLinkParser() {
    if (!deepLinkParser_) deepLinkParser_ = dependencies_.makeParser();
    return deepLinkParser_;
}

void AppsFlyerService::configure(bool waitForATT) {
    auto& sdk = *dependencies_.sdk;
    const bool sandbox = dependencies_.isSandbox();
    sdk.isDebug = sandbox;
    sdk.appsFlyerDevKey = vendors::VendorKeys::attributionDevKey();
    sdk.appleAppID = appleAppID(dependencies_.bundleIdentifier());
    sdk.setDelegate(weak_from_this());
    sdk.setDeepLinkDelegate(weak_from_this());
    sdk.useUninstallSandbox = sandbox;
    if (waitForATT) sdk.waitForATTUserAuthorization(kTrackingAnswerWait);
}

bool AppsFlyerService::handleOpen(const foundation::URL& url,
                                  const std::map<std::string, std::string>& options) {
    return dependencies_.sdk->handleOpen(url, options);
}

void AppsFlyerService::handlePushNotification(const foundation::JSONObject& payload) {
    dependencies_.sdk->handlePushNotification(payload);
}

void AppsFlyerService::didResolveDeepLink(const vendors::DeepLinkResult& result) {
    if (result.status != vendors::DeepLinkResult::Status::found || !result.deepLink) {
        resolvingStatistics_->send(LinkTrackerStatistics{false, std::nullopt});
        return;
    }
    // A link that came in may change the account: its timestamp is synchronised now, or later
    // when nobody is signed in yet.
    auto account = dependencies_.accountService();
    if (dependencies_.isUserSignedIn() && account) {
        account->syncUserTimestampNow();
    } else {
        foundation::UserDefaults::standard()->set("shouldSyncUserTimestamp",
                                                  foundation::PropertyList(foundation::Date::now()));
    }
    deepLinkParser()->handle(result.deepLink->clickEvent, MetricsDeeplinkHost::appsFlyer,
                             resolvingStatistics_);
}

}  // namespace zova
