#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "foundation/Executor.hpp"

namespace foundation {

// What a running task carries besides its coroutine frames: whether it was cancelled, who to tell
// when it is (its children, a pending sleep, cancellation handlers), and the executor it runs on.
// Every `Task` awaited inside a task shares that task's context; a child task (task group member,
// `asyncLet`) has a context of its own whose parent is the spawning task's context, so cancelling
// a task reaches all of its children. Unstructured tasks (`launch`) start with a root context.
class TaskContext final : public std::enable_shared_from_this<TaskContext> {
public:
    using HandlerId = std::uint64_t;

    static std::shared_ptr<TaskContext> makeRoot(std::shared_ptr<Executor> executor);
    // A context that is cancelled whenever `parent` is (at once when the parent already is).
    static std::shared_ptr<TaskContext> makeChild(const std::shared_ptr<TaskContext>& parent,
                                                  std::shared_ptr<Executor> executor);
    ~TaskContext();

    TaskContext(const TaskContext&) = delete;
    TaskContext& operator=(const TaskContext&) = delete;

    bool isCancelled() const { return cancelled_.load(std::memory_order_acquire); }
    // Marks the context cancelled and runs every registered handler once, on the calling thread.
    void cancel();

    // Registers `handler` to run once when the context is cancelled. Gives nothing (and keeps
    // nothing) when the context is already cancelled; the caller then acts at once itself.
    std::optional<HandlerId> addCancellationHandler(std::move_only_function<void()> handler);
    void removeCancellationHandler(HandlerId id);

    // The executor the task runs on now. Read and written only by the task's own code (one
    // segment at a time), so it needs no lock.
    const std::shared_ptr<Executor>& executor() const { return executor_; }
    void setExecutor(std::shared_ptr<Executor> executor) { executor_ = std::move(executor); }

    // The context of the task whose code runs on this thread, or null outside any task.
    static TaskContext* current();

    // Makes `context` current on this thread for the life of the scope.
    class Scope {
    public:
        explicit Scope(TaskContext* context);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TaskContext* previous_;
    };

    explicit TaskContext(std::shared_ptr<Executor> executor);

private:
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::map<HandlerId, std::move_only_function<void()>> handlers_;
    HandlerId nextHandlerId_ = 1;
    std::shared_ptr<Executor> executor_;
    std::weak_ptr<TaskContext> parent_;
    HandlerId idInParent_ = 0;
};

namespace detail {

// Resumes `handle` later on `executor`, with `context` current while it runs. Every wake-up of a
// suspended task (a hop, a sleep ending, a child finishing, a continuation resumed) goes through
// here, so a task's code never runs on the thread of whoever woke it.
void resumeOn(const std::shared_ptr<Executor>& executor, std::shared_ptr<TaskContext> context,
              std::coroutine_handle<> handle);

// The executor used when none is known (work started off any task): the default global queue.
std::shared_ptr<Executor> defaultExecutor();

// One identity per place to run: the main queue stands for the main executor, so comparing a
// task's executor with where it should be never sees two names for the main thread.
std::shared_ptr<Executor> canonicalExecutor(std::shared_ptr<Executor> executor);

}  // namespace detail
}  // namespace foundation
