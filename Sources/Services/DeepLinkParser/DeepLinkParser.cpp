#include "Services/DeepLinkParser/DeepLinkParser.hpp"

#include "Core/Locator/Locator.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/User.hpp"
#include "foundation/Date.hpp"

namespace zova {

bool DeepLinkParser::currentUserMayBeReplacedByCustomToken() {
    auto user = cloud::Auth::auth()->currentUser();
    return !user || user->isAnonymous();
}

DeepLinkParser::DeepLinkParser() : DeepLinkParser(Dependencies{}) {}

DeepLinkParser::DeepLinkParser(Dependencies dependencies) : dependencies_(std::move(dependencies)) {
    if (!dependencies_.authService) dependencies_.authService = [] { return appAuthService(); };
    if (!dependencies_.mayUseCustomToken)
        dependencies_.mayUseCustomToken = currentUserMayBeReplacedByCustomToken;
}

void DeepLinkParser::handle(const std::map<std::string, std::string>& parameters, MetricsDeeplinkHost source,
                            const std::shared_ptr<LinkTrackerStatisticsSubject>& statistics) {
    const auto value = parameters.find("deep_link_value");
    const auto token = parameters.find("deep_link_sub1");
    const bool customToken = value != parameters.end() && value->second == "customToken" &&
                             token != parameters.end() && !token->second.empty();
    if (!customToken) {
        if (statistics) statistics->send(LinkTrackerStatistics{false, std::nullopt});
        return;
    }
    if (statistics) statistics->send(LinkTrackerStatistics{true, foundation::Date::now()});
    if (!dependencies_.mayUseCustomToken()) {
        if (auto logs = Locator::shared().resolve<IDebugLogsService>()) {
            logs->log("Deep link: a sign-in token was ignored because an account is signed in");
        }
        return;
    }
    if (auto auth = dependencies_.authService()) auth->signIn(token->second, source);
}

}  // namespace zova
