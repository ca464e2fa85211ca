/*
 * Provides the notification-permission flow with its reminder service and two actions: asking
 * whether to go to the settings, and opening them. The alert only reports the user's choice
 * through its callback and does not open the page itself, so the flow has to connect the two.
 */
#include "CompositionRoot/NotificationsPermissionMakers.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/URL.hpp"
#include "ui/UIAlertAction.hpp"
#include "ui/UIApplication.hpp"

namespace zova {
namespace {

// The alert offering the settings page; without a screen to show it on, the answer is Cancel.
void appSettingsAlert(const std::shared_ptr<ui::UIViewController>& from, std::function<void(bool)> answer) {
    auto presenter = from ? from : currentTopViewController();
    // Answers at once, on the caller's stack, whereas both buttons answer later through the main
    // queue. Callers must cope with either timing.
    if (!presenter) return answer(false);
    auto alert =
        ZovaAlertController::make(localized("alerts_settings_title"), localized("alerts_settings_message"),
                                  ui::UIAlertControllerStyle::alert);
    auto settings =
        ui::UIAlertAction::make(localized("alerts_settings_settings"), ui::UIAlertActionStyle::defaultStyle,
                                [answer](ui::UIAlertAction&) {
                                    // Queuing the answer lets the alert action's handler return
                                    // first, so whatever the answer starts does not run inside
                                    // that handler.
                                    foundation::DispatchQueue::main()->async([answer] { answer(true); });
                                });
    alert->addAction(settings);
    alert->addAction(ui::UIAlertAction::make(
        localized("alerts_settings_cancel"), ui::UIAlertActionStyle::cancel, [answer](ui::UIAlertAction&) {
            foundation::DispatchQueue::main()->async([answer] { answer(false); });
        }));
    // UIKit expects a preferred action to be among the alert's actions already, so this has to
    // follow addAction.
    alert->setPreferredAction(settings);
    presenter->present(alert, true, nullptr);
}

bool openAppNotificationSettings() {
    auto application = ui::UIApplication::shared();
    const auto url = foundation::URL::make(ui::UIApplication::openNotificationSettingsURLString);
    // False means that nothing was opened: there is no application object, the address did not
    // parse, or the system cannot open it. True means only that opening was requested.
    if (!application || !url || !application->canOpenURL(*url)) return false;
    application->open(*url);
    return true;
}

}  // namespace

std::shared_ptr<NotificationsInteraction::Dependencies> makeNotificationsInteractionDependencies() {
    return std::make_shared<NotificationsInteraction::Dependencies>(NotificationsInteraction::Dependencies{
        Locator::shared().resolve<NotificationsManager>(), appSettingsAlert, openAppNotificationSettings});
}

}  // namespace zova
