/*
 * Covers the basic life of a task: awaiting, hopping between executors, delivering results and
 * errors, bridging callbacks through continuations, and reacting to cancellation. Most checks come
 * down to where code runs, so bodies record the thread or queue they find themselves on and
 * runBlocking brings the record back to the test. Tests that sleep use ManualTime, while those
 * that involve real threads wait in real time. The last test nests one blocking call inside a main
 * queue item to show that main tasks still make progress.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "foundation/CheckedContinuation.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/Task.hpp"
#include "foundation/TaskCancellationHandler.hpp"
#include "foundation/TaskHandle.hpp"
#include "foundation/TaskSleep.hpp"
#include "testsupport/ManualTime.hpp"

using namespace foundation;
using namespace std::chrono_literals;

namespace {

Task<int> answer() { co_return 42; }

// Adds 42 to its arguments, so sum(1, 2) is 45. The tests below use it as a task with a known
// result that also awaits another task.
Task<int> sum(int a, int b) {
    const int x = co_await answer();
    co_return x + a + b;
}

// Hops nowhere itself, so it reports the thread its caller awaited it from.
Task<std::string> threadKind() { co_return RunLoop::isMainThread() ? "main" : "background"; }

}  // namespace

TEST(Task, NestedAwaitsGiveResults) { EXPECT_EQ(runBlocking(sum(1, 2)), 45); }

TEST(Task, HopsBetweenMainAndBackgroundQueues) {
    auto result = runBlocking([]() -> Task<std::vector<std::string>> {
        std::vector<std::string> seen;
        seen.push_back(co_await threadKind());
        co_await resumeOn(DispatchQueue::global());
        seen.push_back(co_await threadKind());
        auto serial = DispatchQueue::make("com.zovahome.test.hops");
        co_await resumeOn(serial);
        // threadKind() would say "background" for the global queue as well, so the serial queue is
        // asked directly.
        seen.push_back(serial->isCurrent() ? "serial" : "elsewhere");
        co_await resumeOn(mainExecutor());
        seen.push_back(co_await threadKind());
        co_return seen;
    });
    EXPECT_EQ(result, (std::vector<std::string>{"main", "background", "serial", "main"}));
}

TEST(Task, CalleeThatHopsAwayHandsTheCallerBackToItsExecutor) {
    auto queue = DispatchQueue::make("com.zovahome.test.callee");
    auto callee = [queue]() -> Task<bool> {
        co_await resumeOn(queue);
        co_return queue->isCurrent();
    };
    auto result = runBlocking([&]() -> Task<std::pair<bool, bool>> {
        // The callee finishes on its own queue, yet the line after this one runs on the main
        // thread again without an explicit hop.
        const bool calleeOnQueue = co_await callee();
        co_return std::pair{calleeOnQueue, RunLoop::isMainThread()};
    });
    EXPECT_TRUE(result.first);
    EXPECT_TRUE(result.second);
}

TEST(Task, ExceptionEscapingATaskReachesWhoeverBlocksOnIt) {
    auto failing = []() -> Task<int> {
        throw std::runtime_error("broken");
        // Never reached, but a co_return is what makes the lambda a coroutine. Without it the
        // exception would leave the call itself and not a task.
        co_return 0;
    };
    EXPECT_THROW(runBlocking(failing), std::runtime_error);
}

TEST(TaskHandle, LaunchedTaskDeliversItsResultByCompletionOnTheMainQueue) {
    testsupport::ManualTime time;
    auto handle = launch(DispatchQueue::global(), sum(0, 1));
    std::optional<int> delivered;
    bool onMain = false;
    handle.onCompletion([&](const int& value) {
        delivered = value;
        onMain = RunLoop::isMainThread();
    });
    // The completion arrives on the main queue, so the loop has to turn here; the 5 s only bounds
    // the wait.
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return delivered.has_value(); }, 5s));
    EXPECT_EQ(delivered, 43);
    EXPECT_TRUE(onMain);
}

TEST(TaskHandle, AnotherTaskCanAwaitTheValueAndDroppingTheHandleDoesNotCancel) {
    testsupport::ManualTime time;
    bool finished = false;
    {
        // The handle goes away at the end of this block, before the task has slept its second.
        auto dropped = launch([&]() -> Task<void> {
            co_await sleep(1s);
            finished = true;
        });
    }
    auto producer = launch([]() -> Task<int> {
        co_await sleep(2s);
        co_return 7;
    });
    // Blocking until the producer ends at 2 s carries the clock past 1 s, which gives the dropped
    // task its chance to finish.
    const int value = runBlocking([&]() -> Task<int> { co_return co_await producer.value() * 2; });
    EXPECT_EQ(value, 14);
    EXPECT_TRUE(finished);
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(2s));
}

TEST(CheckedContinuation, ResumedLaterFromAnotherThreadOrAtOnce) {
    auto later = runBlocking([]() -> Task<int> {
        co_return co_await withCheckedContinuation<int>("later", [](CheckedContinuation<int> continuation) {
            // The continuation is captured by value because the detached thread outlives this
            // lambda's call.
            std::thread([continuation] {
                std::this_thread::sleep_for(1ms);
                continuation.resume(5);
            }).detach();
        });
    });
    EXPECT_EQ(later, 5);
    // Here resume comes from within the callback itself, before withCheckedContinuation has
    // returned to its caller.
    auto atOnce = runBlocking([]() -> Task<int> {
        co_return co_await withCheckedContinuation<int>("atOnce",
                                                        [](CheckedContinuation<int> c) { c.resume(6); });
    });
    EXPECT_EQ(atOnce, 6);
}

TEST(CheckedContinuation, ResumingTwiceIsAFatalError) {
    // While this is in scope a fatal error surfaces as FatalErrorRaised, so the test can catch it.
    ScopedFatalErrorCapture capture;
    std::optional<CheckedContinuation<void>> kept;
    runBlocking([&]() -> Task<void> {
        co_await withCheckedContinuation<void>("twice", [&](CheckedContinuation<void> c) {
            // The copy shares its state with c, so resuming through kept later counts as the
            // second resume.
            kept = c;
            c.resume();
        });
    });
    EXPECT_THROW(kept->resume(), FatalErrorRaised);
}

TEST(TaskCancellationHandler, RunsOnCancelAndAtOnceWhenAlreadyCancelled) {
    testsupport::ManualTime time;
    std::atomic<int> calls{0};
    auto handle = launch([&]() -> Task<bool> {
        auto slept = co_await withTaskCancellationHandler(
            [&]() -> Task<std::expected<void, Error>> { co_return co_await sleep(10s); }(), [&] { ++calls; });
        // Already cancelled: the handler runs right away.
        co_await withTaskCancellationHandler([]() -> Task<void> { co_return; }(), [&] { ++calls; });
        co_return !slept.has_value();
    });
    // Lets the task get into its 10 s sleep, so that the first handler is in place when the
    // cancellation comes.
    time.run(1s);
    handle.cancel();
    EXPECT_TRUE(runBlocking(handle));
    // One call from cancelling the sleep and one from the handler installed afterwards.
    EXPECT_EQ(calls.load(), 2);
}

TEST(Task, MainTasksStillRunWhileAMainQueueItemSpinsANestedLoop) {
    std::optional<int> nested;
    std::optional<bool> viaMainQueue;
    DispatchQueue::main()->async([&] {
        nested = runBlocking(sum(0, 0));
        // The task leaves the main queue and comes back while the outer item still occupies it, so
        // the nested loop has to serve main queue work for this call to return.
        viaMainQueue = runBlocking(launch(DispatchQueue::main(), []() -> Task<bool> {
            co_await resumeOn(DispatchQueue::global());
            co_await resumeOn(DispatchQueue::main());
            co_return DispatchQueue::main()->isCurrent();
        }()));
    });
    // async only queues the item; it runs here, while the locals it refers to still exist.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(nested, 42);
    EXPECT_EQ(viaMainQueue, true);
}
