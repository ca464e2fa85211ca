/*
 * Presents a two-button alert on the top view controller and passes the choice to the callback as
 * true or false. The callback is called without a check, so it must hold a function.
 */
#include "Presentation/Shell/PermissionQuestion.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/Shell/ControllerTree.hpp"
#include "Presentation/Shell/ZovaAlertController.hpp"
#include "ui/UIAlertAction.hpp"

namespace zova {

void askPermission(std::string_view titleKey, std::string_view messageKey, std::function<void(bool)> answer) {
    auto top = currentTopViewController();
    if (!top) return answer(false);
    auto alert = ZovaAlertController::make(localized(titleKey), localized(messageKey),
                                           ui::UIAlertControllerStyle::alert);
    // Each button keeps its own copy of the callback, because this function returns before a
    // choice is made.
    auto allow = ui::UIAlertAction::make(localized("notifications_permission_allow"),
                                         ui::UIAlertActionStyle::defaultStyle,
                                         [answer](ui::UIAlertAction&) { answer(true); });
    alert->addAction(ui::UIAlertAction::make(localized("notifications_permission_deny"),
                                             ui::UIAlertActionStyle::cancel,
                                             [answer](ui::UIAlertAction&) { answer(false); }));
    alert->addAction(allow);
    // The platform accepts as preferred only an action already added to the alert.
    alert->setPreferredAction(allow);
    top->present(alert, true, nullptr);
}

}  // namespace zova
