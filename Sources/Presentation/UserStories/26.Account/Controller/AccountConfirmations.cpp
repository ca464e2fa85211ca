/*
 * Shows the sign-out and deletion alerts through one shared routine. Each public function supplies
 * a set of text keys, the confirm style and the preferred choice, and the routine localizes the
 * texts and presents the alert on the current top controller. The callbacks are wrapped so that
 * they run after the action's handler has returned.
 */
#include "Presentation/UserStories/26.Account/Controller/AccountConfirmations.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

namespace {

// An empty callback is accepted and simply queues nothing.
ui::UIAlertAction::Handler onNextTurn(std::function<void()> work) {
    return [work = std::move(work)](ui::UIAlertAction&) {
        if (work) foundation::DispatchQueue::main()->async(work);
    };
}

struct Texts {
    const char* title;
    const char* message;
    const char* confirm;
    const char* cancel;
    ui::UIAlertActionStyle confirmStyle;
    bool cancelIsPreferred;
};

void present(const Texts& texts, std::function<void()> confirmed, std::function<void()> cancelled) {
    auto top = currentTopViewController();
    // With no controller to present on, neither callback ever runs, so callers can't count on
    // getting an answer.
    if (!top) return;
    auto alert = ZovaAlertController::make(localized(texts.title), localized(texts.message),
                                           ui::UIAlertControllerStyle::alert);
    // Kept in a variable because the preferred action below has to be the same object that was
    // added to the alert.
    auto cancel = ui::UIAlertAction::make(localized(texts.cancel), ui::UIAlertActionStyle::cancel,
                                          onNextTurn(std::move(cancelled)));
    alert->addAction(cancel);
    alert->addAction(ui::UIAlertAction::make(localized(texts.confirm), texts.confirmStyle,
                                             onNextTurn(std::move(confirmed))));
    if (texts.cancelIsPreferred) alert->setPreferredAction(cancel);
    top->present(alert, true);
}

}  // namespace

void presentSignOutConfirmation(std::function<void()> confirmed, std::function<void()> cancelled) {
    present({"alerts_signOut_title", "alerts_signOut_message", "alerts_signOut_yes", "base_cancel",
             ui::UIAlertActionStyle::defaultStyle, false},
            std::move(confirmed), std::move(cancelled));
}

void presentDeletionConfirmation(std::function<void()> confirmed, std::function<void()> cancelled) {
    present({"alerts_deleteAccount_title", "alerts_deleteAccount_message", "alerts_deleteAccount_delete",
             "base_to_cancel", ui::UIAlertActionStyle::destructive, true},
            std::move(confirmed), std::move(cancelled));
}

}  // namespace zova
