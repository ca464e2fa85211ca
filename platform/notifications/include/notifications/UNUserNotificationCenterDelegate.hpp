#pragma once

#include <functional>

#include "notifications/UNAuthorizationOptions.hpp"
#include "notifications/UNNotificationRequest.hpp"

namespace notifications {

class UNUserNotificationCenter;

// The app's side of the centre: how a notice shows while the app is in front, and what a tap
// on one does. Both are called on the main thread; each completion must be called once.
class UNUserNotificationCenterDelegate {
public:
    virtual ~UNUserNotificationCenterDelegate() = default;

    virtual void willPresent(UNUserNotificationCenter& center, const UNNotification& notification,
                             std::function<void(UNNotificationPresentationOptions)> completion) = 0;
    virtual void didReceive(UNUserNotificationCenter& center, const UNNotificationResponse& response,
                            std::function<void()> completion) = 0;
};

}  // namespace notifications
