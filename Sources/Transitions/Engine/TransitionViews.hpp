#pragma once

#include <memory>
#include <vector>

#include "ui/CATransform3D.hpp"

namespace ui {
class CALayer;
class UIView;
}  // namespace ui

namespace zova {

// Helpers of the engine over views and layers.

// The views of a tree that take part in a transition, in pre-order: none when the view's
// `hero` test says no or its alpha is 0, or when it is hidden inside a collection or stack view,
// or is a hidden table cell; only the view itself when its subviews are not collected.
std::vector<std::shared_ptr<ui::UIView>> transitionViews(const std::shared_ptr<ui::UIView>& view);

// The view's layer drawn into an image of its bounds (opaque when the view is), shown by an
// image view wrapped so that it resizes; an empty plain view when no image can be drawn.
std::shared_ptr<ui::UIView> layerRenderedSnapshot(ui::UIView& view);

// The layer's transform composed with its ancestors' up to `target` (or a window's layer, or
// the root), each ancestor's transform applied after what lies below it.
ui::CATransform3D accumulatedTransform(const ui::CALayer& layer, const ui::CALayer* target);

// Removes the animations the engine added (keys beginning "hero.").
void removeTransitionAnimations(ui::CALayer& layer);

}  // namespace zova
