#pragma once

#include "ui/UIViewControllerAnimatedTransitioning.hpp"

namespace ui {

// The platform's own presentation animations: the presented view rises from the bottom edge
// (cover vertical, also used for sheets) or fades in (cross-dissolve), and leaves the same
// way. Followed linearly while a finger drives the transition.
class ModalTransitionAnimator final : public UIViewControllerAnimatedTransitioning {
public:
    enum class Motion { coverVertical, crossDissolve };
    enum class Direction { presenting, dismissing };
    static constexpr double coverVerticalDuration = 0.4;
    static constexpr double crossDissolveDuration = 0.3;

    ModalTransitionAnimator(Motion motion, Direction direction);

    double transitionDuration(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) const override;
    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;

private:
    Motion motion_;
    Direction direction_;

    void present(const std::shared_ptr<UIViewControllerContextTransitioning>& context);
    void dismiss(const std::shared_ptr<UIViewControllerContextTransitioning>& context);
};

}  // namespace ui
