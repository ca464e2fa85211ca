#pragma once

#include <cstdint>
#include <string>

#include "foundation/Date.hpp"
#include "foundation/JSONValue.hpp"

namespace vendors {

// One message a vendor SDK would have sent.
struct OutboxRow {
    std::int64_t id = 0;
    std::string vendor;  // "analytics", "attribution", "push", "facebook", "google", "apple", "strings"
    std::string kind;    // what the call was: "track", "engage", "start", "openURL" …
    foundation::JSONObject payload;
    foundation::Date created;
    bool sent = false;  // false while it waits for a flush

    friend bool operator==(const OutboxRow&, const OutboxRow&) = default;
};

}  // namespace vendors
