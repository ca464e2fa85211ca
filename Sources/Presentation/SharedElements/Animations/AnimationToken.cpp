/*
 * Plays a token's view animations once, in a row or together, and chains further tokens behind
 * them. Both member starts go through run(), which marks the token as spent and hands the work to
 * closures that share a Run. Those closures never refer to the token, so it may be destroyed while
 * its steps still play. When the last step completes, the follow-up starts the next token with the
 * rest of the chain.
 */
#include "Presentation/SharedElements/Animations/AnimationToken.hpp"

#include <algorithm>
#include <deque>

namespace zova {

namespace {

// What a running token needs, kept apart from the token so steps may outlive it (a token
// released without being started runs as it is destroyed).
struct Run {
    std::shared_ptr<ui::UIView> view;
    std::deque<Animation> steps;
    std::size_t remaining = 0;
    std::function<void()> afterwards;
};

// The completion's finished flag is ignored, so an interrupted step still moves the chain on.
void runStep(const Animation& step, const std::shared_ptr<ui::UIView>& view, std::function<void()> done) {
    auto closure = step.closure;
    ui::UIView::animate(
        step.duration, step.delay, step.curve | ui::UIViewAnimationOptions::beginFromCurrentState,
        [closure, view] {
            if (closure) closure(*view);
        },
        [done = std::move(done)](bool) { done(); });
}

// Plays the front step and comes back from its completion until the queue is empty, then calls the
// follow-up. The captured pointer keeps the remaining steps alive between calls.
void runNext(const std::shared_ptr<Run>& run) {
    if (run->steps.empty()) {
        if (run->afterwards) run->afterwards();
        return;
    }
    auto step = std::move(run->steps.front());
    run->steps.pop_front();
    runStep(step, run->view, [run] { runNext(run); });
}

}  // namespace

AnimationToken::AnimationToken(std::shared_ptr<ui::UIView> view, std::vector<Animation> animations,
                               AnimationMode mode)
    : view_(std::move(view)), animations_(std::move(animations)), mode_(mode) {}

AnimationToken::~AnimationToken() {
    if (isValid_) start();
}

// For 0.3 s after a 0.1 s delay and 0.2 s after 0.5 s, a sequence gives 1.1. In parallel the
// result is 0.3 + 0.5 = 0.8, an upper bound, as the last step ends at 0.7.
double AnimationToken::totalDuration() const {
    double durations = 0, delays = 0;
    for (const auto& step : animations_) {
        if (mode_ == AnimationMode::inSequence) {
            durations += step.duration;
            delays += step.delay;
        } else {
            durations = std::max(durations, step.duration);
            delays = std::max(delays, step.delay);
        }
    }
    return durations + delays;
}

void AnimationToken::start() { run(nullptr); }

void AnimationToken::start(std::vector<std::shared_ptr<AnimationToken>> then,
                           std::function<void()> completion) {
    if (!isValid_) return;
    run([then = std::move(then), completion = std::move(completion)]() mutable {
        // Qualified because the member start overloads would otherwise hide the free function.
        zova::start(std::move(then), std::move(completion));
    });
}

void AnimationToken::run(std::function<void()> afterwards) {
    if (!isValid_) return;
    // Cleared before any step or callback runs, so a nested start or the destructor finds the
    // token already spent.
    isValid_ = false;
    auto state = std::make_shared<Run>();
    state->view = view_;
    state->afterwards = std::move(afterwards);
    // Without steps no completion would ever fire, so the follow-up is called directly.
    if (animations_.empty()) {
        if (state->afterwards) state->afterwards();
        return;
    }
    if (mode_ == AnimationMode::inSequence) {
        state->steps.assign(animations_.begin(), animations_.end());
        runNext(state);
        return;
    }
    // The full count is set before the first step starts, so an early completion cannot reach zero
    // while others are still to come.
    state->remaining = animations_.size();
    for (const auto& step : animations_)
        runStep(step, view_, [state] {
            if (--state->remaining == 0 && state->afterwards) state->afterwards();
        });
}

// For A, B, C, A starts with {B, C} behind it, then B with {C}, then C with an empty list, whose
// follow-up lands in the branch below and calls `completion`.
void start(std::vector<std::shared_ptr<AnimationToken>> tokens, std::function<void()> completion) {
    if (tokens.empty()) {
        if (completion) completion();
        return;
    }
    auto first = std::move(tokens.front());
    tokens.erase(tokens.begin());
    first->start(std::move(tokens), std::move(completion));
}

}  // namespace zova
