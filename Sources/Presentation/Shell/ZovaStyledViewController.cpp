/*
 * Forces the dark interface style on the view once it has loaded.
 */
#include "Presentation/Shell/ZovaStyledViewController.hpp"

namespace zova {

void ZovaStyledViewController::viewDidLoad() {
    ui::UIViewController::viewDidLoad();
    view()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
}

}  // namespace zova
