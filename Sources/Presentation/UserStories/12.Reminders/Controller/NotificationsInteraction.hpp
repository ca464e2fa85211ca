#pragma once

#include <functional>
#include <memory>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "foundation/NotificationCenter.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// Asks for notification permission once per run and, after a refusal (now or earlier), can
// offer the app's notification settings and ask again when the app becomes active. Every way
// through ends with `completion`, true when notifications are allowed: Cancel gives false, and
// so does a settings page that cannot be opened. Callbacks run on the main thread.
class NotificationsInteraction : public std::enable_shared_from_this<NotificationsInteraction> {
public:
    // The settings alert's answer: the person chose Settings (true) or Cancel (false).
    using SettingsAlert = std::function<void(const std::shared_ptr<ui::UIViewController>& from,
                                             std::function<void(bool settings)> answer)>;
    struct Dependencies {
        std::shared_ptr<NotificationsManager> notificationsManager;
        // The alert "alerts_settings_…" over `from`, else the top-most screen.
        SettingsAlert settingsAlert;
        // Opens the app's notification settings; false when they cannot be opened.
        std::function<bool()> openSettings;
    };

    static std::shared_ptr<NotificationsInteraction> make(Dependencies dependencies,
                                                          notifications::UNAuthorizationOptions options,
                                                          bool withSettingsAlertOnReject,
                                                          bool withSettingsIfStatusDenied);
    NotificationsInteraction(Dependencies dependencies, notifications::UNAuthorizationOptions options,
                             bool withSettingsAlertOnReject, bool withSettingsIfStatusDenied);

    std::function<void(bool)> completion;
    std::function<void()> onReject;
    std::function<void()> onAccept;
    std::function<void()> onCancel;
    std::function<void()> onSettings;

    void run(std::shared_ptr<ui::UIViewController> from = nullptr);
    // The application became active again (after the settings page).
    void applicationDidBecomeActiveNotification();

private:
    void handle(bool granted, notifications::UNAuthorizationStatus before,
                std::shared_ptr<ui::UIViewController> from);
    void showSettingsAlert(std::shared_ptr<ui::UIViewController> from);
    void settingsStep(std::shared_ptr<ui::UIViewController> from);
    void finish(bool granted);

    Dependencies dependencies_;
    notifications::UNAuthorizationOptions options_;
    bool withSettingsAlertOnReject_;
    bool withSettingsIfStatusDenied_;
    std::function<void()> onReturnAfterSettings_;
    foundation::NotificationObserver activeObserver_;
    // Held while the flow runs (the platform's handlers hold it); let go at the answer.
    std::shared_ptr<NotificationsInteraction> running_;
};

template <>
struct LocatorEntry<NotificationsInteraction::Dependencies> {
    static constexpr std::string_view name = "NotificationsInteraction::Dependencies";
};

}  // namespace zova
