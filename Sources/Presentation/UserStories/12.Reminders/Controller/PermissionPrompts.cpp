#include "Presentation/UserStories/12.Reminders/Controller/PermissionPrompts.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/Shell/ControllerTree.hpp"
#include "Presentation/Shell/ZovaAlertController.hpp"
#include "notifications/EKEventStore.hpp"
#include "notifications/UNUserNotificationCenter.hpp"
#include "ui/UIAlertAction.hpp"

namespace zova {

namespace {

void ask(const char* titleKey, const char* messageKey, std::function<void(bool)> answer) {
    auto top = currentTopViewController();
    if (!top) return answer(false);
    auto alert = ZovaAlertController::make(localized(titleKey), localized(messageKey),
                                           ui::UIAlertControllerStyle::alert);
    auto allow = ui::UIAlertAction::make(localized("notifications_permission_allow"),
                                         ui::UIAlertActionStyle::defaultStyle,
                                         [answer](ui::UIAlertAction&) { answer(true); });
    alert->addAction(ui::UIAlertAction::make(localized("notifications_permission_deny"),
                                             ui::UIAlertActionStyle::cancel,
                                             [answer](ui::UIAlertAction&) { answer(false); }));
    alert->addAction(allow);
    alert->setPreferredAction(allow);
    top->present(alert, true, nullptr);
}

}  // namespace

void installPermissionPrompts() {
    notifications::UNUserNotificationCenter::setPrompter(
        [](notifications::UNAuthorizationOptions, std::function<void(bool)> answer) {
            ask("notifications_permission_title", "notifications_permission_message", std::move(answer));
        });
    notifications::EKEventStore::setPrompter([](std::function<void(bool)> answer) {
        ask("calendar_permission_title", "calendar_permission_message", std::move(answer));
    });
}

}  // namespace zova
