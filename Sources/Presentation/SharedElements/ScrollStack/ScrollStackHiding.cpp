// Hiding and showing the scroll stack's rows, plainly or choreographed with the controller.
#include "Presentation/SharedElements/ScrollStack/ScrollStack.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackRowAnimator.hpp"

namespace zova {

// Only an animated call that changes the row's state creates a ScrollStackRowAnimator, and
// fractionalCompletion is used on that path alone. An index without a row answers
// completion(false).
void ScrollStack::setRowHidden(std::size_t index, bool isHidden, bool animated, bool animateStack,
                               bool waitStackAnimation, Completion fractionalCompletion,
                               std::function<void(bool)> completion) {
    auto row = rowAt(index);
    if (!row) {
        if (completion) completion(false);
        return;
    }
    if (!animated) {
        row->setHidden(isHidden);
        // The controller gets the end callback with no begin before it, even when the row already
        // had this state, because the equality check comes after this branch.
        if (auto* animatable = dynamic_cast<ScrollStackRowAnimatable*>(row->controller().get()))
            animatable->didEndAnimationTransition(isHidden);
        if (completion) completion(true);
        return;
    }
    // Nothing would move, so success is reported at once and the controller hears nothing.
    if (row->isHidden() == isHidden) {
        if (completion) completion(true);
        return;
    }
    auto animator = std::make_shared<ScrollStackRowAnimator>(row, isHidden, std::move(completion),
                                                             std::move(fractionalCompletion));
    animator->start(animateStack, waitStackAnimation);
}

void ScrollStack::setRowsHidden(const std::vector<std::size_t>& indexes, bool isHidden, bool animated,
                                std::function<void(bool)> completion) {
    // The per-row changes report nothing; the caller hears once, when all have been started.
    for (auto index : indexes) setRowHidden(index, isHidden, animated, true, true);
    // True is passed even for an empty list or for indexes without a row, so it does not prove
    // that each change took effect.
    if (completion) completion(true);
}

}  // namespace zova
