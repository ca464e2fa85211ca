#pragma once

#include <optional>
#include <string>

namespace cloud::backend {

// One sign-in method linked to a user: "password", "phone", "google.com", "facebook.com",
// "apple.com" …, with the provider's own id of the user and what it told about them.
struct ProviderRecord {
    std::string providerID;
    std::string uid;
    std::optional<std::string> email;
    std::optional<std::string> displayName;
    std::optional<std::string> phoneNumber;

    friend bool operator==(const ProviderRecord&, const ProviderRecord&) = default;
};

}  // namespace cloud::backend
