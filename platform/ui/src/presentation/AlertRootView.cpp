/*
 * Passes an alert view's layout passes and key presses on to its controller, which it holds
 * weakly.
 */
#include "AlertRootView.hpp"

#include "ui/UIAlertController.hpp"

namespace ui {

AlertRootView::AlertRootView(const CGRect& frame, std::weak_ptr<UIAlertController> controller)
    : UIView(frame), controller_(std::move(controller)) {
    isOpaque = false;
    autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
}

void AlertRootView::layoutSubviews() {
    // Locked once for the whole pass, so a controller found here stays alive up to the did-layout
    // call.
    auto controller = controller_.lock();
    if (controller) controller->viewWillLayoutSubviews();
    if (controller) controller->layoutPanels(*this);
    UIView::layoutSubviews();
    if (controller) controller->viewDidLayoutSubviews();
}

bool AlertRootView::pressKey(UIKey key, UIKeyModifierFlags modifiers) {
    // Keys the controller doesn't handle go on to UIResponder.
    if (auto controller = controller_.lock(); controller && controller->handleKey(key)) return true;
    return UIResponder::pressKey(key, modifiers);
}

}  // namespace ui
