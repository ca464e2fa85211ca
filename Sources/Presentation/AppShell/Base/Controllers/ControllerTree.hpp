#pragma once

#include <memory>

#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

// Helpers over the controller tree.

// The app's key window (`UIApplication.currentKeyWindow`); none before one is shown.
std::shared_ptr<ui::UIWindow> currentKeyWindow();
// The root controller of `window` in the application's scene.
std::shared_ptr<ui::UIViewController> rootViewController(const ui::UIWindow& window);

// Adds `child` with its view pinned to all four edges of `parent`'s view.
void embedFilling(ui::UIViewController& parent, const std::shared_ptr<ui::UIViewController>& child);
// Embeds `child` filling `parent`'s view, then slides it up from below over 0.7 s with a spring
// (damping 0.85).
void embedSlidingUp(ui::UIViewController& parent, const std::shared_ptr<ui::UIViewController>& child);
// The controller at the top of `controller`'s parent chain (itself without a parent).
std::shared_ptr<ui::UIViewController> rootParent(const std::shared_ptr<ui::UIViewController>& controller);
// Into a tab bar's selected controller and a navigation stack's top one, down to a screen;
// none when a container shows nothing.
std::shared_ptr<ui::UIViewController> visibleLeaf(const std::shared_ptr<ui::UIViewController>& controller);
// The last controller presented from the key window's root, and its visible leaf; none
// without a key window or root.
std::shared_ptr<ui::UIViewController> currentTopViewController();
// What the user sees from `controller` down: presented controllers, navigation tops and
// selected tabs, followed to the end.
std::shared_ptr<ui::UIViewController> topMostViewController(
    const std::shared_ptr<ui::UIViewController>& controller);

}  // namespace zova
