#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "foundation/PersonNameComponents.hpp"

namespace vendors {

enum class ASAuthorizationScope { fullName, email };

// A Sign in with Apple request: the scopes asked for and the nonce (the SHA-256 of the raw
// nonce the credential will carry).
struct ASAuthorizationAppleIDRequest {
    std::vector<ASAuthorizationScope> requestedScopes;
    std::optional<std::string> nonce;
};

struct ASAuthorizationAppleIDProvider {
    ASAuthorizationAppleIDRequest createRequest() const { return {}; }
};

// The answer: the user's stable id, the identity token (a secret), and the name and e-mail
// when those scopes were asked for.
struct ASAuthorizationAppleIDCredential {
    std::string user;
    std::optional<foundation::Data> identityToken;
    std::optional<foundation::Data> authorizationCode;
    std::optional<foundation::PersonNameComponents> fullName;
    std::optional<std::string> email;
};

struct ASAuthorization {
    ASAuthorizationAppleIDCredential credential;
};

}  // namespace vendors
