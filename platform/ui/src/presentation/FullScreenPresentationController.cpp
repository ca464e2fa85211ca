#include "FullScreenPresentationController.hpp"

#include "ui/UIView.hpp"

namespace ui {

FullScreenPresentationController::FullScreenPresentationController(
    const std::shared_ptr<UIViewController>& presented, const std::shared_ptr<UIViewController>& presenting,
    bool removesPresentersView)
    : UIPresentationController(presented, presenting), removesPresentersView_(removesPresentersView) {}

void FullScreenPresentationController::containerViewWillLayoutSubviews() {
    // While a transition runs, the animator owns the presented view's frame.
    if (isTransitioning()) return;
    if (auto view = presentedView()) view->setFrame(frameOfPresentedViewInContainerView());
}

}  // namespace ui
