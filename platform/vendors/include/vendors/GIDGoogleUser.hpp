#pragma once

#include <optional>
#include <string>

#include "foundation/Date.hpp"

namespace vendors {

struct GIDToken {
    std::string tokenString;
    foundation::Date expirationDate;
};

struct GIDProfileData {
    std::string email;
    std::string name;
};

// A signed-in Google user: its id, its tokens (secrets, never logged) and profile.
struct GIDGoogleUser {
    std::string userID;
    std::optional<GIDToken> idToken;
    GIDToken accessToken;
    std::optional<GIDProfileData> profile;
};

struct GIDSignInResult {
    GIDGoogleUser user;
};

struct GIDConfiguration {
    std::string clientID;
};

}  // namespace vendors
