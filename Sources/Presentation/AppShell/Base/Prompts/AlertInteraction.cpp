/*
 * Builds an alert from the texts held at the time of the call and shows it over the given
 * presenter or the top-most screen. The title and message must therefore be set before showAlert,
 * while onCompletion is read at the tap and may be set later.
 */
#include "Presentation/AppShell/Base/Prompts/AlertInteraction.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIAlertAction.hpp"

namespace zova {

void AlertInteraction::showAlert(const std::shared_ptr<ui::UIViewController>& presenter) {
    auto alert = ZovaAlertController::make(title.value_or(""), message.value_or(""),
                                           ui::UIAlertControllerStyle::alert);
    std::weak_ptr<AlertInteraction> weak = weak_from_this();
    alert->addAction(ui::UIAlertAction::make(localized("base_ok"), ui::UIAlertActionStyle::defaultStyle,
                                             [weak](ui::UIAlertAction&) {
                                                 auto self = weak.lock();
                                                 if (self && self->onCompletion) self->onCompletion();
                                             }));
    if (presenter) {
        presenter->present(alert, true, nullptr);
        return;
    }
    // The block holds the alert until it runs. The top screen is looked up inside it, so a screen
    // presented in the meantime is the one found.
    foundation::DispatchQueue::main()->async([alert] {
        auto window = currentKeyWindow();
        auto root = window ? rootViewController(*window) : nullptr;
        auto top = root ? topMostViewController(root) : nullptr;
        if (top) top->present(alert, true, nullptr);
    });
}

}  // namespace zova
