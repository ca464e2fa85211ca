/*
 * Carries the coordinator's state and progress and answers the platform's requests for transition
 * objects. A request for an animated transition is accepted only in `possible`; it moves the state
 * to `notified` and returns the coordinator itself. The platform then calls `animateTransition`,
 * which records the context, fills in missing controllers and goes on to `start`, while direct
 * callers reach `start` through `transition` without a platform context. Progress enters through
 * `setProgress`, from the clock or a caller, and while animating it is spread to observers,
 * workers and the context before the delegate hears of it.
 */
#include "Transitions/Engine/HeroTransition.hpp"

#include <algorithm>

#include "ui/UITabBarController.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

namespace {

bool isOverFullScreen(const HeroTransition::ControllerPtr& controller) {
    if (!controller) return false;
    return controller->modalPresentationStyle == ui::UIModalPresentationStyle::overFullScreen ||
           controller->modalPresentationStyle == ui::UIModalPresentationStyle::overCurrentContext;
}

}  // namespace

// Returned by reference, so assigning to the result replaces the coordinator for later callers.
std::shared_ptr<HeroTransition>& Hero::shared() {
    static std::shared_ptr<HeroTransition> coordinator = HeroTransition::make();
    return coordinator;
}

HeroTransition::~HeroTransition() = default;

// Made on first use because `shared_from_this` does not work inside a constructor. The const cast
// lets const queries such as `interactive` create the runner, which gets only a weak pointer, so
// coordinator and clock do not keep each other alive.
HeroProgressRunner& HeroTransition::progressRunner() const {
    if (!progressRunner_) {
        auto self = std::const_pointer_cast<HeroTransition>(shared_from_this());
        progressRunner_ =
            std::make_unique<HeroProgressRunner>(std::weak_ptr<HeroProgressRunnerDelegate>(self));
    }
    return *progressRunner_;
}

void HeroTransition::setState(HeroTransitionState state) {
    state_ = state;
    if (state != HeroTransitionState::notified && state != HeroTransitionState::starting) {
        // The callback is taken out of the member before it runs, so it fires once even if it
        // changes the state itself. It gets true when animation begins and false when the
        // transition leaves the early states another way, for instance straight from `starting` to
        // `completing`.
        if (auto callback = std::exchange(beginCallback, nullptr))
            callback(state == HeroTransitionState::animating);
    }
    if (auto listener = delegate.lock()) listener->heroTransitionDidUpdateState(*this, state);
}

// Outside `animating` this only stores the value and tells the delegate, which lets `reset` go
// back to 0 without seeking anything.
void HeroTransition::setProgress(double progress) {
    progress_ = progress;
    if (state_ == HeroTransitionState::animating) {
        if (progressUpdateObservers) {
            const auto observers = *progressUpdateObservers;  // an observer may add another
            for (const auto& observer : observers) observer->heroDidUpdateProgress(progress);
        }
        // Progress is a fraction of the measured length: 0.25 of a 0.8 second transition seeks to
        // 0.2 seconds.
        const double timePassed = progress * totalDuration;
        // While the clock runs, only plugins that ask for per-frame calls are sought; with the
        // clock stopped, every animator has to be placed by hand.
        if (progressRunner().isRunning()) {
            for (const auto& plugin : plugins)
                if (plugin->requirePerFrameCallback) plugin->seekTo(timePassed);
        } else {
            for (const auto& animator : animators) animator->seekTo(timePassed);
        }
        if (auto context = transitionContext.lock()) context->updateInteractiveTransition(progress);
    }
    if (auto listener = delegate.lock()) listener->heroTransitionDidUpdateProgress(*this, progress);
}

// Only modal transitions count: inside a navigation or tab bar controller the presentation style
// is ignored, and a missing controller gives false.
bool HeroTransition::toOverFullScreen() const {
    return !inNavigationController && !inTabBarController && isOverFullScreen(toViewController);
}

bool HeroTransition::fromOverFullScreen() const {
    return !inNavigationController && !inTabBarController && isOverFullScreen(fromViewController);
}

void HeroTransition::transition(ControllerPtr from, ControllerPtr to, ViewPtr in,
                                std::function<void(bool)> completion) {
    // A call during another transition is dropped, and its completion is not called.
    if (state_ != HeroTransitionState::possible) return;
    setState(HeroTransitionState::notified);
    isPresenting = true;
    transitionContainer = std::move(in);
    fromViewController = std::move(from);
    toViewController = std::move(to);
    // The callback is stored in the coordinator itself, so capturing a strong pointer would make a
    // cycle that lasts until the member is cleared.
    std::weak_ptr<HeroTransition> weakSelf = weak_from_this();
    completionCallback = [weakSelf, completion = std::move(completion)](bool finished) {
        if (completion) completion(finished);
        if (auto self = weakSelf.lock()) self->setState(HeroTransitionState::possible);
    };
    start();
}

void HeroTransition::observeForProgressUpdate(std::shared_ptr<HeroProgressUpdateObserver> observer) {
    if (!progressUpdateObservers) progressUpdateObservers.emplace();
    progressUpdateObservers->push_back(std::move(observer));
}

bool HeroTransition::shouldSelect(ui::UITabBarController& tabBarController,
                                  ui::UIViewController& controller) {
    // Selecting the tab already shown is refused, so no transition starts from a tab to itself.
    if (tabBarController.selectedViewController().get() == &controller) return false;
    // A running transition is cancelled before the new selection goes ahead. In `notified` the
    // call to `complete` only records the wish, which `animate` carries out later; in the other
    // two states it ends at once.
    if (state_ == HeroTransitionState::notified || state_ == HeroTransitionState::starting ||
        state_ == HeroTransitionState::animating)
        complete(false);
    return true;
}

std::shared_ptr<ui::UIViewControllerAnimatedTransitioning> HeroTransition::animationController(
    ui::UITabBarController& tabBarController, ui::UIViewController& from, ui::UIViewController& to) {
    if (state_ != HeroTransitionState::possible) return nullptr;
    setState(HeroTransitionState::notified);
    const auto& children = tabBarController.viewControllers();
    auto indexOf = [&](const ui::UIViewController& c) {
        return std::ranges::find_if(children, [&](const ControllerPtr& child) { return child.get() == &c; });
    };
    // Tab order decides the direction: going from index 0 to index 2 counts as presenting, from 2
    // to 0 as dismissing. A controller that is not among the children ranks after the last one.
    isPresenting = indexOf(from) < indexOf(to);
    // Controllers set beforehand win over the ones the platform passes in.
    if (!fromViewController) fromViewController = from.shared_from_this();
    if (!toViewController) toViewController = to.shared_from_this();
    inTabBarController = true;
    return shared_from_this();
}

std::shared_ptr<ui::UIViewControllerInteractiveTransitioning> HeroTransition::interactionController(
    ui::UITabBarController&, ui::UIViewControllerAnimatedTransitioning&) {
    // Returning null withholds the interactive part, so the platform runs the transition as a
    // plain animated one.
    return forceNotInteractive ? nullptr : shared_from_this();
}

std::shared_ptr<ui::UIViewControllerAnimatedTransitioning> HeroTransition::animationControllerForPresented(
    const ControllerPtr& presented, const ControllerPtr& presenting, const ControllerPtr&) {
    if (state_ != HeroTransitionState::possible) return nullptr;
    setState(HeroTransitionState::notified);
    isPresenting = true;
    if (!fromViewController) fromViewController = presenting;
    if (!toViewController) toViewController = presented;
    return shared_from_this();
}

std::shared_ptr<ui::UIViewControllerAnimatedTransitioning> HeroTransition::animationControllerForDismissed(
    const ControllerPtr& dismissed) {
    if (state_ != HeroTransitionState::possible) return nullptr;
    setState(HeroTransitionState::notified);
    isPresenting = false;
    // Only the leaving side is known here; `animateTransition` asks the context for the
    // destination.
    if (!fromViewController) fromViewController = dismissed;
    return shared_from_this();
}

std::shared_ptr<ui::UIViewControllerInteractiveTransitioning>
HeroTransition::interactionControllerForPresentation(
    const std::shared_ptr<ui::UIViewControllerAnimatedTransitioning>&) {
    return forceNotInteractive ? nullptr : shared_from_this();
}

std::shared_ptr<ui::UIViewControllerInteractiveTransitioning>
HeroTransition::interactionControllerForDismissal(
    const std::shared_ptr<ui::UIViewControllerAnimatedTransitioning>&) {
    return forceNotInteractive ? nullptr : shared_from_this();
}

double HeroTransition::transitionDuration(const ContextPtr&) const { return reportedDuration; }

// Must run before anything needs the container: it replaces `transitionContainer` with the
// context's own. The context is held weakly, so later users lock it and do without it when it is
// gone.
void HeroTransition::animateTransition(const ContextPtr& context) {
    transitionContext = context;
    if (!fromViewController)
        fromViewController = context->viewController(ui::UITransitionContextViewControllerKey::from);
    if (!toViewController)
        toViewController = context->viewController(ui::UITransitionContextViewControllerKey::to);
    transitionContainer = context->containerView();
    start();
}

// The flag is ignored, and only the state is reopened here; the fields of the transition are
// cleared by `reset` at the end of `complete`.
void HeroTransition::animationEnded(bool) { setState(HeroTransitionState::possible); }

// Interactive and plain starts share one path; whether the clock or the caller moves progress is
// settled at the end of `animate`.
void HeroTransition::startInteractiveTransition(const ContextPtr& context) { animateTransition(context); }

}  // namespace zova
