/*
 * Makes a scroll stack the root view and, through the stack's onChangeRow callback, attaches and
 * detaches the rows' view controllers as children.
 */
#include "Presentation/SharedElements/ScrollStack/ScrollStackViewController.hpp"

namespace zova {

const std::shared_ptr<ScrollStack>& ScrollStackViewController::scrollStack() {
    if (!scrollStack_) scrollStack_ = ScrollStack::make();
    return scrollStack_;
}

void ScrollStackViewController::loadView() {
    const auto& stack = scrollStack();
    setView(stack);
    // The controller owns the stack and the stack stores the handler, so a strong capture would
    // form a reference cycle.
    std::weak_ptr<ScrollStackViewController> weak =
        std::static_pointer_cast<ScrollStackViewController>(shared_from_this());
    stack->onChangeRow = [weak](ScrollStackRow& row, bool leaving) {
        auto self = weak.lock();
        const auto& controller = row.controller();
        if (!self || !controller) return;
        if (!leaving) {
            // Already a child when its content moves to a new row.
            if (controller->parent() == self) return;
            self->addChild(controller);
            controller->didMoveToParentViewController(self.get());
        } else if (controller->parent() == self) {
            // UIKit containment order: announce the departure first, then remove.
            controller->willMoveToParentViewController(nullptr);
            controller->removeFromParent();
        }
    };
}

void ScrollStackViewController::viewDidAppear(bool animated) {
    ZovaStyledViewController::viewDidAppear(animated);
    if (automaticallyFlashScrollIndicators) scrollStack()->flashScrollIndicators();
}

}  // namespace zova
