#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cloud/AuthCallbacks.hpp"

namespace cloud {

class User;

// Changes to a user's display name and photo, sent together by `commitChanges`.
class UserProfileChangeRequest {
public:
    explicit UserProfileChangeRequest(std::weak_ptr<User> user) : user_(std::move(user)) {}

    std::optional<std::string> displayName;
    std::optional<std::string> photoURL;

    void commitChanges(AuthErrorCallback completion);

private:
    std::weak_ptr<User> user_;
};

}  // namespace cloud
