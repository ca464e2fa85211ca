#pragma once

#include <functional>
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

    // The traits of a new window and of a view outside any window: light, at the default display
    // scale, with the main screen's idiom and size classes.
    static UITraitCollection defaultTraits();
    // Internal, for the main screen: where `defaultTraits` takes the device's idiom and size
    // classes from.
    static void setDeviceTraitsSource(std::function<UITraitCollection()> source);

    // UIResponder: after a window comes the application.
    std::shared_ptr<UIResponder> next() const override;
    // The first responder when it is in this window: the window itself or a responder whose
    // chain runs through it.
    std::shared_ptr<UIResponder> firstResponder() const;
    // Internal, for the application: the responder every window passes events on to.
    static void setApplicationResponder(std::weak_ptr<UIResponder> application);

private:
    UITraitCollection traits_;
    UIEdgeInsets safeArea_;
};

}  // namespace ui
