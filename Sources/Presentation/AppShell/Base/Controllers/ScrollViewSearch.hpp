#pragma once

#include <memory>

namespace ui {
class UIScrollView;
class UIViewController;
}  // namespace ui

namespace zova {

// The first scroll view a controller shows, or none: for a tab bar, the first found among its
// controllers in order; for a navigation stack, the first among its stacked controllers; for
// any other controller, a depth-first search of its view tree, once that view is loaded and in
// a window (the view itself when it scrolls; else each subview in order, itself or its subtree).
std::shared_ptr<ui::UIScrollView> recursivelyTryToFindScrollView(
    const std::shared_ptr<ui::UIViewController>& controller);

}  // namespace zova
