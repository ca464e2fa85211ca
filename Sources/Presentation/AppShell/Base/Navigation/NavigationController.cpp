/*
 * Gives a stack its colours and animation settings when its view loads, and has the status bar
 * read again after modal changes. Presenting and dismissing go through the base class with the
 * caller's completion wrapped. The status bar's animation is asked of the screen currently
 * visible.
 */
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"

#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Controllers/ShellColors.hpp"
#include "Presentation/AppShell/Base/Controllers/StatusBarFollowingCompletion.hpp"
#include "Transitions/Engine/HeroConfiguration.hpp"

namespace zova {

std::shared_ptr<NavigationController> NavigationController::make(std::shared_ptr<ui::UIViewController> root) {
    auto navigation = std::make_shared<NavigationController>();
    // A null root leaves the stack empty, which preferredStatusBarUpdateAnimation allows for.
    if (root) navigation->setViewControllers({std::move(root)});
    return navigation;
}

void NavigationController::viewDidLoad() {
    // The base goes first; it also puts the view into the dark style.
    ZovaStyledNavigationController::viewDidLoad();
    // Pushes and pops use the platform's own slide: the transition engine adds no animation of
    // its own to this stack's pushes and pops.
    hero(*this).setNavigationAnimationType(HeroDefaultAnimationType::none());
    view()->setBackgroundColor(stackBackgroundColor());
    navigationBar()->setTintColor(navigationBarTintColor());
}

ui::UIStatusBarAnimation NavigationController::preferredStatusBarUpdateAnimation() const {
    const auto& stack = viewControllers();
    // Calling back() on an empty stack would be undefined, so this check has to come first.
    if (stack.empty()) return ui::UIStatusBarAnimation::fade;
    auto visible = topMostViewController(stack.back());
    return visible ? visible->preferredStatusBarUpdateAnimation() : ui::UIStatusBarAnimation::fade;
}

void NavigationController::present(const std::shared_ptr<ui::UIViewController>& controller, bool animated,
                                   std::function<void()> completion) {
    // shared_from_this needs a stack owned by a shared_ptr, as make() returns it.
    ZovaStyledNavigationController::present(
        controller, animated, completionUpdatingStatusBar(shared_from_this(), std::move(completion)));
}

void NavigationController::dismiss(bool animated, std::function<void()> completion) {
    ZovaStyledNavigationController::dismiss(
        animated, completionUpdatingStatusBar(shared_from_this(), std::move(completion)));
}

}  // namespace zova
