#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace ui {

// The root of a view tree that is shown: it carries the screen's traits and safe-area
// insets down to its views. (The window system's side, key status and root view controllers
// build on this.)
class UIWindow : public UIView {
public:
    explicit UIWindow(const CGRect& frame = {});
    static std::shared_ptr<UIWindow> make(const CGRect& frame = {}) {
        return std::make_shared<UIWindow>(frame);
    }

    // The traits the window's views inherit (set by the screen or a test).
    const UITraitCollection& windowTraits() const { return traits_; }
    void setWindowTraits(const UITraitCollection& traits);
    // The insets the device keeps clear (the status bar, the home indicator).
    UIEdgeInsets windowSafeAreaInsets() const { return safeArea_; }
    void setWindowSafeAreaInsets(UIEdgeInsets insets);

    // The traits of a view outside any window: light, at the default display scale.
    static UITraitCollection defaultTraits();

private:
    UITraitCollection traits_;
    UIEdgeInsets safeArea_;
};

}  // namespace ui
