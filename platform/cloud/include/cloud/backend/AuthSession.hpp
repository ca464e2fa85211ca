#pragma once

#include <map>
#include <optional>
#include <string>

#include "cloud/backend/UserRecord.hpp"
#include "foundation/Date.hpp"

namespace cloud::backend {

// What a successful sign-in (or a refresh) gives the client: a short-lived signed ID token, a
// long-lived refresh token (the server keeps only its hash) and the user.
struct AuthSession {
    std::string idToken;
    std::string refreshToken;
    foundation::Date expirationDate;
    foundation::Date authDate;
    std::string signInProvider;
    UserRecord user;
    bool isNewUser = false;
    // What the identity provider said of the user ("name", "email"), for OAuth sign-ins.
    std::map<std::string, std::string> profile;
};

}  // namespace cloud::backend
