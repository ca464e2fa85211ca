#pragma once

#include <expected>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "notifications/UNAuthorizationOptions.hpp"
#include "notifications/UNNotificationRequest.hpp"

namespace notifications {

// Where delivered notices appear: the desktop's notification service, or a record (headless).
// The centre calls it on the main thread.
class NotificationPresenter {
public:
    // Told the identifier of the request whose notice the person clicked.
    using ActivationHandler = std::function<void(const std::string& identifier)>;

    virtual ~NotificationPresenter() = default;
    virtual void present(const UNNotification& notification, UNNotificationPresentationOptions options) = 0;
    // Shows the notice and waits for the service's answer: the error tells why it is not shown
    // (no notification service on the bus, say). Presenters that cannot fail show it and succeed.
    virtual std::expected<void, std::string> deliver(const UNNotification& notification,
                                                     UNNotificationPresentationOptions options) {
        present(notification, options);
        return {};
    }
    // Takes the shown notices of these requests off the screen.
    virtual void withdraw(const std::vector<std::string>& identifiers) = 0;
    // Clicks may arrive on any thread; the handler is called where they arrive.
    virtual void setActivationHandler(ActivationHandler handler) = 0;
};

// Keeps what it was asked to show, so tests and headless runs can read it; `click` plays a
// person clicking a shown notice.
class RecordingNotificationPresenter final : public NotificationPresenter {
public:
    struct Shown {
        UNNotification notification;
        UNNotificationPresentationOptions options;
    };

    void present(const UNNotification& notification, UNNotificationPresentationOptions options) override;
    void withdraw(const std::vector<std::string>& identifiers) override;
    void setActivationHandler(ActivationHandler handler) override;

    std::vector<Shown> shown() const;
    std::vector<std::string> withdrawn() const;
    // True when a notice of that request is on show and the click was passed on.
    bool click(const std::string& identifier);

private:
    mutable std::mutex mutex_;
    std::vector<Shown> shown_;
    std::vector<std::string> withdrawn_;
    ActivationHandler handler_;
};

}  // namespace notifications
