#pragma once

// Unstructured tasks: `launch(executor, task)` starts a task on an executor, like the platform's
// `Task { }`, and gives a `TaskHandle` that can cancel it, await its result or receive it through a
// completion. Dropping the handle does not cancel the task; the task keeps itself alive until it
// ends. A launched task does not inherit the cancellation of the task that launched it.
//
//   auto handle = launch(mainExecutor(), [weakSelf]() -> Task<void> { … });   // lambda kept alive
//   handle.onCompletion([](const int& value) { … });                          // on the main queue
//   int value = co_await handle.value();                                       // from another task

#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "foundation/FatalError.hpp"
#include "foundation/Task.hpp"

namespace foundation {

namespace detail {

// A coroutine nobody awaits: it starts when first resumed and frees its frame when it ends.
struct Detached {
    struct promise_type : PromiseBase {
        Detached get_return_object() noexcept {
            return Detached{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;

    // Starts the coroutine on `executor` with `context`.
    void start(const std::shared_ptr<Executor>& executor, const std::shared_ptr<TaskContext>& context) {
        auto target = canonicalExecutor(executor);
        handle.promise().context = context;
        context->setExecutor(target);
        resumeOn(target, context, handle);
    }
};

template <class T>
struct CompletionFor {
    using Type = std::move_only_function<void(const T&)>;
};
template <>
struct CompletionFor<void> {
    using Type = std::move_only_function<void()>;
};
template <class T>
using CompletionOf = typename CompletionFor<T>::Type;

template <class T>
struct StoredResult {
    std::optional<T> value;
};
template <>
struct StoredResult<void> {};

// The shared end of a started task: its result once it ended, and who waits for it.
template <class T>
class TaskState {
public:
    explicit TaskState(std::shared_ptr<TaskContext> context) : context_(std::move(context)) {}

    const std::shared_ptr<TaskContext>& context() const { return context_; }

    bool isFinished() const {
        std::lock_guard lock(mutex_);
        return finished_;
    }

    template <class... V>
    void finish(std::exception_ptr exception, V&&... value) {
        std::vector<std::move_only_function<void()>> waiters;
        {
            std::lock_guard lock(mutex_);
            if constexpr (!std::is_void_v<T>) {
                if (!exception) result_.value.emplace(std::forward<V>(value)...);
            }
            exception_ = exception;
            finished_ = true;
            waiters.swap(waiters_);
        }
        for (auto& waiter : waiters) waiter();
    }

    // Runs `waiter` once the task ended: now, on this thread, if it already has.
    void whenFinished(std::move_only_function<void()> waiter) {
        {
            std::lock_guard lock(mutex_);
            if (!finished_) {
                waiters_.push_back(std::move(waiter));
                return;
            }
        }
        waiter();
    }

    // The result of a finished task: copied when it can be (several may read it), else moved out.
    T result() {
        std::lock_guard lock(mutex_);
        if (exception_) std::rethrow_exception(exception_);
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>)
                return *result_.value;
            else
                return std::move(*result_.value);
        }
    }

    void deliver(CompletionOf<T>& completion) {
        std::exception_ptr exception;
        {
            std::lock_guard lock(mutex_);
            exception = exception_;
        }
        if (exception) std::rethrow_exception(exception);
        if constexpr (std::is_void_v<T>)
            completion();
        else
            completion(*result_.value);
    }

private:
    mutable std::mutex mutex_;
    bool finished_ = false;
    StoredResult<T> result_;
    std::exception_ptr exception_;
    std::vector<std::move_only_function<void()>> waiters_;
    std::shared_ptr<TaskContext> context_;
};

template <class T>
Detached runToState(Task<T> task, std::shared_ptr<TaskState<T>> state) {
    std::exception_ptr exception;
    if constexpr (std::is_void_v<T>) {
        try {
            co_await std::move(task);
        } catch (...) {
            exception = std::current_exception();
        }
        state->finish(exception);
    } else {
        std::optional<T> value;
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            exception = std::current_exception();
        }
        if (value)
            state->finish(nullptr, std::move(*value));
        else
            state->finish(exception);
    }
}

// Keeps `makeTask` (a lambda coroutine and its captures) alive for as long as its task runs.
template <class F, class T>
Detached runCallableToState(F makeTask, std::shared_ptr<TaskState<T>> state) {
    std::exception_ptr exception;
    if constexpr (std::is_void_v<T>) {
        try {
            co_await makeTask();
        } catch (...) {
            exception = std::current_exception();
        }
        state->finish(exception);
    } else {
        std::optional<T> value;
        try {
            value.emplace(co_await makeTask());
        } catch (...) {
            exception = std::current_exception();
        }
        if (value)
            state->finish(nullptr, std::move(*value));
        else
            state->finish(exception);
    }
}

template <class F>
using TaskValueOf = typename std::invoke_result_t<F&>::ValueType;

template <class F>
concept TaskFactory = std::invocable<F&> && requires {
    typename std::invoke_result_t<F&>::ValueType;
};

// `co_await` on a started task's state: suspends until it ends, then gives its result.
template <class T>
class StateAwaiter {
public:
    explicit StateAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    bool await_ready() const { return state_->isFinished(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        auto context = handle.promise().context;
        auto executor = context->executor();
        state_->whenFinished([executor = std::move(executor), context = std::move(context), handle] {
            resumeOn(executor, context, handle);
        });
    }
    T await_resume() { return state_->result(); }

private:
    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace detail

template <class T>
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool isValid() const { return state_ != nullptr; }
    // Asks the task (and its children) to stop; safe from any thread, any number of times.
    void cancel() const {
        if (state_) state_->context()->cancel();
    }
    bool isCancelled() const { return state_ && state_->context()->isCancelled(); }
    bool isFinished() const { return state_ && state_->isFinished(); }

    // `co_await handle.value()`: waits for the task (without cancelling it when the awaiting
    // task is cancelled, as the platform does) and gives its result.
    detail::StateAwaiter<T> value() const {
        precondition(state_ != nullptr, "TaskHandle::value on an empty handle");
        return detail::StateAwaiter<T>(state_);
    }

    // Calls `completion` with the result on `executor` once the task ended (later, never inline).
    void onCompletion(std::shared_ptr<Executor> executor, detail::CompletionOf<T> completion) const {
        precondition(state_ != nullptr && executor != nullptr,
                     "TaskHandle::onCompletion needs a task and an executor");
        auto state = state_;
        state_->whenFinished([state, executor, completion = std::move(completion)]() mutable {
            executor->execute(
                [state, completion = std::move(completion)]() mutable { state->deliver(completion); });
        });
    }
    // The same on the main queue.
    void onCompletion(detail::CompletionOf<T> completion) const {
        onCompletion(mainExecutor(), std::move(completion));
    }

    // The result of a finished task (for tests and `runBlocking`); rethrows an escaped exception.
    T result() const {
        precondition(isFinished(), "TaskHandle::result before the task finished");
        return state_->result();
    }

    friend bool operator==(const TaskHandle&, const TaskHandle&) = default;

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// Starts `task` on `executor`.
template <class T>
TaskHandle<T> launch(std::shared_ptr<Executor> executor, Task<T> task) {
    auto context = TaskContext::makeRoot(executor);
    auto state = std::make_shared<detail::TaskState<T>>(context);
    detail::runToState(std::move(task), state).start(executor, context);
    return TaskHandle<T>(std::move(state));
}

// Starts the task that `makeTask()` gives on `executor`, keeping `makeTask` alive until it ends.
template <detail::TaskFactory F>
auto launch(std::shared_ptr<Executor> executor, F makeTask) -> TaskHandle<detail::TaskValueOf<F>> {
    using T = detail::TaskValueOf<F>;
    auto context = TaskContext::makeRoot(executor);
    auto state = std::make_shared<detail::TaskState<T>>(context);
    detail::runCallableToState<F, T>(std::move(makeTask), state).start(executor, context);
    return TaskHandle<T>(std::move(state));
}

// Both forms on the main queue (the platform's `Task { @MainActor in … }`).
template <class T>
TaskHandle<T> launch(Task<T> task) {
    return launch(mainExecutor(), std::move(task));
}
template <detail::TaskFactory F>
auto launch(F makeTask) -> TaskHandle<detail::TaskValueOf<F>> {
    return launch(mainExecutor(), std::move(makeTask));
}

}  // namespace foundation
