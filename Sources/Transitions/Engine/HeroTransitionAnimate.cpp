// The animating phase: the real views hidden behind their snapshots, every animator started,
// the transition measured, and then played by the clock, left to the caller, or ended at once.
#include <cmath>

#include "Transitions/Engine/HeroTransition.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// Needs `context_` in place, since it is used without a check.
void HeroTransition::animate() {
    if (state_ != HeroTransitionState::starting) return;
    setState(HeroTransitionState::animating);
    if (auto toView = toViewController ? toViewController->viewIfLoaded() : nullptr) context_->unhide(toView);
    for (const auto& view : animatingFromViews) context_->hide(view);
    for (const auto& view : animatingToViews) context_->hide(view);
    // With `insertToViewFirst`, destination views are snapshotted first and both sides pass true,
    // whatever `isPresenting` says; otherwise source views come first.
    if (context_->insertToViewFirst) {
        for (const auto& view : animatingToViews) context_->snapshotView(view, true);
        for (const auto& view : animatingFromViews) context_->snapshotView(view, true);
    } else {
        for (const auto& view : animatingFromViews) context_->snapshotView(view, isPresenting);
        for (const auto& view : animatingToViews) context_->snapshotView(view, isPresenting);
    }
    if (auto fromView = fromViewController ? fromViewController->viewIfLoaded() : nullptr)
        fromView->layoutIfNeeded();

    // An infinite duration asks for caller-driven progress and is left out of the maximum.
    // Durations of 0.3, infinity and 0.5 give a total of 0.5 with `wantsInteractive` set.
    double longest = 0;
    bool wantsInteractive = false;
    const auto workers = animators;  // an animator may end the transition while it starts
    for (const auto& animator : workers) {
        HeroAnimator::Views from, to;
        for (const auto& view : animatingFromViews)
            if (animator->canAnimate(view, false)) from.push_back(view);
        for (const auto& view : animatingToViews)
            if (animator->canAnimate(view, true)) to.push_back(view);
        const double duration = animator->animate(from, to);
        if (std::isinf(duration))
            wantsInteractive = true;
        else if (std::isfinite(duration))
            longest = std::max(longest, duration);
    }
    // Set before the choice below, because seeking multiplies progress by this length.
    totalDuration = longest;

    // The local copy makes sure the view removed at the end is this one, whatever the chosen
    // branch does to the member.
    auto snapshot = fullScreenSnapshot;
    // The order is a priority: an ending requested while still `notified` beats a starting
    // progress, which beats an animator's wish for interactivity. Only when none applies does the
    // clock play to the end.
    if (forceFinishing) {
        complete(*forceFinishing);
    } else if (startingProgress) {
        update(*startingProgress);
    } else if (wantsInteractive) {
        update(0);
    } else {
        complete(totalDuration, true);
    }
    if (snapshot) snapshot->removeFromSuperview();
}

}  // namespace zova
