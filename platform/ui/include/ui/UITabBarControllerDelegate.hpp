#pragma once

#include <memory>

namespace ui {

class UITabBarController;
class UIViewController;
class UIViewControllerAnimatedTransitioning;
class UIViewControllerInteractiveTransitioning;

// Has a say when the user taps a tab, hears which tab was chosen, and may animate the switch.
class UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;
    virtual bool shouldSelect(UITabBarController& /*tabBarController*/, UIViewController& /*controller*/) {
        return true;
    }
    virtual void didSelect(UITabBarController& /*tabBarController*/, UIViewController& /*controller*/) {}
    // None: the switch is immediate.
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationController(
        UITabBarController& /*tabBarController*/, UIViewController& /*from*/, UIViewController& /*to*/) {
        return nullptr;
    }
    // Asked only when an animation controller was given.
    virtual std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionController(
        UITabBarController& /*tabBarController*/, UIViewControllerAnimatedTransitioning& /*animator*/) {
        return nullptr;
    }
};

}  // namespace ui
