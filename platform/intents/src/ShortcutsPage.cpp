// The app's page of shortcuts, as the desktop shows it: a sheet over the front-most screen.
#include "foundation/Bundle.hpp"
#include "intents/AppIntentCenter.hpp"
#include "intents/IntentViews.hpp"
#include "ui/SystemText.hpp"
#include "ui/UIAlertController.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIWindowScene.hpp"

namespace intents {
namespace {

// Gives null when there is no application or key window. Otherwise it starts at the window's root
// and follows the presented screens to the last one, because a screen that is already presenting
// cannot present the sheet as well.
std::shared_ptr<ui::UIViewController> frontMostScreen() {
    auto application = ui::UIApplication::shared();
    if (!application) return nullptr;
    auto window = application->keyWindow();
    if (!window) return nullptr;
    auto screen = application->windowScene()->rootViewController(*window);
    while (screen && screen->presentedViewController()) screen = screen->presentedViewController();
    return screen;
}

std::string applicationName() {
    const auto bundle = foundation::Bundle::main();
    // A missing entry, or one that is not a string, falls through to the generic name.
    if (auto name = bundle->object("CFBundleDisplayName"); name && name->stringIf()) return *name->stringIf();
    return "App";
}

}  // namespace

void openShortcutsPage() {
    const auto shortcuts = AppIntentCenter::shared().appShortcuts();
    auto screen = frontMostScreen();
    if (shortcuts.empty() || !screen) return;
    auto sheet = ui::UIAlertController::make(applicationName(), "", ui::UIAlertControllerStyle::actionSheet);
    for (const auto& shortcut : shortcuts) {
        // A shortcut without an intent has nothing to run and gets no row.
        if (!shortcut.intent) continue;
        const auto title = foundation::Bundle::main()->localizedString(shortcut.shortTitleKey);
        // The row keeps its own copy of the identifier, not the intent, so it does not depend on
        // the shortcut list that dies with this function. Picking it has the center build a fresh
        // intent; if the name is not registered, the error is dropped and nothing runs.
        sheet->addAction(ui::UIAlertAction::make(
            title, ui::UIAlertActionStyle::defaultStyle,
            [identifier = std::string(shortcut.intent->persistentIdentifier())](ui::UIAlertAction&) {
                (void)AppIntentCenter::shared().perform(identifier);
            }));
    }
    sheet->addAction(ui::UIAlertAction::make(ui::systemText("Cancel"), ui::UIAlertActionStyle::cancel));
    // The sheet takes the look of the screen it covers, as system sheets do.
    sheet->view()->setOverrideUserInterfaceStyle(screen->traitCollection().userInterfaceStyle);
    screen->present(sheet, true);
}

}  // namespace intents
