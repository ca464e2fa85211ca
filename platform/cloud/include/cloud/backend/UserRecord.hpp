#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cloud/backend/ProviderRecord.hpp"
#include "foundation/Date.hpp"

namespace cloud::backend {

// A user as the authentication server keeps it (never with its password hash).
struct UserRecord {
    std::string uid;
    std::optional<std::string> email;
    bool emailVerified = false;
    std::optional<std::string> displayName;
    std::optional<std::string> photoURL;
    std::optional<std::string> phoneNumber;
    bool isAnonymous = false;
    foundation::Date creationDate;
    std::optional<foundation::Date> lastSignInDate;
    std::vector<ProviderRecord> providers;

    friend bool operator==(const UserRecord&, const UserRecord&) = default;
};

}  // namespace cloud::backend
