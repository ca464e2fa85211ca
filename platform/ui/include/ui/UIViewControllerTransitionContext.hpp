#pragma once

#include <functional>
#include <memory>

#include "ui/UIViewAnimationOptions.hpp"
#include "ui/UIViewControllerContextTransitioning.hpp"

namespace ui {

class UIViewControllerAnimatedTransitioning;
class UIViewControllerInteractiveTransitioning;
class UIViewControllerTransitionCoordinator;

// The context of one transition between two controllers, for any container that runs custom
// animators (presentation, navigation, tab bars). The container builds it with the views and
// frames, sets its two hooks and calls `start`; the context then calls the interaction
// controller's `startInteractiveTransition` when it wants an interactive start, else the
// animator's `animateTransition` (with the coordinator's alongside animations), and on the
// animator's `completeTransition`: the coordinator's completions, `onTransitionEnd` (the
// container's bookkeeping and appearance callbacks), the animator's `animationEnded`, then
// `afterAnimationEnded` (the caller's completion). Main thread only.
class UIViewControllerTransitionContext final
    : public UIViewControllerContextTransitioning,
      public std::enable_shared_from_this<UIViewControllerTransitionContext> {
public:
    struct Participant {
        std::shared_ptr<UIViewController> controller;
        // Empty when the animator should leave this controller's view alone.
        std::shared_ptr<UIView> view;
        CGRect initialFrame;
        CGRect finalFrame;
    };
    struct Setup {
        std::shared_ptr<UIView> containerView;
        Participant from;
        Participant to;
        bool animated = true;
        UIModalPresentationStyle presentationStyle = UIModalPresentationStyle::none;
    };
    using EndHook = std::function<void(bool didComplete)>;

    explicit UIViewControllerTransitionContext(Setup setup);
    ~UIViewControllerTransitionContext() override;
    static std::shared_ptr<UIViewControllerTransitionContext> make(Setup setup);

    EndHook onTransitionEnd;
    EndHook afterAnimationEnded;

    // Runs the transition (once). With no interaction controller, or one that does not want
    // an interactive start, the animator animates at once.
    void start(std::shared_ptr<UIViewControllerAnimatedTransitioning> animator,
               std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionController = nullptr);
    // For interaction controllers that drive the animator themselves (percent-driven): calls
    // the animator's `animateTransition` and the alongside animations, once.
    void runAnimations();

    const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator() const { return animator_; }
    const std::shared_ptr<UIViewControllerInteractiveTransitioning>& interactionController() const {
        return interactor_;
    }
    const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator();
    double duration() const;
    double percentComplete() const { return percent_; }
    bool initiallyInteractive() const { return initiallyInteractive_; }
    bool hasCompleted() const { return completed_; }
    // Set by the interaction controller when it hands the rest of the transition back.
    double completionVelocity = 1;
    UIViewAnimationCurve completionCurve = UIViewAnimationCurve::easeInOut;

    // UIViewControllerContextTransitioning
    std::shared_ptr<UIView> containerView() const override { return setup_.containerView; }
    std::shared_ptr<UIViewController> viewController(UITransitionContextViewControllerKey key) const override;
    std::shared_ptr<UIView> view(UITransitionContextViewKey key) const override;
    CGRect initialFrame(const UIViewController& controller) const override;
    CGRect finalFrame(const UIViewController& controller) const override;
    bool isAnimated() const override { return setup_.animated; }
    bool isInteractive() const override { return interactive_; }
    bool transitionWasCancelled() const override { return cancelled_; }
    UIModalPresentationStyle presentationStyle() const override { return setup_.presentationStyle; }
    void updateInteractiveTransition(double percentComplete) override;
    void finishInteractiveTransition() override;
    void cancelInteractiveTransition() override;
    void pauseInteractiveTransition() override;
    void completeTransition(bool didComplete) override;

private:
    Setup setup_;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator_;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactor_;
    std::shared_ptr<UIViewControllerTransitionCoordinator> coordinator_;
    double percent_ = 0;
    bool started_ = false;
    bool animationsRun_ = false;
    bool interactive_ = false;
    bool initiallyInteractive_ = false;
    bool cancelled_ = false;
    bool completed_ = false;

    const Participant* participant(const UIViewController& controller) const;
};

}  // namespace ui
