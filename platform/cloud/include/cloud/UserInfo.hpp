#pragma once

#include <optional>
#include <string>

namespace cloud {

// One provider's view of a user.
struct UserInfo {
    std::string providerID;
    std::string uid;
    std::optional<std::string> email;
    std::optional<std::string> displayName;
    std::optional<std::string> phoneNumber;

    friend bool operator==(const UserInfo&, const UserInfo&) = default;
};

}  // namespace cloud
