#pragma once

#include <string>

#include "foundation/Date.hpp"

namespace cloud {

// An installation's auth token: a secret that proves this installation to the back end.
// Never logged, printed or put in a report.
struct InstallationsAuthTokenResult {
    std::string authToken;
    foundation::Date expirationDate;

    friend bool operator==(const InstallationsAuthTokenResult&,
                           const InstallationsAuthTokenResult&) = default;
};

}  // namespace cloud
