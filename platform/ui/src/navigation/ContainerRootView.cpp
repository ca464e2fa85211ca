/*
 * Wraps each layout pass in the controller's will and did callbacks, and forwards trait changes
 * after the base class has handled them.
 */
#include "ContainerRootView.hpp"

#include "ui/UIViewController.hpp"

namespace ui {

ContainerRootView::ContainerRootView(const CGRect& frame, std::weak_ptr<UIViewController> controller,
                                     std::function<void()> layout)
    : UIView(frame), controller_(std::move(controller)), layout_(std::move(layout)) {
    autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
}

void ContainerRootView::layoutSubviews() {
    // Locked once for the whole pass, so the controller can't vanish between the two callbacks.
    // The layout callback runs even when the controller is already gone.
    auto controller = controller_.lock();
    if (controller) controller->viewWillLayoutSubviews();
    UIView::layoutSubviews();
    if (layout_) layout_();
    if (controller) controller->viewDidLayoutSubviews();
}

void ContainerRootView::traitCollectionDidChange(const UITraitCollection& previous) {
    UIView::traitCollectionDidChange(previous);
    if (auto controller = controller_.lock()) controller->traitCollectionDidChange(previous);
}

}  // namespace ui
