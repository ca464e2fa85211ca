#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Services/AuthServiceContract/IAuthService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/DeepLinkParser/IDeepLinkParser.hpp"
#include "Services/UserAccount/UserAccount.hpp"

namespace zova {

// What the parameters of a resolved link ask for. Only two actions exist; every other value
// of "deep_link_value" is ignored, so a link reaches nothing the app does not know:
//   "customToken": sign in with the token in "deep_link_sub1" (recorded as a resolved token
//     source first). A token is taken only from the attribution service's resolution and the
//     link tracker, and only while nobody or an anonymous user is signed in, so neither a push
//     payload nor a link can replace a signed-in account.
//   "googleAds": the ad campaign ("deep_link_sub1" URL, "deep_link_sub2" campaign id,
//     "deep_link_sub3" ad-group id) is stored with the user's account once the app has started.
// Nothing is logged: the parameters may carry a sign-in token.
class DeepLinkParser : public IDeepLinkParser {
public:
    struct Dependencies {
        // Default: the application's authentication service.
        std::function<std::shared_ptr<IAuthService>()> authService;
        // Default: nobody or an anonymous user is signed in with the cloud authentication.
        std::function<bool()> mayUseCustomToken;
        // Runs the closure once the app's coordinator has started (at once when it has).
        // Absent: campaign links are dropped.
        std::function<void(std::function<void()>)> whenAppStarted;
        // Saves the campaign as the current account's pending change.
        std::function<void(const GoogleAdsAttribution&)> saveGoogleAdsAttribution;
        // Where it notes an ignored sign-in token; absent: nowhere.
        std::shared_ptr<IDebugLogsService> debugLogs;
    };

    static constexpr std::string_view customTokenAction = "customToken";
    static constexpr std::string_view googleAdsAction = "googleAds";

    DeepLinkParser();
    explicit DeepLinkParser(Dependencies dependencies);

    void handle(const std::map<std::string, std::string>& parameters, MetricsDeeplinkHost source,
                const std::shared_ptr<LinkTrackerStatisticsSubject>& statistics) override;

    // The cloud authentication's answer to "may a custom token sign in now".
    static bool currentUserMayBeReplacedByCustomToken();
    // Whether links from `source` may carry a sign-in token.
    static bool mayCarryCustomToken(MetricsDeeplinkHost source);

private:
    Dependencies dependencies_;

    void log(const std::string& line) const;
    void signIn(const std::string& token, MetricsDeeplinkHost source);
    void storeGoogleAds(const std::map<std::string, std::string>& parameters);
};

}  // namespace zova
