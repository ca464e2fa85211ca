#pragma once

#include <memory>

#include "ui/UIViewControllerInteractiveTransitioning.hpp"

namespace ui {

class CADisplayLink;
class UIViewControllerTransitionContext;
class UIViewPropertyAnimator;

// An interaction controller that plays the animator's animations by fraction: once started
// it holds them paused (the animator's interruptible animator if it has one, otherwise the
// container's layer time), `update` scrubs them, and `finish` or `cancel` lets them run on
// to the end or back to the start at `completionSpeed` with `completionCurve`. The animator
// still ends the transition with `completeTransition(!transitionWasCancelled)`. Main thread
// only; held by `std::shared_ptr`.
class UIPercentDrivenInteractiveTransition
    : public UIViewControllerInteractiveTransitioning,
      public std::enable_shared_from_this<UIPercentDrivenInteractiveTransition> {
public:
    UIPercentDrivenInteractiveTransition();
    ~UIPercentDrivenInteractiveTransition() override;
    static std::shared_ptr<UIPercentDrivenInteractiveTransition> make() {
        return std::make_shared<UIPercentDrivenInteractiveTransition>();
    }

    void startInteractiveTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    double completionSpeed() const override { return completionSpeed_; }
    UIViewAnimationCurve completionCurve() const override { return completionCurve_; }
    bool wantsInteractiveStart() const override { return wantsInteractiveStart_; }

    void setCompletionSpeed(double speed);
    void setCompletionCurve(UIViewAnimationCurve curve) { completionCurve_ = curve; }
    void setWantsInteractiveStart(bool wants) { wantsInteractiveStart_ = wants; }

    // The animator's duration, and how far the transition is (0 to 1).
    double duration() const { return duration_; }
    double percentComplete() const { return percent_; }

    // Ignored before the transition starts and after it was finished or cancelled.
    void updateInteractiveTransition(double percentComplete);
    void pauseInteractiveTransition();
    void finishInteractiveTransition();
    void cancelInteractiveTransition();

private:
    std::shared_ptr<UIViewControllerTransitionContext> context_;
    std::shared_ptr<UIViewPropertyAnimator> propertyAnimator_;
    std::shared_ptr<CADisplayLink> link_;
    double duration_ = 0;
    double percent_ = 0;
    double pausedAt_ = 0;
    double completionSpeed_ = 1;
    UIViewAnimationCurve completionCurve_ = UIViewAnimationCurve::easeInOut;
    bool wantsInteractiveStart_ = true;
    bool ending_ = false;

    void scrubTo(double percent);
    void runTo(double target);
    void resumeLayerAt(double percent);
};

}  // namespace ui
