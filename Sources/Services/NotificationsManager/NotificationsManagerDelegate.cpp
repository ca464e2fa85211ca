// The notification centre's side of the reminder service: permission, presentation in front, taps.
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "foundation/DispatchQueue.hpp"
#include "notifications/UNUserNotificationCenter.hpp"

namespace zova {

using notifications::UNAuthorizationOption;
using notifications::UNAuthorizationStatus;

// Answers straight from the current status where that settles the matter, and asks the system only
// when permission is undetermined, or is provisional and the options go beyond that.
void NotificationsManager::requestAuthorization(notifications::UNAuthorizationOptions options,
                                                AuthorizationCompletion completion) {
    auto& center = localNotificationsManager().center();
    // Copied into each branch that may answer. It posts to the main queue even when already there,
    // so the completion never runs inside the centre's own callback.
    auto answer = [completion](bool granted, UNAuthorizationStatus before) {
        foundation::DispatchQueue::main()->async([completion, granted, before] {
            if (completion) completion(granted, before);
        });
    };
    std::weak_ptr<NotificationsManager> weak = weak_from_this();
    center.getNotificationSettings([weak, options, answer](notifications::UNNotificationSettings settings) {
        const auto status = settings.authorizationStatus;
        // An exact comparison: provisional together with another option does not count, so a
        // provisional status then goes on to a real request instead of an immediate yes.
        const bool provisionalOnly =
            options == notifications::UNAuthorizationOptions(UNAuthorizationOption::provisional);
        if (status == UNAuthorizationStatus::denied) return answer(false, status);
        if (status == UNAuthorizationStatus::authorized) return answer(true, status);
        if (status == UNAuthorizationStatus::provisional && provisionalOnly) return answer(true, status);
        if (status != UNAuthorizationStatus::notDetermined && status != UNAuthorizationStatus::provisional) {
            // An ephemeral status allows for now; the flows always hear an answer.
            return answer(status == UNAuthorizationStatus::ephemeral, status);
        }
        // With the manager gone the system is not asked, but the caller still gets an answer.
        auto self = weak.lock();
        if (!self) return answer(false, UNAuthorizationStatus::notDetermined);
        self->localNotificationsManager().center().requestAuthorization(
            options, [answer](bool granted, std::optional<foundation::Error>) {
                answer(granted, UNAuthorizationStatus::notDetermined);
            });
    });
    // Runs on each call without waiting for the permission answer, so a denied status does not
    // hold it back.
    if (dependencies_.registerForRemoteNotifications) dependencies_.registerForRemoteNotifications();
}

void NotificationsManager::authorizationStatus(const notifications::UNNotificationSettings& settings,
                                               std::function<void(UNAuthorizationStatus)> completion) {
    // The status is copied out now because `settings` is a reference that may no longer be valid
    // when the block runs.
    foundation::DispatchQueue::main()->async([completion, status = settings.authorizationStatus] {
        if (completion) completion(status);
    });
}

void NotificationsManager::willPresent(
    notifications::UNUserNotificationCenter&, const notifications::UNNotification& notification,
    std::function<void(notifications::UNNotificationPresentationOptions)> completion) {
    using Option = notifications::UNNotificationPresentationOption;
    // A lone reminder only sets the badge while the app is in front; batch members and pushes show.
    const bool lone = purposeNamed(notification.request.identifier).has_value();
    // purposeNamed accepts only a bare base identifier, so "Local New Content Notification" sets
    // the badge, while "Local Daily Request Notification_3" shows a banner.
    completion(lone ? notifications::UNNotificationPresentationOptions(Option::badge)
                    : notifications::UNNotificationPresentationOptions(Option::banner));
}

void NotificationsManager::didReceive(notifications::UNUserNotificationCenter&,
                                      const notifications::UNNotificationResponse& response,
                                      std::function<void()> completion) {
    const auto& request = response.notification.request;
    // tapName drops the batch index, so the taps of a whole batch are recorded under one name. The
    // tap is handled before `completion` tells the system that the work is done.
    handleNotification(tapName(request.identifier), request.content.userInfo);
    if (completion) completion();
}

// All or nothing: one number or nested object among the values gives none, while an empty
// dictionary gives an empty map. handleNotification is more lenient and just skips values that are
// not text.
std::optional<std::map<std::string, std::string>> NotificationsManager::stringPairs(
    const foundation::JSONObject& dictionary) {
    std::map<std::string, std::string> pairs;
    for (const auto& [key, value] : dictionary) {
        const auto* text = value.stringValue();
        if (text == nullptr) return std::nullopt;
        pairs[key] = *text;
    }
    return pairs;
}

void NotificationsManager::handleNotification(const std::string& name,
                                              const foundation::JSONObject& userInfo) {
    // The push service's link, else the chat service's, else the whole payload.
    const foundation::JSONObject* chosen = &userInfo;
    if (const auto* custom = userInfo.find("custom"); custom && custom->isObject()) {
        // Without an object under "a", the whole payload stays chosen.
        if (const auto* link = (*custom)["a"].objectValue()) chosen = link;
    } else if (const auto* chat = userInfo.find("sendbird"); chat && chat->isObject()) {
        chosen = chat->objectValue();
    }
    std::map<std::string, std::string> link;
    // Keeping only text matters most when the whole payload was chosen, since a push also carries
    // nested objects such as "aps", which are no part of a link.
    for (const auto& [key, value] : *chosen) {
        if (const auto* text = value.stringValue()) link[key] = *text;
    }
    // A sign-in token never comes from a push: only the attribution service's links carry one.
    link.erase("deep_link_sub1");
    // The parser is called even when no pairs are left, so it has to accept an empty link.
    if (dependencies_.deepLinkParser)
        dependencies_.deepLinkParser->handle(link, MetricsDeeplinkHost::pushNotification, nullptr);
    if (!dependencies_.logEvent) return;
    // Read from the filtered map, so a route that is not text counts as missing and is recorded as
    // "nil". The event is sent whether or not there is a parser.
    const auto route = link.find("deep_link_value");
    dependencies_.logEvent(MetricsEvent::pushOpened,
                           {{"from", std::string("alert_tap")},
                            {"id", std::string(name)},
                            {"route", route != link.end() ? route->second : std::string("nil")}});
}

}  // namespace zova
