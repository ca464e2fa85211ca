#pragma once

namespace ui {

class UITabBarController;
class UIViewController;

// Has a say when the user taps a tab, and hears which tab was chosen.
class UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;
    virtual bool shouldSelect(UITabBarController& /*tabBarController*/, UIViewController& /*controller*/) { return true; }
    virtual void didSelect(UITabBarController& /*tabBarController*/, UIViewController& /*controller*/) {}
};

}  // namespace ui
