/*
 * Switches the alert's view to the dark style once the platform has loaded it.
 */
#include "Presentation/AppShell/Base/Prompts/ZovaStyledAlertController.hpp"

namespace zova {

void ZovaStyledAlertController::viewDidLoad() {
    ui::UIAlertController::viewDidLoad();
    view()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
}

}  // namespace zova
