#pragma once

// For tests and the program's edges: runs a task to its end from the main thread by running the
// main run loop (with a manual clock, time moves on only when nothing else can happen).
//
//   EXPECT_EQ(runBlocking(counter->increment()), 1);
//   auto result = runBlocking([&]() -> Task<int> { co_return co_await work(); });

#include <chrono>

#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/TaskHandle.hpp"

namespace foundation {

inline constexpr Duration kRunBlockingTimeout = std::chrono::hours(1);

// Runs the main loop until `handle`'s task has ended (at most `timeout` on the shared clock) and
// gives its result. A task still running at the timeout is a fatal error.
template <class T>
T runBlocking(const TaskHandle<T>& handle, Duration timeout = kRunBlockingTimeout) {
    precondition(RunLoop::isMainThread(), "runBlocking must be called on the main thread");
    precondition(TaskContext::current() == nullptr, "runBlocking must not be called from inside a task");
    if (!RunLoop::main().runUntil([&] { return handle.isFinished(); }, timeout)) {
        fatalError("runBlocking: the task did not finish in time");
    }
    return handle.result();
}

// Starts `task` on the main queue and runs it to its end.
template <class T>
T runBlocking(Task<T> task, Duration timeout = kRunBlockingTimeout) {
    return runBlocking(launch(mainExecutor(), std::move(task)), timeout);
}

template <detail::TaskFactory F>
auto runBlocking(F makeTask, Duration timeout = kRunBlockingTimeout) -> detail::TaskValueOf<F> {
    return runBlocking(launch(mainExecutor(), std::move(makeTask)), timeout);
}

}  // namespace foundation
