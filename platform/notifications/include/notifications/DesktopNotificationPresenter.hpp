#pragma once

#include <memory>
#include <string>

#include "notifications/NotificationPresenter.hpp"

namespace notifications {

// Shows notices through the desktop's notification service (org.freedesktop.Notifications on
// the session bus): the title as summary ("Zova" when empty), subtitle and body as the text,
// (escaped, as the service reads it as markup), the installed desktop entry as the
// "desktop-entry" hint, and a "default" action, so that a click on the notice comes back as an activation.
// The bus work runs on a thread of the presenter's own; activations are reported from there.
class DesktopNotificationPresenter final : public NotificationPresenter {
public:
    // None without a session bus.
    static std::shared_ptr<DesktopNotificationPresenter> makeIfAvailable(std::string appName = "Zova");
    ~DesktopNotificationPresenter() override;

    void present(const UNNotification& notification, UNNotificationPresentationOptions options) override;
    std::expected<void, std::string> deliver(const UNNotification& notification,
                                             UNNotificationPresentationOptions options) override;
    void withdraw(const std::vector<std::string>& identifiers) override;
    void setActivationHandler(ActivationHandler handler) override;

    struct State;
    explicit DesktopNotificationPresenter(std::shared_ptr<State> state);  // through the factory

private:
    std::shared_ptr<State> state_;
};

}  // namespace notifications
