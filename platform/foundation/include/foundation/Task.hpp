#pragma once

// Coroutine tasks on executors.
//
//   Task<int> answer() { co_return 42; }                       // lazy: runs when awaited
//   Task<std::expected<Data, Error>> load() {
//       co_await resumeOn(DispatchQueue::global());            // hop to the pool
//       std::expected<void, Error> slept = co_await sleep(seconds(1));
//       if (!slept) co_return std::unexpected(slept.error());  // cancelled: ends early
//       co_await resumeOn(mainExecutor());                     // hop to the main thread
//       co_return Data{};
//   }
//   auto handle = launch(mainExecutor(), load());              // unstructured task (TaskHandle.hpp)
//   handle.cancel();                                           // reaches every child
//   auto data = runBlocking(load());                           // tests: drive the main loop
//   (RunBlocking.hpp)
//
// Where the rest lives: `launch`/`TaskHandle` (TaskHandle.hpp), `sleep` (TaskSleep.hpp), task
// groups (TaskGroup.hpp), `race`/`withTimeout` (TaskRace.hpp), `asyncLet` (ChildTask.hpp), actors
// (Actor.hpp), `withCheckedContinuation` (CheckedContinuation.hpp), `withTaskCancellationHandler`
// (TaskCancellationHandler.hpp), `runBlocking` (RunBlocking.hpp).
//
// Rules of the model:
// - `Task<T>` is an async function call: awaiting it runs it inside the awaiting task (same
//   cancellation, same executor). When it returns, the caller continues on the executor it was on
//   before the call, so an actor member that hops onto its actor hands the caller back to its own
//   executor (Actor.hpp).
// - A task continues on the executor it last hopped to; wake-ups (sleeps, children, continuations)
//   are posted to that executor, never run on the waking thread. A function that must not occupy
//   its caller's executor (the platform's "nonisolated" work on the shared pool, such as decoding a
//   response) starts with `co_await resumeOn(DispatchQueue::global())`.
// - Cancellation is cooperative and an error value: `Task<>::isCancelled()`,
//   `Task<>::checkCancellation()` (gives `cancellationError()`), `sleep` ends early with it.
//   Cancelling a task cancels its children (task groups, `asyncLet`), not the tasks it launched.
// - Failures are values (`Task<std::expected<T, Error>>`). An exception escaping a task body is a
//   programming error; it is kept and rethrown to whoever awaits or blocks on the task.
// - Lambdas that are coroutines must outlive their task: pass the lambda itself to `launch`,
//   `runBlocking` or `TaskGroup::addTask`, which keep it alive, rather than a call of it.
// - g++ 12 traps: (1) a lambda temporary that owns captures (`[x = std::move(x)]`, a captured
//   shared_ptr or string) written inside a `co_await` expression is destroyed twice. Name the
//   lambda first (`auto body = [...]{…}; co_await f(std::move(body));`); reference captures are
//   fine. (2) A braced initialiser holding a `co_await` (`std::vector<int> v{co_await x}`) does not
//   compile; await into a local first. (3) A `?:` that makes class temporaries inside a `co_await`
//   expression (`co_await resumeOn(c ? queueA() : queueB())`) destroys one twice: pick into a local.

#include <coroutine>
#include <exception>
#include <expected>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "foundation/CancellationError.hpp"
#include "foundation/Error.hpp"
#include "foundation/Executor.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/TaskContext.hpp"

namespace foundation {

template <class T = void>
class Task;

namespace detail {

// What every coroutine type of this library keeps in its promise.
struct PromiseBase {
    std::shared_ptr<TaskContext> context;
    std::coroutine_handle<> continuation;
    std::shared_ptr<Executor> callerExecutor;
    std::exception_ptr exception;

    // Where control goes when the coroutine ends: straight back to the awaiting coroutine, or,
    // when the callee moved to another executor, to the caller's executor by a posted hop.
    std::coroutine_handle<> finish() noexcept;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) const noexcept {
            return handle.promise().finish();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <class T>
struct TaskPromise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    void return_value(T result) { value.emplace(std::move(result)); }
    T take() {
        if (exception) std::rethrow_exception(exception);
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() {
        if (exception) std::rethrow_exception(exception);
    }
};

// `co_await detail::currentContext()` gives the awaiting task's context without suspending.
struct CurrentContextAwaiter {
    std::shared_ptr<TaskContext> context;
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) noexcept {
        context = handle.promise().context;
        return false;
    }
    std::shared_ptr<TaskContext> await_resume() noexcept { return std::move(context); }
};
inline CurrentContextAwaiter currentContext() noexcept { return {}; }

bool currentTaskIsCancelled() noexcept;

}  // namespace detail

// A lazy coroutine giving a `T`. Move-only; destroying a task that never ran destroys its frame.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;
    using ValueType = T;

    Task() noexcept = default;
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool isValid() const noexcept { return static_cast<bool>(handle_); }

    struct Awaiter {
        Handle callee;
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) {
            precondition(static_cast<bool>(callee), "Awaiting a task that was moved from");
            auto& promise = callee.promise();
            promise.context = caller.promise().context;
            promise.continuation = caller;
            promise.callerExecutor = promise.context->executor();
            return callee;
        }
        T await_resume() { return callee.promise().take(); }
    };
    // Runs the task inside the awaiting task and gives its result.
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

    // The task whose code runs on this thread: was it cancelled? False outside any task.
    static bool isCancelled() noexcept { return detail::currentTaskIsCancelled(); }
    // The cancellation error when the current task was cancelled, else success.
    static std::expected<void, Error> checkCancellation() {
        if (isCancelled()) return std::unexpected(cancellationError());
        return {};
    }

private:
    Handle handle_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

// `co_await resumeOn(executor)` moves the rest of the task onto `executor` (no suspension when the
// task already runs there).
class ExecutorHop {
public:
    explicit ExecutorHop(std::shared_ptr<Executor> target)
        : target_(detail::canonicalExecutor(std::move(target))) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        return hop(handle.promise().context, handle);
    }
    void await_resume() const noexcept {}

private:
    bool hop(const std::shared_ptr<TaskContext>& context, std::coroutine_handle<> handle);
    std::shared_ptr<Executor> target_;
};

inline ExecutorHop resumeOn(std::shared_ptr<Executor> executor) { return ExecutorHop(std::move(executor)); }

// The main thread's executor, what the platform calls the main actor: task code runs on the main
// run loop, in order with the main queue's work.
std::shared_ptr<Executor> mainExecutor();

}  // namespace foundation
