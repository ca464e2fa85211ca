#pragma once

// Bridges a completion-based call into a task:
//
//   bool ok = co_await withCheckedContinuation<bool>("waitUntilTrue()", [&](CheckedContinuation<bool> c) {
//       subscription = publisher.sink([c](bool value) { if (value) c.resume(true); });
//   });
//
// The body runs at once, inside the awaiting task. The continuation must be resumed exactly once,
// from any thread: a second resume is a programming error (fatal-error handler); one that is
// dropped without resuming leaves the task suspended and says so on stderr. For a call that can
// fail, use `T = std::expected<X, Error>`.

#include <coroutine>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/FatalError.hpp"
#include "foundation/Task.hpp"

namespace foundation {

namespace detail {

template <class T>
struct ContinuationSlot {
    std::optional<T> value;
};
template <>
struct ContinuationSlot<void> {};

template <class T>
class ContinuationState {
public:
    explicit ContinuationState(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    template <class... V>
    void resume(V&&... value) {
        std::unique_lock lock(mutex_);
        if (resumed_) {
            lock.unlock();
            fatalError("CheckedContinuation " + name_ + " resumed more than once");
        }
        resumed_ = true;
        if constexpr (!std::is_void_v<T>) slot_.value.emplace(std::forward<V>(value)...);
        if (phase_ == Phase::arming) return;  // the body resumed it before the task suspended
        auto executor = std::move(executor_);
        auto context = std::move(context_);
        auto handle = handle_;
        lock.unlock();
        resumeOn(executor, std::move(context), handle);
    }

    // After the body: suspend unless the body already resumed.
    bool suspendUnlessResumed(std::shared_ptr<Executor> executor, std::shared_ptr<TaskContext> context,
                              std::coroutine_handle<> handle) {
        std::lock_guard lock(mutex_);
        if (resumed_) return false;
        phase_ = Phase::suspended;
        executor_ = std::move(executor);
        context_ = std::move(context);
        handle_ = handle;
        return true;
    }

    bool isResumed() {
        std::lock_guard lock(mutex_);
        return resumed_;
    }

    T take() {
        if constexpr (!std::is_void_v<T>) return std::move(*slot_.value);
    }

private:
    enum class Phase { arming, suspended };
    std::mutex mutex_;
    std::string name_;
    Phase phase_ = Phase::arming;
    bool resumed_ = false;
    ContinuationSlot<T> slot_;
    std::shared_ptr<Executor> executor_;
    std::shared_ptr<TaskContext> context_;
    std::coroutine_handle<> handle_;
};

// Shared by every copy of one continuation; warns when the last copy goes without resuming.
template <class T>
struct ContinuationTracker {
    std::shared_ptr<ContinuationState<T>> state;
    ~ContinuationTracker() {
        if (state && !state->isResumed()) {
            std::fprintf(
                stderr,
                "CheckedContinuation %s was dropped without being resumed; its task stays suspended\n",
                state->name().c_str());
        }
    }
};

}  // namespace detail

template <class T = void>
class CheckedContinuation {
public:
    // The tracker is made in place: copying a temporary one (it has no move constructor) would
    // leave a second tracker that warns about a continuation it never owned.
    explicit CheckedContinuation(std::shared_ptr<detail::ContinuationState<T>> state)
        : tracker_(std::make_shared<detail::ContinuationTracker<T>>()) {
        tracker_->state = std::move(state);
    }

    template <class... V>
    void resume(V&&... value) const {
        tracker_->state->resume(std::forward<V>(value)...);
    }

private:
    std::shared_ptr<detail::ContinuationTracker<T>> tracker_;
};

template <class T, class Body>
class ContinuationAwaiter {
public:
    ContinuationAwaiter(std::string name, Body body)
        : state_(std::make_shared<detail::ContinuationState<T>>(std::move(name))), body_(std::move(body)) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        auto state = state_;
        auto context = handle.promise().context;
        auto executor = context->executor();
        body_(CheckedContinuation<T>(state));
        return state->suspendUnlessResumed(std::move(executor), std::move(context), handle);
    }
    T await_resume() { return state_->take(); }

private:
    std::shared_ptr<detail::ContinuationState<T>> state_;
    Body body_;
};

template <class T = void, class Body>
ContinuationAwaiter<T, Body> withCheckedContinuation(std::string name, Body body) {
    return ContinuationAwaiter<T, Body>(std::move(name), std::move(body));
}

}  // namespace foundation
