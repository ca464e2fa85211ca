#pragma once

#include <memory>

#include "ui/UINavigationControllerDelegate.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewControllerAnimatedTransitioning.hpp"

namespace ui {

// Where the two screens of a push or pop are at `progress` (0 to 1): the top one slides in
// from (or out to) the right while the one below moves a little to the left.
void placeSlidingViews(UINavigationControllerOperation operation, UIView* from, UIView* to,
                       const CGRect& bounds, CGFloat progress);

// The platform's push and pop animation.
class NavigationSlideAnimator final : public UIViewControllerAnimatedTransitioning {
public:
    explicit NavigationSlideAnimator(UINavigationControllerOperation operation) : operation_(operation) {}

    double transitionDuration(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) const override;
    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;

private:
    UINavigationControllerOperation operation_;
};

}  // namespace ui
