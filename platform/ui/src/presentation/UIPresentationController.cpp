/*
 * Supplies the defaults of a presentation: the presented controller's own view, a frame that fills
 * the container, and the coordinator of the running transition. The machinery fills in the
 * container and the style later, and a user's dismissal is handed back to it.
 */
#include "ui/UIPresentationController.hpp"

#include "UIPresentationMachinery.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIViewControllerInteractiveTransitioning.hpp"
#include "ui/UIViewControllerTransitionContext.hpp"
#include "ui/UIViewControllerTransitionCoordinator.hpp"

namespace ui {

UIPresentationController::UIPresentationController(const std::shared_ptr<UIViewController>& presented,
                                                   const std::shared_ptr<UIViewController>& presenting)
    : presented_(presented), presenting_(presenting) {}

UIPresentationController::~UIPresentationController() = default;

std::shared_ptr<UIView> UIPresentationController::presentedView() const {
    auto presented = presentedViewController();
    return presented ? presented->view() : nullptr;
}

// The machinery reads this once the container is in place, as the presented view's target frame;
// with no container it is an empty rectangle.
CGRect UIPresentationController::frameOfPresentedViewInContainerView() const {
    return container_ ? container_->bounds() : CGRect{};
}

std::shared_ptr<UIViewControllerTransitionCoordinator> UIPresentationController::transitionCoordinator()
    const {
    auto presented = presentedViewController();
    return presented ? presented->transitionCoordinator() : nullptr;
}

void UIPresentationController::dismissByUser(
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactor) {
    UIPresentationMachinery::dismissByUser(*this, std::move(interactor));
}

}  // namespace ui
