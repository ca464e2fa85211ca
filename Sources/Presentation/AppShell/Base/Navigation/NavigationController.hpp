#pragma once

#include <functional>
#include <memory>

#include "Presentation/AppShell/Base/Navigation/ZovaStyledNavigationController.hpp"

namespace zova {

// The stack the tab bar, the coordinators and the modal flows use: the app's background and
// bar tint, a light status bar that changes as the visible screen below it asks, and a status
// bar read again after each of its presentations and dismissals.
//
// The status bar itself follows the top screen (the platform stack hands the question on);
// the style and hidden answers here are what the stack says for itself.
class NavigationController : public ZovaStyledNavigationController {
public:
    explicit NavigationController(NavigationBarFactory navigationBarClass = nullptr)
        : ZovaStyledNavigationController(std::move(navigationBarClass)) {}
    // init(rootViewController:)
    static std::shared_ptr<NavigationController> make(std::shared_ptr<ui::UIViewController> root = nullptr);

    void viewDidLoad() override;
    ui::UIStatusBarStyle preferredStatusBarStyle() const override {
        return ui::UIStatusBarStyle::lightContent;
    }
    bool prefersStatusBarHidden() const override { return false; }
    // The visible screen's own animation (following tops, tabs and presented screens from the
    // top of the stack); fade for an empty stack or when nothing is found.
    ui::UIStatusBarAnimation preferredStatusBarUpdateAnimation() const override;

    void present(const std::shared_ptr<ui::UIViewController>& controller, bool animated,
                 std::function<void()> completion = {}) override;
    void dismiss(bool animated, std::function<void()> completion = {}) override;
};

}  // namespace zova
