#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/CompletionHandler.hpp"
#include "foundation/Date.hpp"
#include "foundation/Error.hpp"

namespace vendors {

enum class LoginTracking { enabled, limited };

// What a Facebook login asks for. Made through `make`, which fails (nothing) for an empty or
// blank nonce, as the SDK's failable initialiser does.
struct LoginConfiguration {
    std::vector<std::string> permissions;
    LoginTracking tracking = LoginTracking::enabled;
    std::string nonce;

    static std::optional<LoginConfiguration> make(std::vector<std::string> permissions,
                                                  LoginTracking tracking, std::string nonce);
};

// The tokens of a login (secrets: never logged). With tracking enabled the login gives an
// access token; with limited tracking an authentication token whose "nonce" claim is the
// configuration's nonce.
struct AccessToken {
    std::string tokenString;
    std::string userID;
    foundation::Date expirationDate;
};

struct AuthenticationToken {
    std::string tokenString;
    std::string nonce;
};

struct LoginResult {
    enum class Kind { success, cancelled, failed };
    Kind kind = Kind::failed;
    std::optional<AccessToken> token;
    std::optional<AuthenticationToken> authenticationToken;
    std::set<std::string> grantedPermissions;
    std::optional<foundation::Error> error;
};

// Facebook Login, answered by the development provider (`DevelopmentSignIn`,
// "facebook.com"); the completion runs on the main queue.
class LoginManager {
public:
    static constexpr const char* kErrorDomain = "com.facebook.sdk.login";

    void logIn(const LoginConfiguration& configuration,
               foundation::CompletionHandler<void(LoginResult)> completion);
    void logOut();
};

}  // namespace vendors
