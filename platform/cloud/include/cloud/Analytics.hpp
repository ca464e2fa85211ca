#pragma once

#include <optional>
#include <string>

namespace cloud {

// The back end's own analytics, of which the app uses only the user id: kept in the standard
// user defaults ("CloudAnalyticsUserID"), so it holds across launches until changed or cleared.
struct Analytics {
    static constexpr const char* kUserIDKey = "CloudAnalyticsUserID";
    static void setUserID(const std::optional<std::string>& userID);
    static std::optional<std::string> userID();
};

}  // namespace cloud
