/*
 * Asks whether to sign in as the development identity and hands the outcome to the caller's
 * callback. The identity is fetched first, so it is ready for the sheet's text, the continue
 * button and the case without a screen. The sheet's two actions share one answer object.
 */
#include "Presentation/AppShell/Base/Prompts/DevelopmentSignInSheet.hpp"

#include <memory>
#include <utility>

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Prompts/ZovaAlertController.hpp"
#include "foundation/StringFormat.hpp"
#include "ui/UIAlertAction.hpp"

namespace zova {

namespace {

// Used for the sheet's message only. An unknown ID is shown as it is.
std::string providerName(const std::string& providerID) {
    if (providerID == "apple.com") return "Apple";
    if (providerID == "google.com") return "Google";
    if (providerID == "facebook.com") return "Facebook";
    return providerID;
}

// The answer goes out once, whichever action runs.
struct OneAnswer {
    vendors::DevelopmentSignIn::Done done;
    void operator()(vendors::DevelopmentSignIn::Answer answer) {
        // The callback is taken out before it is called, so a second call, even one made from
        // inside the callback, finds it empty and does nothing.
        if (auto once = std::exchange(done, nullptr)) once(std::move(answer));
    }
};

}  // namespace

void presentDevelopmentSignInSheet(const std::string& providerID, vendors::DevelopmentSignIn::Done done) {
    using Answer = vendors::DevelopmentSignIn::Answer;
    const auto identity = vendors::DevelopmentSignIn::answer(providerID);
    // Shared rather than copied into the two handlers: each copy would hold its own callback, and
    // the answer could then go out twice.
    auto answer = std::make_shared<OneAnswer>(OneAnswer{std::move(done)});
    auto top = currentTopViewController();
    // Here the callback runs before this function returns; with a sheet it runs later, on the tap.
    if (!top) return (*answer)(identity);
    auto sheet = ZovaAlertController::make(
        localized("devSignIn_title"),
        foundation::formatString(localized("devSignIn_message"), providerName(providerID)),
        ui::UIAlertControllerStyle::actionSheet);
    const auto who = identity.identity.name.value_or(identity.identity.subject);
    sheet->addAction(ui::UIAlertAction::make(
        foundation::formatString(localized("devSignIn_continue"), who), ui::UIAlertActionStyle::defaultStyle,
        [answer, identity](ui::UIAlertAction&) { (*answer)(identity); }));
    sheet->addAction(
        ui::UIAlertAction::make(localized("base_cancel"), ui::UIAlertActionStyle::cancel,
                                [answer](ui::UIAlertAction&) { (*answer)(Answer::cancelled()); }));
    top->present(sheet, true, nullptr);
}

}  // namespace zova
