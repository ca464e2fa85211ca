/*
 * Fires a block on the main run loop, once or on a repeating grid of deadlines. Scheduling gives
 * the clock a callback; when that goes off, clockFired posts to the main loop, which plans the
 * next deadline and then runs the block. The mutex is released before the block runs, so the block
 * may invalidate its own timer. Invalidation is final: schedule, the posted fire and runBlock
 * check valid_ before doing anything.
 */
#include "foundation/Timer.hpp"

#include <algorithm>

#include "foundation/RunLoop.hpp"

namespace foundation {

struct Timer::Private {};

namespace {
// The platform's floor for a non-positive interval.
constexpr Duration kMinimumInterval = std::chrono::microseconds(100);
}  // namespace

Timer::Timer(Private, Duration interval, bool repeats, Block block, std::any userInfo)
    : interval_(std::clamp(interval, kMinimumInterval, kLongestDuration)),
      repeats_(repeats),
      block_(std::make_shared<Block>(std::move(block))),
      userInfo_(std::move(userInfo)) {}

Timer::~Timer() = default;

std::shared_ptr<Timer> Timer::scheduledTimer(TimeInterval interval, bool repeats, Block block,
                                             std::any userInfo) {
    return scheduledTimer(seconds(interval), repeats, std::move(block), std::move(userInfo));
}

std::shared_ptr<Timer> Timer::scheduledTimer(Duration interval, bool repeats, Block block,
                                             std::any userInfo) {
    auto timer = std::make_shared<Timer>(Private{}, interval, repeats, std::move(block), std::move(userInfo));
    auto clock = Clock::shared();
    timer->clock_ = clock;
    timer->schedule(advancedBy(clock->now(), timer->interval_));
    return timer;
}

// The pending clock callback owns the timer: that is what keeps a scheduled timer alive.
void Timer::schedule(Clock::TimePoint deadline) {
    auto clock = clock_.lock();
    if (!clock) return;
    // Held across the clock call, so an invalidate on another thread cannot slip in before token_
    // is stored and cancel the old token instead.
    std::lock_guard lock(mutex_);
    if (!valid_) return;
    deadline_ = deadline;
    token_ = clock->schedule(deadline, [self = shared_from_this()] { self->clockFired(); });
}

// On the clock's thread: the fire itself happens on the main thread.
void Timer::clockFired() {
    RunLoop::main().perform([self = shared_from_this()] {
        Clock::TimePoint deadline{};
        {
            std::lock_guard lock(self->mutex_);
            if (!self->valid_) return;
            deadline = self->deadline_;
        }
        if (self->repeats_) {
            // Next grid point strictly after now: a late fire is one fire, not a burst.
            const auto clock = self->clock_.lock();
            const auto now = clock ? clock->now() : deadline;
            auto next = deadline + self->interval_;
            // With deadline 100, interval 10 and now 137, 37 / 10 + 1 = 4 steps give 140; at
            // exactly 120 the result is 130.
            if (next <= now) next = deadline + self->interval_ * ((now - deadline) / self->interval_ + 1);
            // Scheduled before the block runs, so that a block which invalidates the timer cancels
            // this new deadline too.
            self->schedule(next);
        }
        self->runBlock();
        if (!self->repeats_) self->invalidate();
    });
}

void Timer::runBlock() {
    std::shared_ptr<Block> block;
    {
        std::lock_guard lock(mutex_);
        if (!valid_) return;
        block = block_;  // kept for the call even if the block invalidates the timer
    }
    (*block)(*this);
}

// Runs the block at once on the caller's thread. A repeating timer keeps its planned deadline; a
// one-shot timer is spent and its pending callback cancelled.
void Timer::fire() {
    auto keep = shared_from_this();
    runBlock();
    if (!repeats_) invalidate();
}

void Timer::invalidate() {
    auto keep = shared_from_this();
    std::shared_ptr<Block> block;
    Clock::Token token = 0;
    {
        std::lock_guard lock(mutex_);
        if (!valid_) return;
        valid_ = false;
        token = token_;
        // The block is destroyed after the lock is released, as its captures may call back into
        // the timer or hold the last outside reference to it.
        block.swap(block_);
    }
    if (auto clock = clock_.lock()) clock->cancel(token);
}

bool Timer::isValid() const {
    std::lock_guard lock(mutex_);
    return valid_;
}

Date Timer::fireDate() const {
    Clock::TimePoint deadline{};
    {
        std::lock_guard lock(mutex_);
        deadline = deadline_;
    }
    auto clock = clock_.lock();
    if (!clock) clock = Clock::shared();
    return clock->date() + toSeconds(deadline - clock->now());
}

TimeInterval Timer::timeInterval() const { return toSeconds(interval_); }
bool Timer::repeats() const { return repeats_; }

TimeInterval Timer::tolerance() const {
    std::lock_guard lock(mutex_);
    return tolerance_;
}

void Timer::setTolerance(TimeInterval tolerance) {
    std::lock_guard lock(mutex_);
    tolerance_ = std::max(0.0, tolerance);
}

}  // namespace foundation
