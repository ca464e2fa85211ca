#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Core/Settings/UserSettings.hpp"
#include "Services/MetricsManager/MetricsEvent.hpp"
#include "Services/NotificationsManager/LocalNotification.hpp"
#include "Services/NotificationsManager/NotificationsPurpose.hpp"
#include "foundation/Date.hpp"
#include "notifications/EKEventStore.hpp"
#include "notifications/UNNotificationContent.hpp"
#include "notifications/UNUserNotificationCenter.hpp"

namespace zova {

// Turns lists of notices into one-shot requests spread over days and a daily window, removes
// a purpose's requests, and keeps the daily reminder's calendar event. Main thread.
class LocalNotificationsManager : public std::enable_shared_from_this<LocalNotificationsManager> {
public:
    // Every member starts empty, so a caller names only what it gives.
    struct Dependencies {
        std::shared_ptr<notifications::UNUserNotificationCenter> center{};  // the current one when absent
        std::shared_ptr<notifications::EKEventStore> calendarStore{};       // the data root's when absent
        std::shared_ptr<UserSettings> userSettings{};                       // required
        // Analytics events without properties; none when absent.
        std::function<void(MetricsEvent)> logEvent{};
        // Diagnostic lines; dropped when absent (the app passes the debug log).
        std::function<void(const std::string&)> log{};
        std::optional<std::uint64_t> seed{};  // the draws' seed; random when absent
    };

    static constexpr const char* calendarEventURL = "zovahome://open";

    static std::shared_ptr<LocalNotificationsManager> make(Dependencies dependencies);
    explicit LocalNotificationsManager(Dependencies dependencies);

    // The caller has removed the purpose's old requests. Each notice fires once, with a trigger
    // carrying its whole date: one notice at `from`; more, `perDay` a day at uniformly drawn
    // instants of each day's window (all at `from`'s time when the window is one instant). A
    // window already over starts a day later, and a window already begun draws only from now
    // on. Then the calendar step of the daily reminder and `completion`.
    void schedule(const std::vector<LocalNotification>& notices, NotificationsPurpose purpose,
                  foundation::Date from, foundation::Date to, std::int64_t perDay,
                  std::optional<bool> calendarIsOn, std::function<void()> completion);
    void removeNotifications(NotificationsPurpose purpose, bool includingDelivered);
    static notifications::UNNotificationContent makeNotificationContent(const LocalNotification& notice);

    // The calendar copy of the daily reminder.
    void addCalendarEvent(bool granted, const std::optional<foundation::Error>& error, bool wasUndetermined,
                          foundation::Date date, std::function<void()> completion);
    void saveCalendarEvent(notifications::EKEvent& event);
    // Removes the tracked event, found by its stored identifier whatever its date, when it
    // still recurs (one the person made single is theirs now).
    void removeCalendarEvent();

    notifications::UNUserNotificationCenter& center() const { return *dependencies_.center; }
    notifications::EKEventStore& calendarStore() const { return *dependencies_.calendarStore; }
    UserSettings& userSettings() const { return *dependencies_.userSettings; }
    // The same settings, for a collaborator made beside this manager.
    const std::shared_ptr<UserSettings>& sharedSettings() const { return dependencies_.userSettings; }

private:
    void calendarStep(std::optional<bool> calendarIsOn, foundation::Date from,
                      std::function<void()> completion);
    void add(const LocalNotification& notice, const std::string& identifier, foundation::Date date);
    void log(const std::string& line) const;

    Dependencies dependencies_;
    std::mt19937_64 random_;
};

}  // namespace zova
