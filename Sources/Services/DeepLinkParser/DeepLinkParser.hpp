#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Services/AuthServiceContract/IAuthService.hpp"
#include "Services/DeepLinkParser/IDeepLinkParser.hpp"

namespace zova {

// The deep-link parameters' reactions that attribution links use: "deep_link_value" =
// "customToken" with the token in "deep_link_sub1" signs in with that token (recorded as a
// resolved token source first); any other link records the source as not resolved. A token is
// handed to the authentication service only while nobody or an anonymous user is signed in,
// so a link can never replace a signed-in account.
class DeepLinkParser : public IDeepLinkParser {
public:
    struct Dependencies {
        // Default: the application's authentication service.
        std::function<std::shared_ptr<IAuthService>()> authService;
        // Default: nobody or an anonymous user is signed in with the cloud authentication.
        std::function<bool()> mayUseCustomToken;
    };

    DeepLinkParser();
    explicit DeepLinkParser(Dependencies dependencies);

    void handle(const std::map<std::string, std::string>& parameters, MetricsDeeplinkHost source,
                const std::shared_ptr<LinkTrackerStatisticsSubject>& statistics) override;

    // The cloud authentication's answer to "may a custom token sign in now".
    static bool currentUserMayBeReplacedByCustomToken();

private:
    Dependencies dependencies_;
};

}  // namespace zova
