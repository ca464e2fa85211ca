/*
 * Finds windows and controllers in the running app and embeds one controller in another. The
 * embedding helpers build on each other, the sliding one moving a view that is already pinned in
 * place. The searches go up through parents, or down through presented controllers and containers;
 * the two downward ones differ in when they look for a presentation and in what an empty container
 * gives.
 */
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"

#include "ui/UIApplication.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UITabBarController.hpp"
#include "ui/UIViewPropertyAnimator.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {

using ui::UIViewController;

std::shared_ptr<ui::UIWindow> currentKeyWindow() { return ui::UIApplication::shared()->keyWindow(); }

std::shared_ptr<UIViewController> rootViewController(const ui::UIWindow& window) {
    return ui::UIApplication::shared()->windowScene()->rootViewController(window);
}

void embedFilling(UIViewController& parent, const std::shared_ptr<UIViewController>& child) {
    // Containment goes in this order: the child is added, its view is placed, and only then is it
    // told that the move is done.
    parent.addChild(child);
    const auto& host = parent.view();
    const auto& view = child->view();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Must precede the constraints, which can only be activated between views that share an
    // ancestor.
    host->addSubview(view);
    ui::NSLayoutConstraint::activate({
        view->leadingAnchor().constraintEqualTo(host->leadingAnchor()),
        view->trailingAnchor().constraintEqualTo(host->trailingAnchor()),
        view->topAnchor().constraintEqualTo(host->topAnchor()),
        view->bottomAnchor().constraintEqualTo(host->bottomAnchor()),
    });
    child->didMoveToParentViewController(&parent);
}

void embedSlidingUp(UIViewController& parent, const std::shared_ptr<UIViewController>& child) {
    embedFilling(parent, child);
    const auto& host = parent.view();
    const auto& view = child->view();
    // The transform shifts the drawing and leaves the constraints alone. With a host 800 points
    // high, the view starts 800 points down and returns to its pinned place.
    view->setTransform(ui::CGAffineTransform::translation(0, host->bounds().height()));
    auto animator = ui::UIViewPropertyAnimator::make(
        0.7, 0.85, [view] { view->setTransform(ui::CGAffineTransform::identity()); }, 0);
    animator->startAnimation();
}

std::shared_ptr<UIViewController> rootParent(const std::shared_ptr<UIViewController>& controller) {
    auto root = controller;
    while (root && root->parent()) root = root->parent();
    return root;
}

std::shared_ptr<UIViewController> visibleLeaf(const std::shared_ptr<UIViewController>& controller) {
    if (auto tabs = std::dynamic_pointer_cast<ui::UITabBarController>(controller)) {
        auto selected = tabs->selectedViewController();
        // An empty container gives null, not the container itself. A null argument fails both
        // casts and is returned as it is.
        return selected ? visibleLeaf(selected) : nullptr;
    }
    if (auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(controller)) {
        auto top = navigation->topViewController();
        return top ? visibleLeaf(top) : nullptr;
    }
    return controller;
}

std::shared_ptr<UIViewController> currentTopViewController() {
    auto window = currentKeyWindow();
    if (!window) return nullptr;
    auto top = rootViewController(*window);
    if (!top) return nullptr;
    while (auto presented = top->presentedViewController()) top = presented;
    // Presentations are followed from the root first, and containers only after that.
    return visibleLeaf(top);
}

std::shared_ptr<UIViewController> topMostViewController(const std::shared_ptr<UIViewController>& controller) {
    auto current = controller;
    // The limit of 64 steps ends the walk even if the links form a loop.
    for (int depth = 0; current && depth < 64; ++depth) {
        std::shared_ptr<UIViewController> next = current->presentedViewController();
        // A presented controller covers the container's own content, so it is tried first at each
        // step.
        if (!next) {
            if (auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(current))
                next = navigation->topViewController();
            else if (auto tabs = std::dynamic_pointer_cast<ui::UITabBarController>(current))
                next = tabs->selectedViewController();
        }
        // An empty container is therefore returned itself, unlike in visibleLeaf.
        if (!next) break;
        current = next;
    }
    return current;
}

}  // namespace zova
