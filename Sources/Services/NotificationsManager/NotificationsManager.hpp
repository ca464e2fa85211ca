#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/AffirmationsService/IAffirmationsService.hpp"
#include "Services/DeepLinkParser/IDeepLinkParser.hpp"
#include "Services/MetricsManager/MetricsEvent.hpp"
#include "Services/NotificationsManager/LocalNotificationsManager.hpp"
#include "Services/NotificationsManager/NotificationsPurpose.hpp"
#include "Services/NotificationsManager/ReminderStatus.hpp"
#include "foundation/Data.hpp"
#include "foundation/URL.hpp"
#include "notifications/UNUserNotificationCenterDelegate.hpp"
#include "vendors/MixpanelType.hpp"

namespace zova {

// The app's one reminder service: the reminder switches and times in the user settings, the
// daily and affirmation batches (one-shot requests, rebuilt when they run low), permission,
// and, as the notification centre's delegate, how notices show in front and what a tap does.
// Main thread.
class NotificationsManager : public notifications::UNUserNotificationCenterDelegate,
                             public std::enable_shared_from_this<NotificationsManager> {
public:
    using Purpose = NotificationsPurpose;
    using AuthorizationCompletion =
        std::function<void(bool granted, notifications::UNAuthorizationStatus before)>;

    // A card of new content, as the new-content notice shows it.
    struct NewContentCard {
        std::string title;
        std::optional<std::string> subtitle;
        std::string coverURL;
    };

    // Every member starts empty, so a caller names only what it gives.
    struct Dependencies {
        std::shared_ptr<LocalNotificationsManager> localNotificationsManager{};  // a new one when absent
        std::shared_ptr<IAffirmationsService> affirmations{};                    // a new one when absent
        std::shared_ptr<IDeepLinkParser> deepLinkParser{};  // taps go nowhere when absent
        // Analytics events; none when absent.
        std::function<void(MetricsEvent, const vendors::Properties&)> logEvent{};
        // Registers the app for remote pushes (each permission request does).
        std::function<void()> registerForRemoteNotifications{};
        std::optional<std::uint64_t> seed{};  // the shuffles' seed; random when absent
        // The new content not yet presented, in the new-content store's order, as the catalogue
        // has it (content it does not have left out); no new-content notice when absent.
        std::function<std::vector<NewContentCard>()> unseenNewContent{};
        // The image at an address as PNG data, or none when it cannot be had; answers once, on
        // the main queue. Notices go without images when absent.
        std::function<void(const foundation::URL&, std::function<void(std::optional<foundation::Data>)>)>
            fetchImage{};
        // The settings of the local manager and the affirmations made when none is given (the
        // given local manager's otherwise); required when no local manager is given.
        std::shared_ptr<UserSettings> userSettings{};
    };

    // Makes it and installs it as the notification centre's delegate.
    static std::shared_ptr<NotificationsManager> make(Dependencies dependencies);
    explicit NotificationsManager(Dependencies dependencies);

    // The stored times moved to today (none when absent).
    std::optional<foundation::Date> reminderTriggerTime() const;
    std::optional<foundation::Date> affirmationFromTime() const;
    std::optional<foundation::Date> affirmationToTime() const;

    void enableReminders(Purpose purpose, foundation::Date from, std::optional<foundation::Date> to,
                         std::int64_t perDay, std::optional<bool> calendarIsOn,
                         std::function<void()> completion);
    void disableReminders(const std::vector<Purpose>& purposes);
    // Rebuilds a batch that runs low (fewer than 3 daily or 10 affirmation requests), an
    // affirmation batch outside its window, or every batch when forced (a new language).
    void rescheduleIfNeeded(bool force);

    // Permission: `completion(granted, status before)` once, on the main queue.
    void requestAuthorization(notifications::UNAuthorizationOptions options,
                              AuthorizationCompletion completion);
    void authorizationStatus(const notifications::UNNotificationSettings& settings,
                             std::function<void(notifications::UNAuthorizationStatus)> completion);

    void willPresent(
        notifications::UNUserNotificationCenter& center, const notifications::UNNotification& notification,
        std::function<void(notifications::UNNotificationPresentationOptions)> completion) override;
    void didReceive(notifications::UNUserNotificationCenter& center,
                    const notifications::UNNotificationResponse& response,
                    std::function<void()> completion) override;
    // The tap work: the payload's deep link goes to the parser; "push_opened" records the tap's
    // name and the link's route, never the payload's text.
    void handleNotification(const std::string& name, const foundation::JSONObject& userInfo);
    // The dictionary as text pairs, or none when a value is not text.
    static std::optional<std::map<std::string, std::string>> stringPairs(
        const foundation::JSONObject& dictionary);

    LocalNotificationsManager& localNotificationsManager() const {
        return *dependencies_.localNotificationsManager;
    }

private:
    void enableDaily(foundation::Date from, std::optional<bool> calendarIsOn,
                     std::function<void()> completion);
    void enableAffirmations(foundation::Date from, foundation::Date to, std::int64_t perDay,
                            std::function<void()> completion);
    void enableNewContent(foundation::Date from, std::function<void()> completion);
    void scheduleNewContent(const LocalNotification& notice, foundation::Date from,
                            std::function<void()> completion);
    void rescheduleDaily(std::size_t pending, bool force);
    void rescheduleAffirmations(std::size_t pending, bool force);
    UserSettings& settings() const { return dependencies_.localNotificationsManager->userSettings(); }

    Dependencies dependencies_;
    std::mt19937_64 random_;
};

template <>
struct LocatorEntry<NotificationsManager> {
    static constexpr std::string_view name = "NotificationsManager";
};

}  // namespace zova
