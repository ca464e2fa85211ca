#pragma once

#include <cstdint>

#include "foundation/OptionSet.hpp"

namespace notifications {

// What an app asks to be allowed to do with its notices. Raw values are the platform's
// (badge, sound and alert together are 7; provisional alone is 64).
enum class UNAuthorizationOption : std::uint32_t {
    badge = 1,
    sound = 2,
    alert = 4,
    carPlay = 8,
    criticalAlert = 16,
    providesAppNotificationSettings = 32,
    provisional = 64,
};
using UNAuthorizationOptions = foundation::OptionSet<UNAuthorizationOption>;

// The person's answer so far. Raw values are the platform's.
enum class UNAuthorizationStatus : int {
    notDetermined = 0,
    denied = 1,
    authorized = 2,
    provisional = 3,
    ephemeral = 4,
};

// How a notice shows while the app is in front (the delegate's answer).
enum class UNNotificationPresentationOption : std::uint32_t {
    badge = 1,
    sound = 2,
    alert = 4,
    list = 8,
    banner = 16,
};
using UNNotificationPresentationOptions = foundation::OptionSet<UNNotificationPresentationOption>;

// What the centre reports of the app's notification settings.
struct UNNotificationSettings {
    UNAuthorizationStatus authorizationStatus = UNAuthorizationStatus::notDetermined;
    friend bool operator==(const UNNotificationSettings&, const UNNotificationSettings&) = default;
};

}  // namespace notifications
