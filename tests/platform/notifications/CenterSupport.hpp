/*
 * Gives the notification tests a recording delegate, a builder for timed requests and a way to
 * read the pending order. The delegate completes its callbacks before it returns, so the centre is
 * never left waiting on it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/RunLoop.hpp"
#include "notifications/UNUserNotificationCenter.hpp"

namespace notifications::testing {

// A delegate that answers will-present with fixed options and keeps the taps it heard of.
class RecordingDelegate final : public UNUserNotificationCenterDelegate {
public:
    // Can be changed between deliveries, since it is read anew for each notification presented.
    UNNotificationPresentationOptions answer{UNNotificationPresentationOption::banner};
    std::vector<std::string> presented;
    std::vector<UNNotificationResponse> taps;

    void willPresent(UNUserNotificationCenter&, const UNNotification& notification,
                     std::function<void(UNNotificationPresentationOptions)> completion) override {
        presented.push_back(notification.request.identifier);
        completion(answer);
    }
    void didReceive(UNUserNotificationCenter&, const UNNotificationResponse& response,
                    std::function<void()> completion) override {
        taps.push_back(response);
        completion();
    }
};

// The title is derived from the identifier before the identifier is moved into the request, so the
// order of these statements matters.
inline UNNotificationRequest inSeconds(std::string identifier, double seconds, bool repeating = false) {
    UNNotificationContent content;
    content.title = "Title of " + identifier;
    content.body = "Body";
    return {std::move(identifier), content, UNTimeIntervalNotificationTrigger{seconds, repeating}};
}

// Keeps the order in which the centre lists its fire dates, so tests can compare sequence as well
// as membership.
inline std::vector<std::string> pendingIdentifiers(UNUserNotificationCenter& center) {
    std::vector<std::string> identifiers;
    for (const auto& [identifier, date] : center.pendingFireDates()) identifiers.push_back(identifier);
    return identifiers;
}

}  // namespace notifications::testing
