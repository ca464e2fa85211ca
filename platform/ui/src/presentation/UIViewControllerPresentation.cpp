// The presentation members of UIViewController; the work is done by UIPresentationMachinery.
#include "UIPresentationMachinery.hpp"
#include "ui/UISheetPresentationController.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIViewControllerTransitionCoordinator.hpp"

namespace ui {

void UIViewController::present(const std::shared_ptr<UIViewController>& controller, bool animated,
                               std::function<void()> completion) {
    UIPresentationMachinery::present(*this, controller, animated, std::move(completion));
}

void UIViewController::dismiss(bool animated, std::function<void()> completion) {
    UIPresentationMachinery::dismiss(*this, animated, std::move(completion));
}

std::shared_ptr<UISheetPresentationController> UIViewController::sheetPresentationController() {
    return UIPresentationMachinery::sheetPresentationController(*this);
}

std::shared_ptr<UIPresentationController> UIViewController::presentationController() const {
    // Made ahead on first use: the controller is shared and mutable whatever this call's view of it.
    return UIPresentationMachinery::presentationController(const_cast<UIViewController&>(*this));
}

std::shared_ptr<UIViewControllerTransitionCoordinator> UIViewController::transitionCoordinator() const {
    return UIPresentationMachinery::transitionCoordinator(*this);
}

}  // namespace ui
