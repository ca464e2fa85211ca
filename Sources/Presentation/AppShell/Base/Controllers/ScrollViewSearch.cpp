/*
 * Searches a controller hierarchy for a scroll view, descending through containers first and then
 * through the view tree of a plain controller. The search is mutually recursive, so containers may
 * nest to any depth.
 */
#include "Presentation/AppShell/Base/Controllers/ScrollViewSearch.hpp"

#include "ui/UINavigationController.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UITabBarController.hpp"

namespace zova {
namespace {

// `view` must not be null, as it is dereferenced when the cast fails.
std::shared_ptr<ui::UIScrollView> firstScrollView(const std::shared_ptr<ui::UIView>& view) {
    if (auto scroll = std::dynamic_pointer_cast<ui::UIScrollView>(view)) return scroll;
    for (const auto& subview : view->subviews())
        if (auto found = firstScrollView(subview)) return found;
    return nullptr;
}

std::shared_ptr<ui::UIScrollView> firstAmong(
    const std::vector<std::shared_ptr<ui::UIViewController>>& controllers) {
    for (const auto& controller : controllers)
        if (auto found = recursivelyTryToFindScrollView(controller)) return found;
    return nullptr;
}

}  // namespace

std::shared_ptr<ui::UIScrollView> recursivelyTryToFindScrollView(
    const std::shared_ptr<ui::UIViewController>& controller) {
    if (!controller) return nullptr;
    if (auto tabs = std::dynamic_pointer_cast<ui::UITabBarController>(controller))
        return firstAmong(tabs->viewControllers());
    // An empty stack falls through and is searched by its own view like a plain controller.
    if (auto stack = std::dynamic_pointer_cast<ui::UINavigationController>(controller);
        stack && !stack->viewControllers().empty())
        return firstAmong(stack->viewControllers());
    // `viewIfLoaded` keeps the search from loading the views of tabs not yet opened.
    const auto& view = controller->viewIfLoaded();
    if (!view || !view->window()) return nullptr;
    return firstScrollView(view);
}

}  // namespace zova
