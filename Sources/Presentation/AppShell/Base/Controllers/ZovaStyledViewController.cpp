/*
 * Forces the dark style on the root view once it has loaded, and its subviews inherit it.
 */
#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"

namespace zova {

void ZovaStyledViewController::viewDidLoad() {
    ui::UIViewController::viewDidLoad();
    view()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
}

}  // namespace zova
