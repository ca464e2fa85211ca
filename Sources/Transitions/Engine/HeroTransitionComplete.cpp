// The ending: every real view back in its place and shown, every snapshot gone, the screens and
// the platform told, and the coordinator reset for the next transition.
#include "Transitions/Engine/HeroConfiguration.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/Engine/HeroTransitionNotifications.hpp"
#include "ui/UITabBar.hpp"
#include "ui/UITabBarController.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

namespace {

using Moment = HeroTransitionNotifications::Moment;
using Side = HeroTransitionNotifications::Side;

// Over full screen the covered screen stays hidden under the container, which it keeps.
void leaveCovered(HeroContext& context, const HeroTransition::ViewPtr& shown,
                  const HeroTransition::ViewPtr& covered, ui::UIViewController& coveredController,
                  const HeroTransition::ViewPtr& container) {
    // Only the shown screen's subtree is revealed and loses its snapshots; the covered screen
    // stays hidden, and its saved alphas and the stored container remain for later.
    context.unhideSubtree(shown);
    context.removeSnapshotViews(shown);
    context.saveHiddenAlphas(covered);
    hero(coveredController).viewControllerConfig().storedSnapshot = container;
    // The order matters: once the container sits inside the covered view, its superview would be
    // the covered view itself, which would then be added to itself.
    if (auto superview = container->superview()) superview->addSubview(covered);
    covered->addSubview(container);
}

void removeTabBarAnimations(const HeroTransition::ControllerPtr& controller) {
    auto tabs = controller ? controller->tabBarController() : nullptr;
    if (tabs) tabs->tabBar()->layer()->removeAllAnimations();
}

}  // namespace

void HeroTransition::putViewsBack(bool finished) {
    auto toView = toViewController ? toViewController->viewIfLoaded() : nullptr;
    auto fromView = fromViewController ? fromViewController->viewIfLoaded() : nullptr;
    // With a controller missing or its view not loaded, nothing can be moved, so everything is
    // just revealed and all snapshots go.
    if (!toView || !fromView) {
        context_->unhideAllViews();
        context_->removeAllSnapshotViews();
        return;
    }
    // The covered arrangement is needed in two cases that end alike, with the over-full-screen
    // controller on top: its presentation finished, or its dismissal was cancelled.
    if (finished && isPresenting && toOverFullScreen())
        leaveCovered(*context_, toView, fromView, *fromViewController, container);
    else if (!finished && !isPresenting && fromOverFullScreen())
        leaveCovered(*context_, fromView, toView, *toViewController, container);
    else {
        context_->unhideAllViews();
        context_->removeAllSnapshotViews();
    }
    // The screen that stays is added last and so lies on top; over full screen, the covered one
    // goes in beneath it first.
    if (transitionContainer) {
        if ((toOverFullScreen() && finished) || (fromOverFullScreen() && !finished))
            transitionContainer->addSubview(finished ? fromView : toView);
        transitionContainer->addSubview(finished ? toView : fromView);
    }
    const bool modal = !inNavigationController && !inTabBarController;
    // True for a cancelled presentation and a finished dismissal, the two endings that return to
    // the presenting screen: `fromView` in the first, `toView` in the second.
    if (isPresenting != finished && modal && transitionContext.lock()) {
        auto back = isPresenting ? fromView : toView;
        auto superview = originalSuperview.lock();
        // The old parent is used only while it is still in a window. The fallback reads the
        // container's window, so this has to happen before `complete` takes the container out of
        // the hierarchy.
        if (superview && superview->window()) {
            superview->addSubview(back);
            if (originalFrame) back->setFrame(*originalFrame);
        } else if (auto window = container->window()) {
            window->addSubview(back);
        }
    }
}

// Runs before `reset`, which drops the controllers and the context used here.
void HeroTransition::tellControllersOfTheEnd(bool finished) {
    removeTabBarAnimations(finished ? toViewController : fromViewController);
    auto context = transitionContext.lock();
    if (fromViewController && toViewController) {
        const Moment moment = finished ? Moment::didEnd : Moment::didCancel;
        HeroTransitionNotifications::deliver(*fromViewController, *toViewController, moment, Side::to);
        HeroTransitionNotifications::deliver(*toViewController, *fromViewController, moment, Side::from);
    }
    if (context) {
        // The interactive part is closed first, then the transition as a whole, with the same
        // outcome for both.
        if (finished)
            context->finishInteractiveTransition();
        else
            context->cancelInteractiveTransition();
        context->completeTransition(finished);
    }
}

// In `notified` nothing has been set up to undo, so the outcome is only stored for `animate` to
// apply. From `starting` or `animating` it ends the transition right away, and in other states it
// does nothing.
void HeroTransition::complete(bool finished) {
    if (state_ == HeroTransitionState::notified) {
        forceFinishing = finished;
        return;
    }
    if (state_ != HeroTransitionState::starting && state_ != HeroTransitionState::animating) return;
    // The callbacks below may drop the last outside reference, while members are used until
    // `reset` returns.
    auto keepAlive = shared_from_this();
    // Set before any outside code runs, so a nested call to `complete` returns at the state check
    // and progress updates no longer seek the animators.
    setState(HeroTransitionState::completing);
    progressRunner().stop();
    // Ended from inside the preparing phase before its context existed: nothing to put back.
    if (context_ && container) {
        context_->clean();
        putViewsBack(finished);
    }
    // The original place is forgotten only after a finished dismissal. It outlives a finished
    // presentation because the later dismissal needs it to put the view back.
    if (finished && !isPresenting) {
        originalSuperview.reset();
        originalFrame.reset();
        originalFrameInContainer.reset();
    }
    // After `leaveCovered` the container's parent is the covered view, so this test fails and the
    // container stays where it was put.
    if (container && container->superview() == transitionContainer) container->removeFromSuperview();
    for (const auto& animator : animators) animator->clean();
    if (transitionContainer) transitionContainer->isUserInteractionEnabled = true;
    // A copy is called, so clearing or replacing the member from inside does not destroy the
    // function while it runs.
    auto callback = completionCallback;
    if (callback) callback(finished);
    tellControllersOfTheEnd(finished);
    reset();
}

void HeroTransition::reset() {
    transitionContext.reset();
    fromViewController = nullptr;
    toViewController = nullptr;
    inNavigationController = false;
    inTabBarController = false;
    forceNotInteractive = false;
    animatingToViews.clear();
    animatingFromViews.clear();
    progressUpdateObservers.reset();
    transitionContainer = nullptr;
    completionCallback = nullptr;
    forceFinishing.reset();
    container = nullptr;
    startingProgress.reset();
    processors.clear();
    animators.clear();
    plugins.clear();
    context_ = nullptr;
    // The state is not `animating` here, so the delegate hears of the 0 but nothing is sought.
    setProgress(0);
    totalDuration = 0;
    // Comes last: this call tells the delegate, which may begin another transition at once, and
    // fields cleared afterwards would be the new transition's.
    setState(HeroTransitionState::possible);
}

}  // namespace zova
