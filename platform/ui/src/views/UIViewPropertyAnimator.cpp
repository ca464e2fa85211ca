/*
 * Drives view animation blocks along a timeline that can be started, paused, scrubbed, reversed
 * and stopped. Blocks wait while the animator is inactive; begin() runs them and records their
 * basic animations as tracks. Changes of time or direction then go through restage(), which puts
 * fresh copies of the tracks on their layers at the current elapsed time. The end comes back
 * through TrackDelegate or a run loop timer and leads to complete(). Raising generation_ makes
 * callbacks from earlier copies stale. A stopped animator keeps its tracks and completions until
 * finishAnimation().
 */
#include "ui/UIViewPropertyAnimator.hpp"

#include <algorithm>

#include "ViewAnimationContext.hpp"
#include "foundation/Clock.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"

namespace ui {

struct UIViewPropertyAnimator::Track {
    // Weak, so a track doesn't keep its layer alive; tracks whose layer is gone are skipped.
    std::weak_ptr<CALayer> layer;
    std::string key;
    // The animation the block made (its from and to values are filled in when it is added).
    std::shared_ptr<CABasicAnimation> animation;
    // Taken off its layer by someone else (another animation of the same property, the layer's
    // animations removed): the animator no longer drives or sets that property.
    bool interrupted = false;
};

// Reports a track's end to the animator, for the generation of animations it belongs to.
class UIViewPropertyAnimator::TrackDelegate final : public CAAnimationDelegate {
public:
    // The track is an index into tracks_, valid just for its generation: removeTracks() raises the
    // generation before the list is cleared. The weak reference keeps a staged animation from
    // prolonging the animator's life.
    TrackDelegate(std::weak_ptr<UIViewPropertyAnimator> animator, std::size_t generation, std::size_t track)
        : animator_(std::move(animator)), generation_(generation), track_(track) {}
    void animationDidStop(CAAnimation&, bool finished) override {
        if (auto animator = animator_.lock()) animator->trackStopped(generation_, track_, finished);
    }

private:
    std::weak_ptr<UIViewPropertyAnimator> animator_;
    std::size_t generation_;
    std::size_t track_;
};

namespace {

CAMediaTimingFunctionRef curveFunction(UIViewAnimationCurve curve) {
    using N = CAMediaTimingFunctionName;
    switch (curve) {
        case UIViewAnimationCurve::easeIn:
            return CAMediaTimingFunction::named(N::easeIn);
        case UIViewAnimationCurve::easeOut:
            return CAMediaTimingFunction::named(N::easeOut);
        case UIViewAnimationCurve::linear:
            return CAMediaTimingFunction::named(N::linear);
        case UIViewAnimationCurve::easeInOut:
            return CAMediaTimingFunction::named(N::easeInEaseOut);
    }
    // Reached for a value outside the cases above, such as a cast integer.
    return CAMediaTimingFunction::named(N::easeInEaseOut);
}

}  // namespace

std::shared_ptr<UIViewPropertyAnimator> UIViewPropertyAnimator::make(double duration,
                                                                     UIViewAnimationCurve curve,
                                                                     Animations animations) {
    // The animator must be owned by a shared_ptr, because restage() uses weak_from_this() and
    // complete() uses shared_from_this().
    auto animator = std::make_shared<UIViewPropertyAnimator>(duration, curveFunction(curve), std::nullopt, 0);
    if (animations) animator->addAnimations(std::move(animations));
    return animator;
}

std::shared_ptr<UIViewPropertyAnimator> UIViewPropertyAnimator::make(double duration, CGPoint c1, CGPoint c2,
                                                                     Animations animations) {
    auto animator = std::make_shared<UIViewPropertyAnimator>(
        duration, CAMediaTimingFunction::controlPoints(c1.x, c1.y, c2.x, c2.y), std::nullopt, 0);
    if (animations) animator->addAnimations(std::move(animations));
    return animator;
}

std::shared_ptr<UIViewPropertyAnimator> UIViewPropertyAnimator::make(double duration, double dampingRatio,
                                                                     Animations animations,
                                                                     double initialVelocity) {
    // A spring has a damping ratio and no curve; the other two factories pass a curve and no
    // ratio.
    auto animator =
        std::make_shared<UIViewPropertyAnimator>(duration, nullptr, dampingRatio, initialVelocity);
    if (animations) animator->addAnimations(std::move(animations));
    return animator;
}

// A zero, negative or NaN duration fails the test and becomes the default, which also matters to
// fractionComplete(), as it divides by duration_.
UIViewPropertyAnimator::UIViewPropertyAnimator(double duration, CAMediaTimingFunctionRef curve,
                                               std::optional<double> dampingRatio, double initialVelocity)
    : duration_(duration > 0 ? duration : CAAnimation::defaultDuration),
      curve_(std::move(curve)),
      dampingRatio_(dampingRatio),
      initialVelocity_(initialVelocity) {}

UIViewPropertyAnimator::~UIViewPropertyAnimator() = default;

void UIViewPropertyAnimator::addAnimations(Animations animations) {
    if (!animations) return;
    if (state_ == UIViewAnimatingState::inactive) {
        pendingBlocks_.push_back(std::move(animations));
        return;
    }
    // Joining a running animator: the block's animations share its timeline.
    ViewAnimationSettings settings;
    settings.duration = duration_;
    settings.timingFunction = curve_;
    settings.springDamping = dampingRatio_;
    settings.springVelocity = initialVelocity_;
    settings.options = UIViewAnimationOptions::allowUserInteraction;
    settings.recorder = [this](CALayer& layer, const std::string& key,
                               const std::shared_ptr<CAAnimation>& animation) {
        // Other kinds of animation get no track, since setModelValues() needs a from and a to
        // value.
        if (auto basic = std::dynamic_pointer_cast<CABasicAnimation>(animation))
            tracks_.push_back({layer.weak_from_this(), key, basic});
    };
    ViewAnimationContext::run(settings, animations);
    // Puts the new tracks at the shared elapsed time: 0.5 s into a 2 s animator, they start at
    // offset 0.5, not at 0.
    restage();
}

void UIViewPropertyAnimator::addCompletion(Completion completion) {
    if (completion) completions_.push_back(std::move(completion));
}

void UIViewPropertyAnimator::begin(double delay) {
    ViewAnimationSettings settings;
    settings.duration = duration_;
    settings.delay = delay;
    settings.timingFunction = curve_;
    settings.springDamping = dampingRatio_;
    settings.springVelocity = initialVelocity_;
    settings.options = UIViewAnimationOptions::allowUserInteraction;
    settings.recorder = [this](CALayer& layer, const std::string& key,
                               const std::shared_ptr<CAAnimation>& animation) {
        if (auto basic = std::dynamic_pointer_cast<CABasicAnimation>(animation))
            tracks_.push_back({layer.weak_from_this(), key, basic});
    };
    // Taken out before running, because state_ is still inactive here and a block calling
    // addAnimations() would otherwise grow the list being looped over.
    auto blocks = std::move(pendingBlocks_);
    pendingBlocks_.clear();
    for (auto& block : blocks) ViewAnimationContext::run(settings, block);
    state_ = UIViewAnimatingState::active;
    // Negative elapsed time is delay still to wait: a delay of 0.5 starts the clock at -0.5, and
    // the animations move once it reaches 0.
    elapsed_ = -delay;
}

void UIViewPropertyAnimator::startAnimation() { startAnimation(0); }

// Also resumes a paused animator from elapsed_; the delay then has no effect, as it is used just
// when leaving the inactive state.
void UIViewPropertyAnimator::startAnimation(double afterDelay) {
    if (state_ == UIViewAnimatingState::stopped) return;
    if (state_ == UIViewAnimatingState::inactive) begin(std::max(0.0, afterDelay));
    if (running_) return;
    running_ = true;
    runningSince_ = CACurrentMediaTime();
    restage();
}

void UIViewPropertyAnimator::pauseAnimation() {
    if (state_ == UIViewAnimatingState::stopped) return;
    if (state_ == UIViewAnimatingState::inactive) begin(0);
    // Must come before running_ is cleared, after which elapsedNow() returns the old stored value
    // and the time run since would be lost.
    elapsed_ = elapsedNow();
    running_ = false;
    restage();
}

double UIViewPropertyAnimator::elapsedNow() const {
    if (!running_) return elapsed_;
    const double moved = CACurrentMediaTime() - runningSince_;
    // elapsed_ is the time at runningSince_, and the clock adds to it or, reversed, subtracts:
    // from 0.5, 0.2 s later gives 0.7 or 0.3. The low bound lets a start delay's negative values
    // through.
    return std::clamp(elapsed_ + (reversed_ ? -moved : moved), -1e9, duration_);
}

double UIViewPropertyAnimator::fractionComplete() const {
    if (state_ == UIViewAnimatingState::inactive) return 0;
    return std::clamp(elapsedNow() / duration_, 0.0, 1.0);
}

void UIViewPropertyAnimator::setFractionComplete(double fraction) {
    if (running_ || state_ == UIViewAnimatingState::stopped) return;
    if (state_ == UIViewAnimatingState::inactive) begin(0);
    // A fraction of 0.25 on a 2 s animator gives 0.5 s; 1.5 is clamped to 1 and gives the full 2
    // s.
    elapsed_ = std::clamp(fraction, 0.0, 1.0) * duration_;
    restage();
}

void UIViewPropertyAnimator::setReversed(bool reversed) {
    if (reversed == reversed_) return;
    // Banks the time run so far under the old direction. Were the flag flipped first, 0.6 s run
    // forwards from 0 would count as -0.6.
    elapsed_ = elapsedNow();
    runningSince_ = CACurrentMediaTime();
    reversed_ = reversed;
    if (state_ == UIViewAnimatingState::active) restage();
}

void UIViewPropertyAnimator::restage() {
    // Raised before any copy is added: replacing the previous copy under the same key may report
    // it as unfinished, and trackStopped() would take that for an interruption.
    ++generation_;
    finishedTracks_ = 0;
    stagedTracks_ = 0;
    interrupted_ = false;
    if (running_) {
        elapsed_ = elapsedNow();
        runningSince_ = CACurrentMediaTime();
    }
    for (std::size_t index = 0; index < tracks_.size(); ++index) {
        const Track& track = tracks_[index];
        auto layer = track.layer.lock();
        if (!layer || track.interrupted) continue;
        // A copy, so the recorded animation keeps its own timing for the next restage and its end
        // values for setModelValues().
        auto staged = std::static_pointer_cast<CABasicAnimation>(track.animation->copy());
        staged->beginTime = layer->localTime();
        staged->fillMode = CAMediaTimingFillMode::both;
        staged->timeOffset = std::max(0.0, elapsed_);
        // Local time is the time since beginTime multiplied by speed, plus timeOffset. From offset
        // 0.5, 0.2 s later shows 0.7 forwards and 0.3 reversed, while speed 0 holds 0.5.
        staged->speed = running_ ? (reversed_ ? -1 : 1) : 0;
        if (running_ && elapsed_ < 0 && !reversed_) {
            // Still in the start delay.
            staged->beginTime += -elapsed_;
            // At elapsed -0.5 the copy begins 0.5 s from now, and the fill mode shows its first
            // value until then.
            staged->timeOffset = 0;
        }
        staged->isRemovedOnCompletion = true;
        staged->delegate = std::make_shared<TrackDelegate>(weak_from_this(), generation_, index);
        layer->add(staged, track.key);
        ++stagedTracks_;
    }
    // Nothing animates (no block changed an animatable value, or their layers are gone): the
    // animator still takes its duration before it completes.
    if (stagedTracks_ == 0 && running_) completeWhenDue();
}

void UIViewPropertyAnimator::completeWhenDue() {
    auto weak = weak_from_this();
    const std::size_t generation = generation_;
    // For a 2 s animator at 0.5 s, 1.5 s remain forwards and 0.5 s reversed; at -0.5, in the
    // delay, 2.5 s remain forwards.
    const double remaining = reversed_ ? std::max(0.0, elapsedNow()) : duration_ - elapsedNow();
    foundation::RunLoop::main().performAfter(
        foundation::seconds(std::max(0.0, remaining)), [weak, generation] {
            // Pausing, scrubbing or reversing restages and so raises the generation, which turns
            // an older timer into a no-op.
            if (auto animator = weak.lock();
                animator && animator->generation_ == generation && animator->running_)
                animator->complete(animator->reversed_ ? UIViewAnimatingPosition::start
                                                       : UIViewAnimatingPosition::end);
        });
}

void UIViewPropertyAnimator::trackStopped(std::size_t generation, std::size_t track, bool finished) {
    if (generation != generation_ || !running_) return;
    // A track taken off its layer by someone else no longer tells when the animator ends: the
    // animator then ends on its own clock, so its completions still run, once.
    if (!finished) {
        // Stays set across restages, unlike interrupted_, so the animator doesn't take the
        // property back from its new owner.
        tracks_[track].interrupted = true;
        interrupted_ = true;
    }
    // Interrupted tracks count as well. With three staged and one taken over, the end is decided
    // when the other two have stopped.
    if (++finishedTracks_ < stagedTracks_) return;
    if (interrupted_)
        completeWhenDue();
    else
        complete(reversed_ ? UIViewAnimatingPosition::start : UIViewAnimatingPosition::end);
}

void UIViewPropertyAnimator::setModelValues(UIViewAnimatingPosition position) {
    // Writes the start, end or currently shown values into the layers themselves. Actions are
    // disabled so that these writes don't start implicit animations.
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    for (const Track& track : tracks_) {
        auto layer = track.layer.lock();
        if (!layer || track.interrupted) continue;
        CAAnimationValue value;
        if (position == UIViewAnimatingPosition::start)
            value = track.animation->fromValue;
        else if (position == UIViewAnimatingPosition::end)
            value = track.animation->toValue;
        else if (auto shown = layer->presentation()->value(track.key))
            value = *shown;
        // An empty value, such as a from value never filled in, leaves the layer's property as it
        // is.
        if (hasValue(value)) layer->setValue(value, track.key);
    }
    CATransaction::commit();
}

void UIViewPropertyAnimator::removeTracks() {
    // Raised first, so stops reported by the removals below are ignored. The list itself is kept,
    // because finishAnimation() may still need its from and to values.
    ++generation_;
    // An interrupted track's key now belongs to the animation that took it over.
    for (const Track& track : tracks_)
        if (auto layer = track.layer.lock(); layer && !track.interrupted) layer->removeAnimation(track.key);
}

void UIViewPropertyAnimator::complete(UIViewAnimatingPosition position) {
    auto keep = shared_from_this();
    // The animator stays active, frozen at the end it reached, and its completions don't run; it
    // can still be scrubbed, reversed or restarted.
    if (pausesOnCompletion) {
        elapsed_ = position == UIViewAnimatingPosition::start ? 0 : duration_;
        running_ = false;
        restage();
        return;
    }
    // Comes before the removal, so the layers already hold the final values when the animations no
    // longer cover them.
    setModelValues(position);
    removeTracks();
    tracks_.clear();
    running_ = false;
    state_ = UIViewAnimatingState::inactive;
    elapsed_ = 0;
    // The state is reset and the list moved out before any completion runs, so a completion can
    // add blocks or completions and start the animator again without disturbing this loop.
    auto completions = std::move(completions_);
    completions_.clear();
    for (auto& completion : completions) completion(position);
}

void UIViewPropertyAnimator::stopAnimation(bool withoutFinishing) {
    if (state_ != UIViewAnimatingState::active) return;
    // Read while the tracks are still on their layers, since the presentation values lose the
    // animated state once these are removed.
    setModelValues(UIViewAnimatingPosition::current);
    removeTracks();
    running_ = false;
    if (withoutFinishing) {
        tracks_.clear();
        completions_.clear();
        state_ = UIViewAnimatingState::inactive;
        elapsed_ = 0;
        return;
    }
    // Tracks and completions survive here for finishAnimation(), while the branch above drops both
    // without calling the completions.
    state_ = UIViewAnimatingState::stopped;
}

void UIViewPropertyAnimator::finishAnimation(UIViewAnimatingPosition position) {
    foundation::precondition(state_ == UIViewAnimatingState::stopped,
                             "UIViewPropertyAnimator: finishAnimation needs a stopped animator");
    // For the current position there is nothing to write: stopAnimation() has already stored the
    // shown values.
    if (position != UIViewAnimatingPosition::current) setModelValues(position);
    tracks_.clear();
    state_ = UIViewAnimatingState::inactive;
    elapsed_ = 0;
    auto completions = std::move(completions_);
    completions_.clear();
    for (auto& completion : completions) completion(position);
}

}  // namespace ui
