/*
 * Finds the window the app is showing and reads the screen's insets from it, asking again on every
 * call so the answers follow window changes.
 */
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"

#include "ui/UIApplication.hpp"

namespace zova {

std::shared_ptr<ui::UIWindow> Interactor::activeWindow() {
    const auto& application = ui::UIApplication::shared();
    if (auto key = application->keyWindow()) return key;
    const auto windows = application->windows();
    // `front` on an empty list is undefined, so emptiness is tested first.
    return windows.empty() ? nullptr : windows.front();
}

ui::CGFloat bottomSafeAreaInset() {
    auto window = Interactor::activeWindow();
    return window ? window->safeAreaInsets().bottom : 0;
}

ui::CGFloat topSafeAreaInset() {
    auto window = Interactor::activeWindow();
    return window ? window->safeAreaInsets().top : 0;
}

bool hasNotch() { return bottomSafeAreaInset() > 0; }

}  // namespace zova
