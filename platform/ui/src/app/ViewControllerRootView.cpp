/*
 * Forwards a root view's layout passes and trait changes to its controller, and acts as a plain
 * UIView once the controller is gone.
 */
#include "ViewControllerRootView.hpp"

#include "ui/UIViewController.hpp"

namespace ui {

ViewControllerRootView::ViewControllerRootView(const CGRect& frame,
                                               std::weak_ptr<UIViewController> controller)
    : UIView(frame), controller_(std::move(controller)) {}

void ViewControllerRootView::layoutSubviews() {
    // Locked once for the whole pass, so the controller stays alive between the two callbacks even
    // if layout drops its other owners.
    auto controller = controller_.lock();
    if (controller) controller->viewWillLayoutSubviews();
    UIView::layoutSubviews();
    if (controller) controller->viewDidLayoutSubviews();
}

void ViewControllerRootView::traitCollectionDidChange(const UITraitCollection& previous) {
    UIView::traitCollectionDidChange(previous);
    if (auto controller = controller_.lock()) controller->traitCollectionDidChange(previous);
}

}  // namespace ui
