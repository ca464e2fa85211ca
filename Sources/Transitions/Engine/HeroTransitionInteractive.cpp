// What callers do with a running transition: scrub its progress, finish or cancel it (played
// to its end by the clock), and change where views are heading.
#include <algorithm>
#include <cmath>

#include "Transitions/Engine/HeroLog.hpp"
#include "Transitions/Engine/HeroTransition.hpp"

namespace zova {

namespace {

// The ending calls are honoured from the announcement until the ending begins. In possible or
// completing they do nothing, so a second finish or cancel cannot run an ending twice.
bool acceptsEnding(HeroTransitionState state) {
    return state == HeroTransitionState::notified || state == HeroTransitionState::starting ||
           state == HeroTransitionState::animating;
}

}  // namespace

void HeroTransition::update(double progress) {
    if (std::isnan(progress)) {
        heroTrace("A transition's progress was not a number and was ignored.");
        return;
    }
    // Before the animating phase there is nothing to move, so the value is only kept as the
    // starting progress, unclamped.
    if (state_ != HeroTransitionState::animating) {
        startingProgress = progress;
        return;
    }
    // Stopping the clock first keeps a running playback from overwriting the value the caller has
    // just scrubbed to.
    progressRunner().stop();
    setProgress(std::clamp(progress, 0.0, 1.0));
}

double HeroTransition::longestResume(double timePassed, HeroAnimator::Direction direction) {
    double longest = 0;
    // Looping over a copy keeps the iteration valid, and the animators alive, even if a call
    // changes the member list.
    const auto workers = animators;
    for (const auto& animator : workers) {
        const double remaining = animator->resume(timePassed, direction);
        // An infinite or not-a-number time is left out. If no animator reports a finite time the
        // result is 0, which ends the transition at once.
        if (std::isfinite(remaining)) longest = std::max(longest, remaining);
    }
    return longest;
}

void HeroTransition::finish(Animation animation) {
    if (!acceptsEnding(state_)) return;
    if (animation == Animation::immediate) {
        complete(true);
        return;
    }
    // At progress 0.25 of a 0.4 second transition, the animators resume from 0.1 seconds.
    complete(longestResume(progress_ * totalDuration, HeroAnimator::Direction::forward), true);
}

void HeroTransition::cancel(Animation animation) {
    if (!acceptsEnding(state_)) return;
    if (animation == Animation::immediate) {
        complete(false);
        return;
    }
    complete(longestResume(std::abs(progress_) * totalDuration, HeroAnimator::Direction::reverse), false);
}

void HeroTransition::complete(double after, bool finishing) {
    if (!acceptsEnding(state_)) return;
    if (!(after > shortestRun)) {  // also a time that is not a number
        complete(finishing);
        return;
    }
    // The run is scaled so that the part still to play takes `after` seconds. Finishing at
    // progress 0.75 with 0.2 seconds left gives a run of 0.2 / 0.25 = 0.8 seconds, entered at 0.6.
    // Cancelling at 0.25 with 0.1 seconds gives a run of 0.4 seconds, entered at 0.1 and played
    // backwards.
    double remaining = finishing ? 1 - progress_ : progress_;
    // The floor prevents a division by zero at the very end, and also covers a negative progress
    // when cancelling.
    if (remaining <= 0.01) remaining = 0.01;
    const double runLength = after / remaining;
    progressRunner().start(progress_ * runLength, runLength, !finishing);
}

void HeroTransition::apply(const HeroModifiers& modifiers, const ViewPtr& view) {
    if (state_ != HeroTransitionState::animating) return;
    const HeroTargetState state(modifiers);
    const auto workers = animators;
    if (auto paired = context_->pairedView(view))
        for (const auto& animator : workers) animator->apply(state, paired);
    for (const auto& animator : workers) animator->apply(state, view);
}

void HeroTransition::changeTarget(const HeroModifiers& modifiers, bool isDestination, const ViewPtr& view) {
    if (state_ != HeroTransitionState::animating) return;
    const HeroTargetState state(modifiers);
    const auto workers = animators;
    // The partner lies on the opposite side of the transition, so it receives the same state with
    // the destination flag inverted.
    if (auto paired = context_->pairedView(view))
        for (const auto& animator : workers) animator->changeTarget(state, !isDestination, paired);
    for (const auto& animator : workers) animator->changeTarget(state, isDestination, view);
}

}  // namespace zova
