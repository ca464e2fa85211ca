#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Error.hpp"
#include "notifications/NotificationPresenter.hpp"
#include "notifications/UNAuthorizationOptions.hpp"
#include "notifications/UNNotificationRequest.hpp"
#include "notifications/UNUserNotificationCenterDelegate.hpp"

namespace notifications {

class DeliveryTimer;
class NotificationStore;

// The app's notification centre.
//
// Pending requests, delivered notices, the badge and taps not yet handed to the app are kept
// in "<data root>/Library/Notifications/store.json" (written whole and renamed into place, under
// a lock), so they survive restarts and the notification agent (which delivers while the app
// is closed) sees the same requests. At most 64 requests stay pending, the soonest to fire.
//
// The person's answer is kept in the standard user defaults under "NotificationAuthorizationStatus"
// ("notDetermined", "denied", "authorized", "provisional", "ephemeral"). The question goes to a
// prompter the app installs (its own permission sheet); without one nobody can answer, the
// request answers false and the status stays undetermined.
//
// Once the running app calls `startDelivery`, due requests are delivered at their time: the
// delegate's will-present answer decides whether the presenter shows them, and a click on a
// shown notice reaches the delegate's did-receive. Every completion runs on the main queue.
// Errors use the domain "UNErrorDomain".
class UNUserNotificationCenter : public std::enable_shared_from_this<UNUserNotificationCenter> {
public:
    using Prompter =
        std::function<void(UNAuthorizationOptions options, std::function<void(bool allowed)> answer)>;
    static constexpr std::string_view kStatusKey = "NotificationAuthorizationStatus";
    static constexpr std::size_t kMaximumPending = 64;
    static constexpr const char* kErrorDomain = "UNErrorDomain";
    // Error codes of the domain.
    enum class ErrorCode { notificationInvalidNoDate = 1401, notificationInvalidNoContent = 1402 };

    static std::shared_ptr<UNUserNotificationCenter> current();
    // A centre over a store in `folder` (tests, the agent).
    static std::shared_ptr<UNUserNotificationCenter> make(std::filesystem::path folder);
    // "<data root>/Library/Notifications".
    static std::filesystem::path defaultFolder();
    ~UNUserNotificationCenter();

    // Authorisation.
    void getNotificationSettings(std::function<void(UNNotificationSettings)> completion) const;
    void requestAuthorization(UNAuthorizationOptions options,
                              std::function<void(bool granted, std::optional<foundation::Error>)> completion);
    static void setPrompter(Prompter prompter);
    // What the person chose in the app's notification settings.
    static void setAuthorizationStatus(UNAuthorizationStatus status);
    static UNAuthorizationStatus authorizationStatus();
    static std::string_view name(UNAuthorizationStatus status);

    void setDelegate(std::weak_ptr<UNUserNotificationCenterDelegate> delegate);
    std::shared_ptr<UNUserNotificationCenterDelegate> delegate() const;

    // Requests and delivered notices.
    void add(UNNotificationRequest request,
             std::function<void(std::optional<foundation::Error>)> completion = {});
    void getPendingNotificationRequests(
        std::function<void(std::vector<UNNotificationRequest>)> completion) const;
    void removePendingNotificationRequests(const std::vector<std::string>& identifiers);
    void removeAllPendingNotificationRequests();
    void getDeliveredNotifications(std::function<void(std::vector<UNNotification>)> completion) const;
    void removeDeliveredNotifications(const std::vector<std::string>& identifiers);
    void removeAllDeliveredNotifications();
    // When each pending request fires next, in the order of `getPendingNotificationRequests`.
    std::vector<std::pair<std::string, foundation::Date>> pendingFireDates() const;

    void setBadgeCount(int count, std::function<void(std::optional<foundation::Error>)> completion = {});
    int badgeCount() const;

    // Delivery by the running app. Holds the store's delivery lock while it runs, so the
    // notification agent leaves delivery to the app.
    void startDelivery(std::shared_ptr<NotificationPresenter> presenter);
    void stopDelivery();
    bool isDelivering() const;

    // A tap on the notice of `identifier` (also how the agent's recorded taps arrive): the
    // delegate hears of it now, or once it is set.
    void handleActivation(const std::string& identifier);

    explicit UNUserNotificationCenter(std::filesystem::path folder);  // through the factories

private:
    void deliver(std::vector<UNNotification> notifications);
    void present(const UNNotification& notification, UNNotificationPresentationOptions options);
    void drainTaps();
    void rearm();

    std::shared_ptr<NotificationStore> store_;
    std::weak_ptr<UNUserNotificationCenterDelegate> delegate_;
    std::shared_ptr<NotificationPresenter> presenter_;
    std::shared_ptr<DeliveryTimer> timer_;
    int deliveryLock_ = -1;
};

}  // namespace notifications
