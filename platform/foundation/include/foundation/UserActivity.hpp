#pragma once

#include <optional>
#include <string>

#include "foundation/URL.hpp"

namespace foundation {

// Something the user was doing that the app is asked to continue: here, a web page of one of
// the app's own link hosts that the desktop opened with the app.
struct UserActivity {
    static constexpr const char* activityTypeBrowsingWeb = "NSUserActivityTypeBrowsingWeb";

    std::string activityType = activityTypeBrowsingWeb;
    std::optional<URL> webpageURL;

    friend bool operator==(const UserActivity&, const UserActivity&) = default;
};

}  // namespace foundation
