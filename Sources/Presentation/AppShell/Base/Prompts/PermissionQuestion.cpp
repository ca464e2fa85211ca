/*
 * Turns text keys into a two-button alert and reports the choice as a bool. The shorter overload
 * fills in the default button texts and forwards to the full one.
 */
#include "Presentation/AppShell/Base/Prompts/PermissionQuestion.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "ui/UIAlertAction.hpp"

namespace zova {

void askPermission(const PermissionQuestionTexts& texts, std::function<void(bool)> answer) {
    auto top = currentTopViewController();
    // The answer arrives before this function returns, so callers must be ready for it by the time
    // they ask.
    if (!top) return answer(false);
    auto alert = ZovaAlertController::make(localized(texts.titleKey), localized(texts.messageKey),
                                           ui::UIAlertControllerStyle::alert);
    auto allow = ui::UIAlertAction::make(localized(texts.allowKey), ui::UIAlertActionStyle::defaultStyle,
                                         [answer](ui::UIAlertAction&) { answer(true); });
    alert->addAction(ui::UIAlertAction::make(localized(texts.denyKey), ui::UIAlertActionStyle::cancel,
                                             [answer](ui::UIAlertAction&) { answer(false); }));
    alert->addAction(allow);
    // The platform accepts only an action already added to the alert as the preferred one, so this
    // follows addAction.
    if (texts.allowPreferred) alert->setPreferredAction(allow);
    top->present(alert, true, nullptr);
}

// The keys are looked up before the call returns, so the views need to stay valid only that long.
void askPermission(std::string_view titleKey, std::string_view messageKey, std::function<void(bool)> answer) {
    askPermission(PermissionQuestionTexts{.titleKey = titleKey, .messageKey = messageKey}, std::move(answer));
}

}  // namespace zova
