#pragma once

#include <map>
#include <string>

namespace cloud {

// What a sign-in learned besides the user: whether the account was just made, and the
// identity provider's profile ("name", "email").
struct AdditionalUserInfo {
    std::string providerID;
    bool isNewUser = false;
    std::map<std::string, std::string> profile;

    friend bool operator==(const AdditionalUserInfo&, const AdditionalUserInfo&) = default;
};

}  // namespace cloud
