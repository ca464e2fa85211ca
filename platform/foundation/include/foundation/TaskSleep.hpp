#pragma once

#include <coroutine>
#include <expected>
#include <memory>

#include "foundation/Clock.hpp"
#include "foundation/Task.hpp"

namespace foundation {

namespace detail {
struct SleepState;
}

// `co_await sleep(duration)` suspends the task for `duration` on the shared clock (so a manual
// clock drives it in tests). Gives success when the time passed, or `cancellationError()` at once
// when the task is (or already was) cancelled; a clock that goes away before the deadline (a test
// swapping clocks) also ends the sleep with the cancellation error.
class SleepAwaiter {
public:
    explicit SleepAwaiter(Duration duration) : duration_(duration) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        return suspend(handle.promise().context, handle);
    }
    std::expected<void, Error> await_resume();

private:
    bool suspend(const std::shared_ptr<TaskContext>& context, std::coroutine_handle<> handle);
    Duration duration_;
    std::shared_ptr<detail::SleepState> state_;
    bool cancelledAtStart_ = false;
};

inline SleepAwaiter sleep(Duration duration) { return SleepAwaiter(duration); }

}  // namespace foundation
