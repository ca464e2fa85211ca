/*
 * Keeps a list of windows with the overlay shown on each, and fades overlays in and out on the key
 * window. Showing and hiding both look up the window that is key at that moment. The list, not the
 * view hierarchy, decides whether an overlay counts as shown: its entry is written on show and
 * erased before the fade-out begins.
 */
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "ui/UIActivityIndicatorView.hpp"

namespace zova {

namespace {

// Per window, views by key. A window stays listed once used; hiding removes only its entry.
struct WindowViews {
    // Weak, so that the list does not keep a closed window alive.
    std::weak_ptr<ui::UIWindow> window;
    std::map<std::string, std::shared_ptr<ui::UIView>, std::less<>> views;
};

// Entries of windows that are gone are dropped on each call, along with the overlays they held.
// Erasing or adding can move the others, so a pointer from entry() is good only until the list
// next changes.
std::vector<WindowViews>& registry() {
    static std::vector<WindowViews> windows;
    std::erase_if(windows, [](const WindowViews& entry) { return entry.window.expired(); });
    return windows;
}

WindowViews* entry(const ui::UIWindow& window) {
    for (auto& item : registry())
        if (item.window.lock().get() == &window) return &item;
    return nullptr;
}

void pinEdges(ui::UIView& view, ui::UIView& to) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({view.topAnchor().constraintEqualTo(to.topAnchor()),
                                      view.bottomAnchor().constraintEqualTo(to.bottomAnchor()),
                                      view.leadingAnchor().constraintEqualTo(to.leadingAnchor()),
                                      view.trailingAnchor().constraintEqualTo(to.trailingAnchor())});
}

std::shared_ptr<ui::UIView> makeOverlay(ui::UIWindow& window) {
    auto indicator = ui::UIActivityIndicatorView::make(ui::UIActivityIndicatorViewStyle::large);
    // The dark style gives a light spinner, which stands out on the black backdrop.
    indicator->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    indicator->startAnimating();
    auto backdrop = ui::UIView::make();
    backdrop->setBackgroundColor(ui::UIColor::black().withAlphaComponent(WindowLoader::backdropAlpha));
    backdrop->isUserInteractionEnabled = true;
    auto container = ui::UIView::make();
    container->setBackgroundColor(ui::UIColor::clear());
    // The views are joined into one tree before their constraints are activated, because anchors
    // need a common ancestor.
    window.addSubview(backdrop);
    backdrop->addSubview(container);
    container->addSubview(indicator);
    indicator->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate(
        {indicator->centerXAnchor().constraintEqualTo(container->centerXAnchor()),
         indicator->centerYAnchor().constraintEqualTo(container->centerYAnchor()),
         indicator->widthAnchor().constraintEqualToConstant(WindowLoader::indicatorSide),
         indicator->heightAnchor().constraintEqualToConstant(WindowLoader::indicatorSide)});
    pinEdges(*container, *backdrop);
    pinEdges(*backdrop, window);
    return backdrop;
}

}  // namespace

std::shared_ptr<ui::UIWindow> WindowLoader::showWindowLoader() {
    auto window = currentKeyWindow();
    if (!window) return nullptr;
    auto* views = entry(*window);
    // Shows are not counted: after two calls in a row there is still one overlay, and one hide
    // removes it.
    if (views && views->views.contains(registryKey)) return window;
    if (!views) views = &registry().emplace_back(WindowViews{.window = window, .views = {}});
    // Closes the keyboard.
    window->endEditing(true);
    auto overlay = makeOverlay(*window);
    views->views[registryKey] = overlay;
    // Starts transparent so that the fade has somewhere to begin.
    overlay->setAlpha(0);
    ui::UIView::animate(fadeInDuration, [overlay] { overlay->setAlpha(1); });
    return window;
}

std::shared_ptr<ui::UIWindow> WindowLoader::hideWindowLoader() {
    auto window = currentKeyWindow();
    if (!window) return nullptr;
    auto* views = entry(*window);
    if (!views) return window;
    const auto found = views->views.find(registryKey);
    if (found == views->views.end()) return window;
    auto overlay = found->second;
    // Erased before the fade, so a show during those 0.25 seconds builds a fresh overlay. The
    // animation blocks keep the old one alive until it is removed.
    views->views.erase(found);
    ui::UIView::animate(
        fadeOutDuration, [overlay] { overlay->setAlpha(0); },
        [overlay](bool) { overlay->removeFromSuperview(); });
    return window;
}

std::shared_ptr<ui::UIView> WindowLoader::loader(const ui::UIWindow& window) {
    const auto* views = entry(window);
    if (!views) return nullptr;
    const auto found = views->views.find(registryKey);
    return found == views->views.end() ? nullptr : found->second;
}

}  // namespace zova
