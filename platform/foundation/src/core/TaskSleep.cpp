#include "foundation/TaskSleep.hpp"

#include <mutex>

namespace foundation {
namespace detail {

// One sleep: woken once, either by the clock or by cancellation, whichever comes first.
struct SleepState {
    std::mutex mutex;
    bool woken = false;
    bool cancelled = false;
    std::weak_ptr<TaskContext> context;
    std::shared_ptr<Executor> executor;
    std::coroutine_handle<> handle;
    std::weak_ptr<Clock> clock;
    Clock::Token token = 0;
    std::optional<TaskContext::HandlerId> handlerId;
    bool armed = false;
    // A wake-up that came while the sleep was still being set up (true: by cancellation).
    std::optional<bool> earlyWake;

    void wake(bool byCancellation) {
        std::unique_lock lock(mutex);
        if (woken) return;
        if (!armed) {
            if (!earlyWake) earlyWake = byCancellation;
            return;
        }
        woken = true;
        cancelled = byCancellation;
        auto strongContext = context.lock();
        auto target = executor;
        auto id = handlerId;
        auto timerToken = token;
        auto timerClock = clock.lock();
        lock.unlock();
        if (strongContext && id && !byCancellation) strongContext->removeCancellationHandler(*id);
        if (timerClock && byCancellation) timerClock->cancel(timerToken);
        // The frame holds the context; without it there is no task left to resume.
        if (strongContext) resumeOn(target, std::move(strongContext), handle);
    }
};

namespace {

// The clock callback of a sleep. If the clock drops it without calling it (a test replaced the
// clock), the sleep still ends, as cancelled, rather than leaving its task suspended for ever.
class SleepAlarm {
public:
    explicit SleepAlarm(std::shared_ptr<SleepState> state) : state_(std::move(state)) {}
    SleepAlarm(SleepAlarm&& other) noexcept : state_(std::move(other.state_)) {}
    SleepAlarm& operator=(SleepAlarm&&) = delete;
    ~SleepAlarm() {
        if (state_) state_->wake(true);
    }
    void operator()() {
        auto state = std::move(state_);
        state->wake(false);
    }

private:
    std::shared_ptr<SleepState> state_;
};

}  // namespace
}  // namespace detail

bool SleepAwaiter::suspend(const std::shared_ptr<TaskContext>& context, std::coroutine_handle<> handle) {
    if (context->isCancelled()) {
        cancelledAtStart_ = true;
        return false;
    }
    auto state = std::make_shared<detail::SleepState>();
    state_ = state;
    state->context = context;
    state->executor = context->executor();
    state->handle = handle;

    std::weak_ptr<detail::SleepState> weak = state;
    auto id = context->addCancellationHandler([weak] {
        if (auto strong = weak.lock()) strong->wake(true);
    });
    if (!id) {
        cancelledAtStart_ = true;
        return false;
    }
    auto clock = Clock::shared();
    const auto deadline = advancedBy(clock->now(), std::max(duration_, Duration::zero()));
    const auto token = clock->schedule(deadline, detail::SleepAlarm(state));

    std::unique_lock lock(state->mutex);
    state->handlerId = id;
    state->clock = clock;
    state->token = token;
    state->armed = true;
    if (state->earlyWake) {
        // Woken while being set up (the deadline passed, or the task was cancelled): don't suspend.
        state->woken = true;
        state->cancelled = *state->earlyWake;
        lock.unlock();
        clock->cancel(token);
        context->removeCancellationHandler(*id);
        return false;
    }
    return true;
}

std::expected<void, Error> SleepAwaiter::await_resume() {
    if (cancelledAtStart_) return std::unexpected(cancellationError());
    if (state_) {
        std::lock_guard lock(state_->mutex);
        if (state_->cancelled) return std::unexpected(cancellationError());
    }
    return {};
}

}  // namespace foundation
