// The preparing phase: the to-view laid out, the screens told, a full-screen snapshot over the
// window while the work runs, the workers made, the container and context built, the views
// collected and preprocessed, and then the animating phase.
#include "Transitions/Engine/HeroConfiguration.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/Engine/HeroTransitionNotifications.hpp"
#include "Transitions/Engine/TransitionViews.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

namespace {

using Moment = HeroTransitionNotifications::Moment;
using Side = HeroTransitionNotifications::Side;

// Takes down the picture kept in the controller's configuration and forgets it. A null controller
// is accepted, because either side of a transition may be absent.
void removeStoredSnapshot(const HeroTransition::ControllerPtr& controller) {
    if (!controller) return;
    auto& config = hero(*controller).viewControllerConfig();
    if (config.storedSnapshot) config.storedSnapshot->removeFromSuperview();
    config.storedSnapshot = nullptr;
}

}  // namespace

// Runs first in the preparing phase. The order matters: lay out the to-view, tell the screens,
// capture the picture, and only then remove the older stored snapshots.
void HeroTransition::prepareViews() {
    auto toView = toViewController ? toViewController->view() : nullptr;
    auto fromView = fromViewController ? fromViewController->view() : nullptr;
    if (toView && fromView) {
        // For a modal presentation the from-view's place is noted now, because `collectViews`
        // later moves that view into the container.
        if (isPresenting && !inNavigationController && !inTabBarController) {
            originalSuperview = fromView->superview();
            originalFrame = fromView->frame();
        }
        // The transition context is held weakly. If it is gone, the to-view takes the from-view's
        // frame instead of a final frame.
        auto context = transitionContext.lock();
        toView->setFrame(context ? context->finalFrame(*toViewController) : fromView->frame());
        toView->setNeedsLayout();
        // Layout is forced only for a view already in a window. Otherwise it stays marked, and
        // `collectViews` lays it out once it is in the container.
        if (toView->window()) toView->layoutIfNeeded();
    }
    // The screens hear of the start before the full-screen picture is taken, and only when both
    // controllers exist.
    if (fromViewController && toViewController) {
        HeroTransitionNotifications::deliver(*fromViewController, *toViewController, Moment::willStart,
                                             Side::to);
        HeroTransitionNotifications::deliver(*toViewController, *fromViewController, Moment::willStart,
                                             Side::from);
    }
    auto window = transitionContainer ? transitionContainer->window() : nullptr;
    fullScreenSnapshot = nullptr;
    // A presentation captures the whole window. A dismissal, a missing window or a failed capture
    // falls back to the from-view alone.
    if (window && isPresenting) fullScreenSnapshot = window->snapshotView(true);
    if (!fullScreenSnapshot && fromView) fullScreenSnapshot = fromView->snapshotView(true);
    if (fullScreenSnapshot) {
        if (window)
            window->addSubview(fullScreenSnapshot);
        else if (transitionContainer)
            transitionContainer->addSubview(fullScreenSnapshot);
    }
    // Removed only after the full-screen snapshot has been added, so that the swap happens behind
    // it.
    removeStoredSnapshot(fromViewController);
    removeStoredSnapshot(toViewController);
}

// Builds the work lists anew for this transition. Each plugin goes into both lists as the same
// object, so what it learns while processing is there when it animates, and it comes after the
// built-in workers.
void HeroTransition::prepareWorkers() {
    plugins = HeroPlugin::makeEnabled();
    processors = builtInPreprocessors();
    animators = builtInAnimators();
    for (const auto& plugin : plugins) {
        processors.push_back(plugin);
        animators.push_back(plugin);
    }
}

// Needs the lists from `prepareWorkers`, since it hands every worker its link to the transition.
void HeroTransition::prepareContainer() {
    if (transitionContainer) transitionContainer->isUserInteractionEnabled = isUserInteractionEnabled;
    container = ui::UIView::make(transitionContainer ? transitionContainer->bounds() : ui::CGRect{});
    container->isUserInteractionEnabled = false;
    // With an over-full-screen controller on either side the container gets no background colour,
    // so the content behind it is not covered by one.
    if (!toOverFullScreen() && !fromOverFullScreen()) container->setBackgroundColor(containerColor);
    if (transitionContainer) transitionContainer->addSubview(container);
    context_ = std::make_shared<HeroContext>(container);
    // Workers get a weak reference: the transition owns them, and a strong one back would keep
    // both alive forever.
    for (const auto& processor : processors) processor->setHero(weak_from_this());
    for (const auto& animator : animators) animator->setHero(weak_from_this());
}

void HeroTransition::collectViews() {
    auto toView = toViewController ? toViewController->view() : nullptr;
    auto fromView = fromViewController ? fromViewController->view() : nullptr;
    // With a view missing, or the same view on both sides, nothing is moved and the context is
    // given no views.
    if (!toView || !fromView || toView == fromView) return;
    const bool modal = !inNavigationController && !inTabBarController;
    if (isPresenting && modal) {
        // The conversion must come before the from-view is added to the container, because it
        // needs the old superview. The result is kept, and a later dismissal places its to-view at
        // that same frame.
        auto superview = fromView->superview();
        originalFrameInContainer =
            superview ? std::optional(superview->convert(fromView->frame(), container.get())) : std::nullopt;
    } else if (!isPresenting && originalFrameInContainer) {
        toView->setFrame(*originalFrameInContainer);
    }
    // Alphas are put back before the views are collected, since the preprocessors read a view's
    // alpha, for instance to judge whether a pair is opaque.
    HeroContext::restoreSavedAlphas(toView);
    HeroContext::restoreSavedAlphas(fromView);
    // The from-view is added last and so lies above the to-view.
    container->addSubview(toView);
    container->addSubview(fromView);
    if (isPresenting && originalFrameInContainer) fromView->setFrame(*originalFrameInContainer);
    // Layout is settled before the views are gathered below, so that they are read at their final
    // positions.
    toView->updateConstraintsIfNeeded();
    toView->setNeedsLayout();
    toView->layoutIfNeeded();
    context_->setFromViews(transitionViews(fromView));
    context_->setToViews(transitionViews(toView));
}

// Runs the preparing steps in a fixed order, each relying on the one before. Only an announced
// transition may start, so a repeated call does nothing.
void HeroTransition::start() {
    if (state_ != HeroTransitionState::notified) return;
    setState(HeroTransitionState::starting);
    prepareViews();
    prepareWorkers();
    prepareContainer();
    collectViews();
    // Must be set before the preprocessors run, because the matching one reads it to choose which
    // view of a pair fades out. With the automatic strategy it is true when dismissing outside a
    // tab bar and false when presenting.
    context_->insertToViewFirst =
        viewOrderingStrategy == HeroViewOrderingStrategy::sourceViewOnTop ||
        (viewOrderingStrategy == HeroViewOrderingStrategy::automatic && !isPresenting && !inTabBarController);
    // The processors share the context, so the list order counts: later ones see the states left
    // by earlier ones.
    for (const auto& processor : processors) processor->process(context_->fromViews(), context_->toViews());
    auto claimed = [this](const ViewPtr& view, bool appearing) {
        return std::ranges::any_of(animators, [&](const auto& a) { return a->canAnimate(view, appearing); });
    };
    // Asked only after preprocessing, as the states the animators judge may have changed there. A
    // view goes in once, however many animators claim it.
    animatingFromViews.clear();
    animatingToViews.clear();
    for (const auto& view : context_->fromViews())
        if (claimed(view, false)) animatingFromViews.push_back(view);
    for (const auto& view : context_->toViews())
        if (claimed(view, true)) animatingToViews.push_back(view);
    if (auto toView = toViewController ? toViewController->view() : nullptr) context_->hide(toView);
    if (inNavigationController) {
        // In a navigation controller the animation waits for a later turn of the main queue. The
        // state stays at starting meanwhile, so `update` only records its progress. The weak
        // reference lets a transition that has gone away be skipped.
        foundation::DispatchQueue::main()->async([weakSelf = weak_from_this()] {
            if (auto self = weakSelf.lock()) self->animate();
        });
    } else {
        animate();
    }
}

}  // namespace zova
