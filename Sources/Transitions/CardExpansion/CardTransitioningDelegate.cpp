/*
 * Pairs each presented screen with the card state current at that moment, so the closing animator
 * can be given the same card. cardExpandInfo has to be set before the presentation asks for its
 * animator.
 */
#include "Transitions/CardExpansion/CardTransitioningDelegate.hpp"

#include "Transitions/CardExpansion/CardExpandAnimator.hpp"

namespace zova {

std::shared_ptr<ui::UIViewControllerAnimatedTransitioning>
CardTransitioningDelegate::animationControllerForPresented(
    const std::shared_ptr<ui::UIViewController>& presented, const std::shared_ptr<ui::UIViewController>&,
    const std::shared_ptr<ui::UIViewController>&) {
    // Drops entries of destroyed screens and any earlier entry of this one, so a screen presented
    // again has a single, current card.
    std::erase_if(opened_, [&presented](const auto& entry) {
        auto screen = entry.first.lock();
        return !screen || screen == presented;
    });
    if (presented) opened_.emplace_back(presented, cardExpandInfo);
    return CardExpandAnimator::make(cardExpandInfo, CardExpandAnimator::Direction::opening);
}

std::shared_ptr<ui::UIViewControllerAnimatedTransitioning>
CardTransitioningDelegate::animationControllerForDismissed(
    const std::shared_ptr<ui::UIViewController>& dismissed) {
    auto card = cardExpandInfo;
    // A screen without an entry keeps the latest card.
    for (const auto& [screen, openedFrom] : opened_)
        if (dismissed && screen.lock() == dismissed) card = openedFrom;
    return CardExpandAnimator::make(std::move(card), CardExpandAnimator::Direction::closing);
}

}  // namespace zova
