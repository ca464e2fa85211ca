#pragma once

#include <memory>

#include "ui/UIPercentDrivenInteractiveTransition.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

// The state of an interactive dismissal: whether the gesture has started, and whether letting
// go now should finish it.
class Interactor : public ui::UIPercentDrivenInteractiveTransition {
public:
    static std::shared_ptr<Interactor> make() { return std::make_shared<Interactor>(); }

    bool hasStarted = false;
    bool shouldFinish = false;

    // The key window, else the application's first window; none without windows.
    static std::shared_ptr<ui::UIWindow> activeWindow();
};

// The active window's insets (0 without a window), and whether the screen has a notch (its
// bottom inset is above 0).
ui::CGFloat bottomSafeAreaInset();
ui::CGFloat topSafeAreaInset();
bool hasNotch();

}  // namespace zova
