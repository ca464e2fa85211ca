/*
 * Puts the presentation controller's will and did calls around each layout pass, and filters hits
 * on the container itself.
 */
#include "PresentationContainerView.hpp"

#include "ui/UIPresentationController.hpp"

namespace ui {

PresentationContainerView::PresentationContainerView(const CGRect& frame,
                                                     std::weak_ptr<UIPresentationController> controller)
    : UIView(frame), controller_(std::move(controller)) {
    autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
    isOpaque = false;
}

void PresentationContainerView::layoutSubviews() {
    auto controller = controller_.lock();
    // Comes before the base pass, so frames the controller sets here are in place for it.
    if (controller) controller->containerViewWillLayoutSubviews();
    UIView::layoutSubviews();
    if (controller) controller->containerViewDidLayoutSubviews();
}

std::shared_ptr<UIView> PresentationContainerView::hitTest(CGPoint point) {
    auto hit = UIView::hitTest(point);
    // Hits on subviews are still returned when pass-through is on.
    if (passesTouchesThrough && hit.get() == this) return nullptr;
    return hit;
}

}  // namespace ui
