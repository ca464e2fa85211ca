#pragma once

#include <memory>

namespace ui {

class UINavigationController;
class UIViewController;
class UIViewControllerAnimatedTransitioning;
class UIViewControllerInteractiveTransitioning;

enum class UINavigationControllerOperation { none, push, pop };

// Hears when a navigation controller is about to show, and has shown, a controller on top, and
// may give a push or pop its own animations (and an interaction controller to drive them).
class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;
    virtual void willShow(UINavigationController& /*navigationController*/, UIViewController& /*controller*/,
                          bool /*animated*/) {}
    virtual void didShow(UINavigationController& /*navigationController*/, UIViewController& /*controller*/,
                         bool /*animated*/) {}
    // None: the platform's slide.
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationController(
        UINavigationController& /*navigationController*/, UINavigationControllerOperation /*operation*/,
        UIViewController& /*from*/, UIViewController& /*to*/) {
        return nullptr;
    }
    // Asked only when an animation controller was given.
    virtual std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionController(
        UINavigationController& /*navigationController*/,
        UIViewControllerAnimatedTransitioning& /*animator*/) {
        return nullptr;
    }
};

}  // namespace ui
