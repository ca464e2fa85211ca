#pragma once

#include "ui/CGRect.hpp"
#include "ui/UIStatusBarStyle.hpp"

namespace ui {

class UIWindowScene;

// The status bar of a scene as the key window's root controller asks for it. Read-only: it
// reads the controller each time, so it follows `setNeedsStatusBarAppearanceUpdate` at once.
class UIStatusBarManager {
public:
    explicit UIStatusBarManager(const UIWindowScene& scene) : scene_(scene) {}

    // Across the top of the screen, as tall as the screen's top safe-area inset; empty while hidden.
    CGRect statusBarFrame() const;
    UIStatusBarStyle statusBarStyle() const;
    bool isStatusBarHidden() const;

private:
    const UIWindowScene& scene_;
};

}  // namespace ui
