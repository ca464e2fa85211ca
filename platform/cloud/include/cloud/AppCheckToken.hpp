#pragma once

#include <string>

#include "foundation/Date.hpp"

namespace cloud {

// Proof that requests come from this app, for the app's own hosts. A secret: never logged.
struct AppCheckToken {
    std::string token;
    foundation::Date expirationDate;

    friend bool operator==(const AppCheckToken&, const AppCheckToken&) = default;
};

}  // namespace cloud
