/*
 * Runs a Facebook login by asking DevelopmentSignIn for an answer and turning it into a
 * LoginResult. A cancelled or failed answer ends there; otherwise an identity token is made and
 * wrapped according to the tracking mode, and the login is recorded in the outbox.
 */
#include "vendors/FacebookLogin.hpp"

#include <algorithm>
#include <cctype>

#include "foundation/DispatchQueue.hpp"
#include "vendors/DevelopmentSignIn.hpp"
#include "vendors/VendorOutbox.hpp"

namespace vendors {

std::optional<LoginConfiguration> LoginConfiguration::make(std::vector<std::string> permissions,
                                                           LoginTracking tracking, std::string nonce) {
    // all_of is true for an empty range, so an empty nonce is refused just like one made of
    // spaces. Taking unsigned char keeps isspace defined for bytes above 127.
    if (std::ranges::all_of(nonce, [](unsigned char c) { return std::isspace(c) != 0; })) return std::nullopt;
    return LoginConfiguration{std::move(permissions), tracking, std::move(nonce)};
}

void LoginManager::logIn(const LoginConfiguration& configuration,
                         foundation::CompletionHandler<void(LoginResult)> completion) {
    DevelopmentSignIn::ask("facebook.com", [configuration, completion = std::move(completion)](
                                               DevelopmentSignIn::Answer answer) mutable {
        LoginResult result;
        if (answer.kind == DevelopmentSignIn::Answer::Kind::cancelled) {
            result.kind = LoginResult::Kind::cancelled;
        } else if (answer.kind == DevelopmentSignIn::Answer::Kind::failed) {
            result.error = foundation::Error{kErrorDomain, 1, answer.failure, {}};
        } else {
            const bool limited = configuration.tracking == LoginTracking::limited;
            auto token = DevelopmentSignIn::identityToken(
                "facebook.com", answer.identity,
                limited ? std::optional<std::string>(configuration.nonce) : std::nullopt);
            if (!token) {
                result.error = foundation::Error{kErrorDomain, 1, token.error().localizedDescription, {}};
            } else {
                result.kind = LoginResult::Kind::success;
                // Each requested permission counts as granted; there is no partial grant.
                result.grantedPermissions.insert(configuration.permissions.begin(),
                                                 configuration.permissions.end());
                // Limited tracking yields an authentication token that carries the nonce, and no
                // access token. Other logins yield an access token with the subject as user id,
                // and their token is made without a nonce.
                if (limited) {
                    result.authenticationToken = AuthenticationToken{*token, configuration.nonce};
                } else {
                    result.token =
                        AccessToken{*token, answer.identity.subject, foundation::Date::now() + 3600};
                }
                (void)VendorOutbox::shared()->record(
                    "facebook", "login",
                    foundation::JSONObject{{"userID", answer.identity.subject}, {"limited", limited}});
            }
        }
        // All three outcomes meet here, so the completion is queued on the main queue and never
        // called directly from the answer callback.
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), result = std::move(result)]() mutable {
                completion(std::move(result));
            });
    });
}

void LoginManager::logOut() {}

}  // namespace vendors
