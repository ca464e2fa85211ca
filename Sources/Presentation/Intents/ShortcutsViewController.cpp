/*
 * Hosts the shortcuts list in a view controller and keeps the navigation bar styled for it. The
 * list is embedded once the view has loaded, while the bar is styled both at navigation setup and
 * again on each appearance.
 */
#include "Presentation/Intents/ShortcutsViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Drawing/HexColor.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "ui/UINavigationBar.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

void ShortcutsViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::fixed(Palette::screenBackground()));
    // The host exists only from here on, so hostingController() returns null until the view has
    // loaded.
    host_ = ZovaHostingController<ShortcutsListView>::make(ShortcutsListView{}, screenServices().debugLogs);
    embedFilling(*this, host_);
}

void ShortcutsViewController::setupForNavigationController() {
    navigationItem().setTitle(localized("profile_siriShortcuts"));
    applyNavigationBarStyling();
}

void ShortcutsViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    // The bar belongs to the whole navigation stack, so another screen may have restyled it since
    // setup; each appearance puts this look back.
    applyNavigationBarStyling();
    if (auto navigation = navigationController())
        navigation->navigationBar()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
}

// The bar is transparent whether the list is scrolled or not, with the app's back indicator
// and no back-button title.
void ShortcutsViewController::applyNavigationBarStyling() {
    applyTransparentNavigationBarAppearance(*this);
    auto navigation = navigationController();
    // Setup may come before the controller is on a stack; the bar's own appearances then wait for
    // viewDidAppear.
    if (!navigation) return;
    const auto appearance = transparentScrollEdgeNavigationBarAppearance();
    navigation->navigationBar()->setStandardAppearance(appearance);
    navigation->navigationBar()->setScrollEdgeAppearance(appearance);
}

}  // namespace zova
