#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Transitions/Engine/HeroAnimator.hpp"
#include "Transitions/Engine/HeroContext.hpp"
#include "Transitions/Engine/HeroDefaultAnimationType.hpp"
#include "Transitions/Engine/HeroPlugin.hpp"
#include "Transitions/Engine/HeroPreprocessor.hpp"
#include "Transitions/Engine/HeroProgressRunner.hpp"
#include "Transitions/Engine/HeroTransitionDelegate.hpp"
#include "Transitions/Engine/HeroTransitionState.hpp"
#include "Transitions/Engine/HeroViewOrderingStrategy.hpp"
#include "ui/UIColor.hpp"
#include "ui/UITabBarControllerDelegate.hpp"
#include "ui/UIViewControllerAnimatedTransitioning.hpp"
#include "ui/UIViewControllerContextTransitioning.hpp"
#include "ui/UIViewControllerInteractiveTransitioning.hpp"
#include "ui/UIViewControllerTransitioningDelegate.hpp"

namespace ui {
class UIView;
class UIViewController;
}  // namespace ui

namespace zova {

// Runs one declarative view-controller transition at a time: views with the same hero id on the
// two screens morph into each other, others follow their modifiers, whole screens take a default
// animation. It answers where the platform asks for transition objects (a tab bar's delegate, a
// presented controller's transitioning delegate) and is itself the animated and interactive
// transition. Phases: preparing (`start`), animating (`animate`), ending (`complete`); progress
// runs by a display-link clock or under the caller's hand. Calls in a state that does not accept
// them return without effect. Main thread only; always held by `std::shared_ptr`.
class HeroTransition : public std::enable_shared_from_this<HeroTransition>,
                       public ui::UITabBarControllerDelegate,
                       public ui::UIViewControllerTransitioningDelegate,
                       public ui::UIViewControllerAnimatedTransitioning,
                       public ui::UIViewControllerInteractiveTransitioning,
                       public HeroProgressRunnerDelegate {
public:
    using ViewPtr = std::shared_ptr<ui::UIView>;
    using ControllerPtr = std::shared_ptr<ui::UIViewController>;
    using ContextPtr = std::shared_ptr<ui::UIViewControllerContextTransitioning>;
    // The shortest run the clock bothers with: anything shorter ends at once.
    static constexpr double shortestRun = 1.0 / 120;
    // What the platform is told a transition lasts (the animators decide the real length).
    static constexpr double reportedDuration = 0.375;

    HeroTransition() = default;
    ~HeroTransition() override;
    static std::shared_ptr<HeroTransition> make() { return std::make_shared<HeroTransition>(); }

    // Configuration (kept across transitions).
    std::weak_ptr<HeroTransitionDelegate> delegate;
    HeroDefaultAnimationType defaultAnimation = HeroDefaultAnimationType::automatic();
    ui::UIColor containerColor = ui::UIColor::black();
    bool isUserInteractionEnabled = false;
    HeroViewOrderingStrategy viewOrderingStrategy = HeroViewOrderingStrategy::automatic;
    HeroDefaultAnimationType::Strategy defaultAnimationDirectionStrategy =
        HeroDefaultAnimationType::Strategy::forceLeftToRight;

    HeroTransitionState state() const { return state_; }
    void setState(HeroTransitionState state);
    bool isTransitioning() const { return state_ != HeroTransitionState::possible; }
    bool isPresenting = true;
    // True while nobody but the caller moves progress (the clock is not running).
    bool interactive() const { return !progressRunner().isRunning(); }
    double progress() const { return progress_; }
    void setProgress(double progress);
    double totalDuration = 0;

    // The current transition.
    ViewPtr container;
    ViewPtr transitionContainer;
    std::function<void(bool finished)> completionCallback;
    std::function<void(bool animating)> beginCallback;
    std::vector<std::shared_ptr<HeroPreprocessor>> processors;
    std::vector<std::shared_ptr<HeroAnimator>> animators;
    std::vector<std::shared_ptr<HeroPlugin>> plugins;
    std::vector<ViewPtr> animatingFromViews;
    std::vector<ViewPtr> animatingToViews;
    std::weak_ptr<ui::UIView> originalSuperview;
    std::optional<ui::CGRect> originalFrame;
    std::optional<ui::CGRect> originalFrameInContainer;
    ControllerPtr toViewController;
    ControllerPtr fromViewController;
    const std::shared_ptr<HeroContext>& context() const { return context_; }
    std::optional<std::vector<std::shared_ptr<HeroProgressUpdateObserver>>> progressUpdateObservers;
    HeroProgressRunner& progressRunner() const;
    std::weak_ptr<ui::UIViewControllerContextTransitioning> transitionContext;
    ViewPtr fullScreenSnapshot;
    bool forceNotInteractive = false;
    std::optional<bool> forceFinishing;
    std::optional<double> startingProgress;
    bool inNavigationController = false;
    bool inTabBarController = false;
    bool toOverFullScreen() const;
    bool fromOverFullScreen() const;

    // Phases.
    void start();
    void animate();
    void complete(bool finished) override;
    // Ends the transition after `time` seconds, played by the clock.
    void complete(double after, bool finishing);

    // For callers.
    void transition(ControllerPtr from, ControllerPtr to, ViewPtr in,
                    std::function<void(bool)> completion = {});
    void observeForProgressUpdate(std::shared_ptr<HeroProgressUpdateObserver> observer);
    enum class Animation { animated, immediate };
    void update(double progress);
    void finish(Animation animation = Animation::animated);
    void cancel(Animation animation = Animation::animated);
    void apply(const HeroModifiers& modifiers, const ViewPtr& view);
    void changeTarget(const HeroModifiers& modifiers, bool isDestination, const ViewPtr& view);

    // The platform's questions.
    bool shouldSelect(ui::UITabBarController& tabBarController, ui::UIViewController& controller) override;
    std::shared_ptr<ui::UIViewControllerAnimatedTransitioning> animationController(
        ui::UITabBarController& tabBarController, ui::UIViewController& from,
        ui::UIViewController& to) override;
    std::shared_ptr<ui::UIViewControllerInteractiveTransitioning> interactionController(
        ui::UITabBarController& tabBarController,
        ui::UIViewControllerAnimatedTransitioning& animator) override;
    std::shared_ptr<ui::UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        const ControllerPtr& presented, const ControllerPtr& presenting,
        const ControllerPtr& source) override;
    std::shared_ptr<ui::UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        const ControllerPtr& dismissed) override;
    std::shared_ptr<ui::UIViewControllerInteractiveTransitioning> interactionControllerForPresentation(
        const std::shared_ptr<ui::UIViewControllerAnimatedTransitioning>& animator) override;
    std::shared_ptr<ui::UIViewControllerInteractiveTransitioning> interactionControllerForDismissal(
        const std::shared_ptr<ui::UIViewControllerAnimatedTransitioning>& animator) override;
    double transitionDuration(const ContextPtr& context) const override;
    void animateTransition(const ContextPtr& context) override;
    void animationEnded(bool transitionCompleted) override;
    bool wantsInteractiveStart() const override { return true; }
    void startInteractiveTransition(const ContextPtr& context) override;

    // HeroProgressRunnerDelegate
    void updateProgress(double progress) override { setProgress(progress); }

private:
    // The preprocessors and animators every transition starts with, before the plugins.
    static std::vector<std::shared_ptr<HeroPreprocessor>> builtInPreprocessors();
    static std::vector<std::shared_ptr<HeroAnimator>> builtInAnimators();
    void prepareViews();
    void prepareWorkers();
    void prepareContainer();
    void collectViews();
    void putViewsBack(bool finished);
    void tellControllersOfTheEnd(bool finished);
    void reset();
    double longestResume(double timePassed, HeroAnimator::Direction direction);

    HeroTransitionState state_ = HeroTransitionState::possible;
    double progress_ = 0;
    std::shared_ptr<HeroContext> context_;
    mutable std::unique_ptr<HeroProgressRunner> progressRunner_;
};

// The process's one coordinator, made on first use; replaceable.
struct Hero {
    static std::shared_ptr<HeroTransition>& shared();
};

}  // namespace zova
