/*
 * Reads the action from a link's parameters and either starts a token sign-in or hands campaign
 * data on for saving. The token path first reports its outcome to the statistics and then passes
 * two checks, on the link's source and on the current user. The campaign path waits for the app's
 * start. Both reach the rest of the app through the injected dependencies.
 */
#include "Services/DeepLinkParser/DeepLinkParser.hpp"

#include <optional>

#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/Date.hpp"

namespace zova {
namespace {

// Keeps a missing key (nullopt) apart from a key with an empty value.
std::optional<std::string> value(const std::map<std::string, std::string>& parameters, const char* key) {
    const auto found = parameters.find(key);
    if (found == parameters.end()) return std::nullopt;
    return found->second;
}

}  // namespace

bool DeepLinkParser::currentUserMayBeReplacedByCustomToken() {
    auto user = cloud::Auth::auth()->currentUser();
    return !user || user->isAnonymous();
}

bool DeepLinkParser::mayCarryCustomToken(MetricsDeeplinkHost source) {
    return source == MetricsDeeplinkHost::appsFlyer || source == MetricsDeeplinkHost::linkTracker;
}

DeepLinkParser::DeepLinkParser() : DeepLinkParser(Dependencies{}) {}

// Only these two functions get defaults; the other dependencies may stay empty and are tested
// before use.
DeepLinkParser::DeepLinkParser(Dependencies dependencies) : dependencies_(std::move(dependencies)) {
    if (!dependencies_.authService) dependencies_.authService = [] { return appAuthService(); };
    if (!dependencies_.mayUseCustomToken)
        dependencies_.mayUseCustomToken = currentUserMayBeReplacedByCustomToken;
}

void DeepLinkParser::handle(const std::map<std::string, std::string>& parameters, MetricsDeeplinkHost source,
                            const std::shared_ptr<LinkTrackerStatisticsSubject>& statistics) {
    const auto action = value(parameters, "deep_link_value");
    const auto token = value(parameters, "deep_link_sub1");
    // A missing or empty token falls through to the second report, so such a link counts as
    // carrying no token.
    if (action == customTokenAction && token && !token->empty()) {
        // Sent before the checks in `signIn`, so the statistics say true even when the token is
        // then ignored.
        if (statistics) statistics->send(LinkTrackerStatistics{true, foundation::Date::now()});
        signIn(*token, source);
        return;
    }
    if (statistics) statistics->send(LinkTrackerStatistics{false, std::nullopt});
    if (action == googleAdsAction) storeGoogleAds(parameters);
}

void DeepLinkParser::log(const std::string& line) const {
    if (dependencies_.debugLogs) dependencies_.debugLogs->log(line);
}

void DeepLinkParser::signIn(const std::string& token, MetricsDeeplinkHost source) {
    // The source is tested first, so a link from elsewhere is refused whoever is signed in. Both
    // log lines leave the token out.
    if (!mayCarryCustomToken(source)) {
        log("Deep link: a sign-in token from " + std::string(rawValue(source)) + " was ignored");
        return;
    }
    if (!dependencies_.mayUseCustomToken()) {
        log("Deep link: a sign-in token was ignored because an account is signed in");
        return;
    }
    if (auto auth = dependencies_.authService()) auth->signIn(token, source);
}

void DeepLinkParser::storeGoogleAds(const std::map<std::string, std::string>& parameters) {
    if (!dependencies_.whenAppStarted || !dependencies_.saveGoogleAdsAttribution) return;
    // Missing parameters stay nullopt: a link with only "deep_link_sub2" set to "42" gives
    // nullopt, "42", nullopt.
    GoogleAdsAttribution attribution{value(parameters, "deep_link_sub1"), value(parameters, "deep_link_sub2"),
                                     value(parameters, "deep_link_sub3")};
    // The closure owns copies of the save function and the campaign, as it may run after this
    // parser and the parameters are gone.
    dependencies_.whenAppStarted([save = dependencies_.saveGoogleAdsAttribution,
                                  attribution = std::move(attribution)] { save(attribution); });
}

}  // namespace zova
