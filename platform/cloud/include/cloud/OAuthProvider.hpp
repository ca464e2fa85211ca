#pragma once

#include <optional>
#include <string>

#include "cloud/AuthCredential.hpp"

namespace cloud {

// Credentials of any OAuth identity provider by its id ("apple.com", "facebook.com" with a
// limited-login ID token and raw nonce …).
struct OAuthProvider {
    static AuthCredential credential(std::string providerID, std::string idToken,
                                     std::optional<std::string> rawNonce,
                                     std::optional<std::string> accessToken = std::nullopt);
};

}  // namespace cloud
