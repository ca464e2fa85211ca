/*
 * Carries two optional dates, a snapshot that `User::metadata()` builds from its record.
 */
#pragma once

#include <optional>

#include "foundation/Date.hpp"

namespace cloud {

struct UserMetadata {
    std::optional<foundation::Date> creationDate;
    std::optional<foundation::Date> lastSignInDate;

    // Two absent dates compare equal.
    friend bool operator==(const UserMetadata&, const UserMetadata&) = default;
};

}  // namespace cloud
