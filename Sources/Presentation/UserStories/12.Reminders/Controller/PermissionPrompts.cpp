/*
 * Registers the notification and calendar prompters, each of which forwards its own text keys and
 * the answer callback to askPermission.
 */
#include "Presentation/UserStories/12.Reminders/Controller/PermissionPrompts.hpp"

#include "Presentation/AppShell/Base/Prompts/PermissionQuestion.hpp"
#include "notifications/EKEventStore.hpp"
#include "notifications/UNUserNotificationCenter.hpp"

namespace zova {

void installPermissionPrompts() {
    notifications::UNUserNotificationCenter::setPrompter(
        [](notifications::UNAuthorizationOptions, std::function<void(bool)> answer) {
            // The requested options are ignored, so the question reads the same for badges, sounds
            // or alerts.
            askPermission("notifications_permission_title", "notifications_permission_message",
                          std::move(answer));
        });
    notifications::EKEventStore::setPrompter([](std::function<void(bool)> answer) {
        askPermission("calendar_permission_title", "calendar_permission_message", std::move(answer));
    });
}

}  // namespace zova
