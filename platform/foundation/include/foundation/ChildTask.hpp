#pragma once

// `asyncLet`: a child task that runs beside the current task until awaited (the platform's
// `async let`). Cancelling the current task cancels the child.
//
//   auto people = asyncLet(repository->fetchPeople(policy));
//   auto cards = asyncLet(repository->fetchCards(policy));
//   auto p = co_await people.value();   // awaited in order, run side by side
//   auto c = co_await cards.value();
//
// Await every child before leaving its scope: a child that is dropped unawaited is cancelled and
// left to end on its own, so it must not refer to the scope's locals.

#include "foundation/FatalError.hpp"
#include "foundation/TaskHandle.hpp"

namespace foundation {

template <class T>
class ChildTask {
public:
    explicit ChildTask(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    ChildTask(ChildTask&&) noexcept = default;
    ChildTask& operator=(ChildTask&&) noexcept = default;
    ~ChildTask() {
        if (state_ && !state_->isFinished()) state_->context()->cancel();
    }

    detail::StateAwaiter<T> value() const { return detail::StateAwaiter<T>(state_); }
    void cancel() const { state_->context()->cancel(); }
    bool isCancelled() const { return state_->context()->isCancelled(); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// Starts `task` as a child of the task whose code is running, on that task's executor.
template <class T>
ChildTask<T> asyncLet(Task<T> task) {
    auto* parent = TaskContext::current();
    precondition(parent != nullptr, "asyncLet must be called from inside a task");
    auto executor = parent->executor();
    auto context = TaskContext::makeChild(parent->shared_from_this(), executor);
    auto state = std::make_shared<detail::TaskState<T>>(context);
    detail::runToState(std::move(task), state).start(executor, context);
    return ChildTask<T>(std::move(state));
}

}  // namespace foundation
