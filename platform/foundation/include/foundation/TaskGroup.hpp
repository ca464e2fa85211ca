#pragma once

// Task groups: a dynamic set of child tasks whose results arrive in the order they finish.
//
//   int total = co_await withTaskGroup<int>([&](TaskGroup<int>& group) -> Task<int> {
//       for (auto id : ids) group.addTask(fetchCount(id));
//       int sum = 0;
//       while (auto count = co_await group.next()) sum += *count;
//       co_return sum;
//   });
//
// Children are cancelled with the task that owns the group, or all at once by `cancelAll()`; a
// child added to a cancelled group starts cancelled. Children run on the executor of the task that
// adds them unless one is named. `withTaskGroup` returns only after every child has ended: the
// ones the body did not await are awaited (and their results dropped) after it.
// `withThrowingTaskGroup` is the form whose body gives `std::expected<R, Error>`: when the body
// fails, the remaining children are cancelled before they are awaited.

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

#include "foundation/TaskHandle.hpp"

namespace foundation {

template <class T>
class TaskGroup;

namespace detail {

template <class T>
using GroupResult = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
class GroupState : public std::enable_shared_from_this<GroupState<T>> {
public:
    using Result = GroupResult<T>;
    struct Finished {
        std::optional<Result> value;
        std::exception_ptr exception;
    };

    GroupState(std::shared_ptr<TaskContext> context, std::shared_ptr<Executor> executor)
        : context_(std::move(context)), executor_(std::move(executor)) {}

    const std::shared_ptr<TaskContext>& context() const { return context_; }
    const std::shared_ptr<Executor>& executor() const { return executor_; }

    void childStarted() {
        std::lock_guard lock(mutex_);
        ++running_;
    }

    void childFinished(Finished finished) {
        std::optional<Waiter> waiter;
        {
            std::lock_guard lock(mutex_);
            --running_;
            ready_.push_back(std::move(finished));
            waiter.swap(waiter_);
        }
        if (waiter) resumeOn(waiter->executor, std::move(waiter->context), waiter->handle);
    }

    // True when there is something to take now or nothing left to wait for.
    bool readyOrEmpty() {
        std::lock_guard lock(mutex_);
        return !ready_.empty() || running_ == 0;
    }

    bool waitOrTake(std::shared_ptr<Executor> executor, std::shared_ptr<TaskContext> context,
                    std::coroutine_handle<> handle) {
        std::lock_guard lock(mutex_);
        if (!ready_.empty() || running_ == 0) return false;
        waiter_ = Waiter{std::move(executor), std::move(context), handle};
        return true;
    }

    std::optional<Finished> take() {
        std::lock_guard lock(mutex_);
        if (ready_.empty()) return std::nullopt;
        auto finished = std::move(ready_.front());
        ready_.pop_front();
        return finished;
    }

    bool isEmpty() {
        std::lock_guard lock(mutex_);
        return ready_.empty() && running_ == 0;
    }

private:
    struct Waiter {
        std::shared_ptr<Executor> executor;
        std::shared_ptr<TaskContext> context;
        std::coroutine_handle<> handle;
    };
    std::mutex mutex_;
    std::shared_ptr<TaskContext> context_;
    std::shared_ptr<Executor> executor_;
    std::deque<Finished> ready_;
    std::size_t running_ = 0;
    std::optional<Waiter> waiter_;
};

template <class T, class Body>
using GroupBodyValue = typename std::invoke_result_t<Body&, TaskGroup<T>&>::ValueType;

template <class T>
Detached runChild(Task<T> task, std::shared_ptr<GroupState<T>> group) {
    typename GroupState<T>::Finished finished;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            finished.value.emplace();
        } else {
            finished.value.emplace(co_await std::move(task));
        }
    } catch (...) {
        finished.exception = std::current_exception();
    }
    group->childFinished(std::move(finished));
}

template <class F, class T>
Detached runChildCallable(F makeTask, std::shared_ptr<GroupState<T>> group) {
    typename GroupState<T>::Finished finished;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await makeTask();
            finished.value.emplace();
        } else {
            finished.value.emplace(co_await makeTask());
        }
    } catch (...) {
        finished.exception = std::current_exception();
    }
    group->childFinished(std::move(finished));
}

}  // namespace detail

template <class T>
class TaskGroup {
public:
    using Result = detail::GroupResult<T>;

    explicit TaskGroup(const std::shared_ptr<TaskContext>& owner)
        : state_(std::make_shared<detail::GroupState<T>>(TaskContext::makeChild(owner, owner->executor()),
                                                         owner->executor())) {}
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    // Starts `child` on the executor of the adding task (or `executor`).
    void addTask(Task<T> child) { addTask(currentExecutor(), std::move(child)); }
    void addTask(std::shared_ptr<Executor> executor, Task<T> child) {
        auto context = TaskContext::makeChild(state_->context(), executor);
        state_->childStarted();
        detail::runChild(std::move(child), state_).start(executor, context);
    }
    // Starts the task `makeChild()` gives, keeping `makeChild` alive until it ends.
    template <detail::TaskFactory F>
    void addTask(F makeChild) {
        addTask(currentExecutor(), std::move(makeChild));
    }
    template <detail::TaskFactory F>
    void addTask(std::shared_ptr<Executor> executor, F makeChild) {
        auto context = TaskContext::makeChild(state_->context(), executor);
        state_->childStarted();
        detail::runChildCallable<F, T>(std::move(makeChild), state_).start(executor, context);
    }

    class NextAwaiter {
    public:
        explicit NextAwaiter(std::shared_ptr<detail::GroupState<T>> state) : state_(std::move(state)) {}
        bool await_ready() const { return state_->readyOrEmpty(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> handle) {
            auto context = handle.promise().context;
            auto executor = context->executor();
            return state_->waitOrTake(std::move(executor), std::move(context), handle);
        }
        // Rethrows an exception that escaped the child.
        std::optional<Result> await_resume() {
            auto finished = state_->take();
            if (!finished) return std::nullopt;
            if (finished->exception) std::rethrow_exception(finished->exception);
            return std::move(finished->value);
        }

    private:
        std::shared_ptr<detail::GroupState<T>> state_;
    };

    // `co_await group.next()`: the result of the next child to finish, or nothing when no child
    // is left. Only the owning task awaits it.
    NextAwaiter next() { return NextAwaiter(state_); }

    // Awaits every remaining child, dropping results (and escaped exceptions).
    Task<void> waitForAll() {
        auto state = state_;
        for (;;) {
            NextAwaiter awaiter(state);
            try {
                if (!co_await awaiter) break;
            } catch (...) {
            }
        }
    }

    void cancelAll() { state_->context()->cancel(); }
    bool isCancelled() const { return state_->context()->isCancelled(); }
    // No child running and no result left to take.
    bool isEmpty() const { return state_->isEmpty(); }

private:
    std::shared_ptr<Executor> currentExecutor() const {
        auto* current = TaskContext::current();
        if (current && current->executor()) return current->executor();
        return state_->executor();
    }
    std::shared_ptr<detail::GroupState<T>> state_;
};

// Runs `body` with a new group; returns what the body gives once every child has ended.
template <class T, class Body>
Task<detail::GroupBodyValue<T, Body>> withTaskGroup(Body body) {
    using R = detail::GroupBodyValue<T, Body>;
    auto owner = co_await detail::currentContext();
    TaskGroup<T> group(owner);
    std::exception_ptr exception;
    if constexpr (std::is_void_v<R>) {
        try {
            co_await body(group);
        } catch (...) {
            exception = std::current_exception();
            group.cancelAll();
        }
        co_await group.waitForAll();
        if (exception) std::rethrow_exception(exception);
    } else {
        std::optional<R> result;
        try {
            result.emplace(co_await body(group));
        } catch (...) {
            exception = std::current_exception();
            group.cancelAll();
        }
        co_await group.waitForAll();
        if (exception) std::rethrow_exception(exception);
        co_return std::move(*result);
    }
}

// As `withTaskGroup`, for a body giving `std::expected<R, Error>`: a failed body cancels the
// remaining children before they are awaited; its error is the result.
template <class T, class Body>
Task<detail::GroupBodyValue<T, Body>> withThrowingTaskGroup(Body body) {
    using R = detail::GroupBodyValue<T, Body>;
    auto owner = co_await detail::currentContext();
    TaskGroup<T> group(owner);
    std::exception_ptr exception;
    std::optional<R> result;
    try {
        result.emplace(co_await body(group));
        if (!result->has_value()) group.cancelAll();
    } catch (...) {
        exception = std::current_exception();
        group.cancelAll();
    }
    co_await group.waitForAll();
    if (exception) std::rethrow_exception(exception);
    co_return std::move(*result);
}

}  // namespace foundation
