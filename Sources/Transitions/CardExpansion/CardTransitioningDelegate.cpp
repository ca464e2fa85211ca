#include "Transitions/CardExpansion/CardTransitioningDelegate.hpp"

#include "Transitions/CardExpansion/CardExpandAnimator.hpp"

namespace zova {

std::shared_ptr<ui::UIViewControllerAnimatedTransitioning>
CardTransitioningDelegate::animationControllerForPresented(const std::shared_ptr<ui::UIViewController>&,
                                                           const std::shared_ptr<ui::UIViewController>&,
                                                           const std::shared_ptr<ui::UIViewController>&) {
    return CardExpandAnimator::make(cardExpandInfo, CardExpandAnimator::Direction::opening);
}

std::shared_ptr<ui::UIViewControllerAnimatedTransitioning>
CardTransitioningDelegate::animationControllerForDismissed(const std::shared_ptr<ui::UIViewController>&) {
    return CardExpandAnimator::make(cardExpandInfo, CardExpandAnimator::Direction::closing);
}

}  // namespace zova
