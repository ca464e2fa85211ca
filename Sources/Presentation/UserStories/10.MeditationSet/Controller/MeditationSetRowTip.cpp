/*
 * Finds the controller that presents for a screen, its navigation controller where there is one,
 * and shows, detects and dismisses the row tip there. Nothing is stored between calls: what that
 * controller currently presents is the only record of a tip.
 */
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetRowTip.hpp"

#include "Presentation/SharedElements/Tips/TipUIPopoverViewController.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

std::shared_ptr<ui::UIViewController> host(const std::shared_ptr<ui::UIViewController>& screen) {
    if (!screen) return nullptr;
    if (auto navigation = screen->navigationController()) return navigation;
    return screen;
}

}  // namespace

bool presentRowTip(const std::shared_ptr<ui::UIViewController>& screen, const std::string& text,
                   const std::shared_ptr<ui::UIView>& row) {
    auto over = host(screen);
    // A tip already showing counts as presented too, so a second call returns false and leaves the
    // first in place.
    if (!over || !row || over->presentedViewController()) return false;
    auto tip = TipUIPopoverViewController::make(PopupTip{text}, row);
    over->present(tip, false);
    return true;
}

bool showsRowTip(const std::shared_ptr<ui::UIViewController>& screen) {
    auto over = host(screen);
    // The cast separates a tip from other presented controllers, which hideRowTip therefore leaves
    // alone.
    return over && std::dynamic_pointer_cast<TipUIPopoverViewController>(over->presentedViewController());
}

void hideRowTip(const std::shared_ptr<ui::UIViewController>& screen) {
    if (showsRowTip(screen)) host(screen)->dismiss(false);
}

}  // namespace zova
