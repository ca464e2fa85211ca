#pragma once

#include <optional>
#include <string>

#include "notifications/UNNotificationContent.hpp"
#include "notifications/UNNotificationTrigger.hpp"

namespace notifications {

// One notice to deliver: its identifier (a later request with the same identifier replaces it),
// what it says, and when it fires (no trigger: at once).
struct UNNotificationRequest {
    std::string identifier;
    UNNotificationContent content;
    std::optional<UNNotificationTrigger> trigger;

    friend bool operator==(const UNNotificationRequest&, const UNNotificationRequest&) = default;
};

// A delivered notice: its request and when it was delivered.
struct UNNotification {
    UNNotificationRequest request;
    foundation::Date date;
    friend bool operator==(const UNNotification&, const UNNotification&) = default;
};

// What the person did with a delivered notice.
struct UNNotificationResponse {
    static constexpr const char* defaultActionIdentifier = "UNNotificationDefaultActionIdentifier";
    static constexpr const char* dismissActionIdentifier = "UNNotificationDismissActionIdentifier";

    UNNotification notification;
    std::string actionIdentifier = defaultActionIdentifier;
    friend bool operator==(const UNNotificationResponse&, const UNNotificationResponse&) = default;
};

}  // namespace notifications
