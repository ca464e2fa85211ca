#pragma once

#include <memory>

#include "Presentation/SharedElements/Cards/CardExpandInfo.hpp"
#include "Transitions/CardExpansion/CardExpandGeometry.hpp"
#include "ui/UIViewControllerAnimatedTransitioning.hpp"

namespace ui {
class UIView;
class UIViewController;
}  // namespace ui

namespace zova {

class CardTransitioningViewController;

// Grows a presented screen out of its card and shrinks a dismissed one back onto it, with one
// spring over the whole duration. The card's frame is read once, when the animator is made, so
// a close returns to wherever the card is when the dismissal starts. A screen the card cannot
// morph into (no card state, or a card without a usable frame) fades in and out instead.
class CardExpandAnimator final : public ui::UIViewControllerAnimatedTransitioning,
                                 public std::enable_shared_from_this<CardExpandAnimator> {
public:
    enum class Direction { opening, closing };

    static constexpr double duration = 0.75;
    static constexpr double springDamping = 0.8;
    static constexpr double springVelocity = 0;

    CardExpandAnimator(std::shared_ptr<CardExpandInfo> cardExpandInfo, Direction direction);
    static std::shared_ptr<CardExpandAnimator> make(std::shared_ptr<CardExpandInfo> cardExpandInfo,
                                                    Direction direction);

    const std::shared_ptr<CardExpandInfo>& cardExpandInfo() const { return cardExpandInfo_; }
    const ui::CGRect& originFrame() const { return originFrame_; }
    bool presenting() const { return direction_ == Direction::opening; }

    // The hooks of what is presented: the first controller of a navigation stack, when it adopts
    // them; none for anything else.
    static std::shared_ptr<CardTransitioningViewController> hooksOf(
        const std::shared_ptr<ui::UIViewController>& controller);

    double transitionDuration(
        const std::shared_ptr<ui::UIViewControllerContextTransitioning>& context) const override;
    void animateTransition(const std::shared_ptr<ui::UIViewControllerContextTransitioning>& context) override;

private:
    void animateOpening(const std::shared_ptr<ui::UIViewControllerContextTransitioning>& context) const;
    void animateClosing(const std::shared_ptr<ui::UIViewControllerContextTransitioning>& context) const;
    CardExpandGeometry geometry() const;
    void setCardAlpha(ui::CGFloat alpha) const;

    std::shared_ptr<CardExpandInfo> cardExpandInfo_;
    ui::CGRect originFrame_;
    Direction direction_;
};

}  // namespace zova
