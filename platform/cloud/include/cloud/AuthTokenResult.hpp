#pragma once

#include <string>

#include "foundation/Date.hpp"

namespace cloud {

// An ID token with what it says. The token is a secret: never logged.
struct AuthTokenResult {
    std::string token;
    foundation::Date expirationDate;
    foundation::Date authDate;
    foundation::Date issuedAtDate;
    std::string signInProvider;
};

}  // namespace cloud
