#pragma once

#include <memory>
#include <optional>

#include "cloud/AdditionalUserInfo.hpp"
#include "cloud/AuthCredential.hpp"

namespace cloud {

class User;

// The answer of a sign-in, link or re-authentication.
struct AuthDataResult {
    std::shared_ptr<User> user;
    std::optional<AdditionalUserInfo> additionalUserInfo;
    std::optional<AuthCredential> credential;
};

}  // namespace cloud
