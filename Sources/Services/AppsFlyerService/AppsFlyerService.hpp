#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/AppsFlyerService/IAppsFlyerService.hpp"
#include "Services/AuthServiceContract/IUserAccountService.hpp"
#include "Services/DeepLinkParser/IDeepLinkParser.hpp"
#include "Services/MetricsManager/LinkTrackerStatisticsSubject.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/URL.hpp"
#include "vendors/AppsFlyerLib.hpp"

namespace zova {

// The attribution SDK's wrapper: its configuration, the URLs and push payloads the app
// forwards, and the deep-link results, which go to the deep-link parser together with this
// service's outcome as a sign-in-token source (read by the link tracker).
class AppsFlyerService : public IAppsFlyerService,
                         public vendors::DeepLinkDelegate,
                         public vendors::AppsFlyerLibDelegate,
                         public std::enable_shared_from_this<AppsFlyerService> {
public:
    // The store's application ids, chosen by the main bundle's identifier; both are settings.
    static constexpr std::string_view kAppleAppIDKey = "AttributionAppleAppID";
    static constexpr std::string_view kLegacyAppleAppIDKey = "AttributionAppleAppIDLegacy";
    static constexpr std::string_view kLegacyBundleIdentifier = "app.zovahome";

    // All required; the app's are filled by the composition root.
    struct Dependencies {
        // The SDK's shared object.
        std::shared_ptr<vendors::AppsFlyerLib> sdk;
        // A new deep-link parser.
        std::function<std::shared_ptr<IDeepLinkParser>()> makeParser;
        // The account service; none yet: the sync is left for later through
        // "shouldSyncUserTimestamp".
        std::function<std::shared_ptr<IUserAccountService>()> accountService;
        // Someone is signed in with the cloud authentication.
        std::function<bool()> isUserSignedIn;
        // The main bundle's identifier.
        std::function<std::optional<std::string>()> bundleIdentifier;
        // The store receipt is the sandbox one.
        std::function<bool()> isSandbox;
    };

    static std::shared_ptr<AppsFlyerService> make(Dependencies dependencies);
    explicit AppsFlyerService(Dependencies dependencies);

    void configure(bool waitForATT) override;
    bool handleOpen(const foundation::URL& url, const std::map<std::string, std::string>& options = {});
    void handlePushNotification(const foundation::JSONObject& payload);

    // Made on first use.
    std::shared_ptr<IDeepLinkParser> deepLinkParser();
    const std::shared_ptr<vendors::AppsFlyerLib>& appsFlyerShared() const { return dependencies_.sdk; }
    const std::shared_ptr<LinkTrackerStatisticsSubject>& resolvingStatistics() const {
        return resolvingStatistics_;
    }

    // The store's application id for a bundle identifier (any other or none: the app's own).
    static std::string appleAppID(const std::optional<std::string>& bundleIdentifier);

    void didResolveDeepLink(const vendors::DeepLinkResult& result) override;
    void onConversionDataSuccess(const std::map<std::string, std::string>&) override {}
    void onConversionDataFail(const foundation::Error&) override {}

private:
    Dependencies dependencies_;
    std::shared_ptr<IDeepLinkParser> deepLinkParser_;
    std::shared_ptr<LinkTrackerStatisticsSubject> resolvingStatistics_;
};

template <>
struct LocatorEntry<AppsFlyerService> {
    static constexpr std::string_view name = "AppsFlyerService";
};

}  // namespace zova
