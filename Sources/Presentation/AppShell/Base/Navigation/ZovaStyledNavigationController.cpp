/*
 * Switches the stack's view to the dark style after the platform's own loading has run.
 */
#include "Presentation/AppShell/Base/Navigation/ZovaStyledNavigationController.hpp"

namespace zova {

void ZovaStyledNavigationController::viewDidLoad() {
    ui::UINavigationController::viewDidLoad();
    view()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
}

}  // namespace zova
