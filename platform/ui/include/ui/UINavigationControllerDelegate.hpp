#pragma once

namespace ui {

class UINavigationController;
class UIViewController;

// Hears when a navigation controller is about to show, and has shown, a controller on top.
class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;
    virtual void willShow(UINavigationController& /*navigationController*/, UIViewController& /*controller*/,
                          bool /*animated*/) {}
    virtual void didShow(UINavigationController& /*navigationController*/, UIViewController& /*controller*/,
                         bool /*animated*/) {}
};

}  // namespace ui
