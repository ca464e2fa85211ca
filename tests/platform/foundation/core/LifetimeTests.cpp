/*
 * Covers what happens to queued work, timers and tasks when their owner lets go, cancels or fails.
 * Queues are released with work still pending, a callback cancels another timer while being
 * destroyed, a task is cancelled in the middle of a hop, and work raises a fatal error inside the
 * loop. The checks are that pending work still runs in order and that nothing hangs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "foundation/DispatchQueue.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/Task.hpp"
#include "testsupport/ManualTime.hpp"

using namespace foundation;
using namespace std::chrono_literals;

TEST(Lifetime, AReleasedQueueStillRunsItsPendingWorkInOrder) {
    std::vector<int> order;
    std::atomic<bool> done{false};
    {
        auto queue = DispatchQueue::make("com.zovahome.test.released");
        queue->async([&] {
            // Keeps the first item busy so that the others are most likely still pending when the
            // block below ends and drops the test's reference to the queue.
            std::this_thread::sleep_for(2ms);
            order.push_back(1);
        });
        queue->async([&] { order.push_back(2); });
        queue->async([&] {
            order.push_back(3);
            // Set after the last push, so once the main thread sees it, reading the unlocked
            // vector is free of races.
            done = true;
        });
    }
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return done.load(); }, 10s));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Lifetime, DelayedWorkOnAReleasedQueueStillRuns) {
    testsupport::ManualTime time;
    std::atomic<bool> ran{false};
    // The queue's only named owner is a temporary that ends with this statement, a full second of
    // manual time before the work is due.
    DispatchQueue::make("com.zovahome.test.delayed")->asyncAfter(1s, [&] { ran = true; });
    time.run(999ms);
    EXPECT_FALSE(ran.load());
    time.run(1ms);
    EXPECT_TRUE(ran.load());  // ran on a pool thread; manual time waited for it
}

TEST(Lifetime, ACallbackWhoseCaptureCancelsAnotherOnDestructionDoesNotDeadlock) {
    auto clock = std::make_shared<ManualClock>();
    const auto other = clock->schedule(Clock::TimePoint(5s), [] {});
    struct CancelsOnDestruction {
        std::shared_ptr<ManualClock> clock;
        Clock::Token token;
        ~CancelsOnDestruction() {
            if (clock) clock->cancel(token);
        }
    };
    auto guard = std::make_shared<CancelsOnDestruction>(CancelsOnDestruction{clock, other});
    // The callback now holds the last reference to the guard, so destroying the callback runs a
    // destructor that calls cancel on the same clock. If the clock destroyed it while holding a
    // non-recursive lock, that nested call would block forever.
    const auto first = clock->schedule(Clock::TimePoint(1s), [guard = std::move(guard)] {});
    clock->cancel(first);
    EXPECT_FALSE(clock->nextDeadline().has_value());
}

TEST(Lifetime, CancellingATaskWhileItHopsBetweenQueuesIsSafe) {
    auto first = DispatchQueue::make("com.zovahome.test.hopA");
    auto second = DispatchQueue::make("com.zovahome.test.hopB", DispatchQueue::Attributes::concurrent);
    auto handle = launch(DispatchQueue::global(), [first, second]() -> Task<int> {
        for (int i = 0; i < 100000; ++i) {
            std::shared_ptr<Executor> next = first;
            // Even steps go to the serial queue and odd ones to the concurrent queue, so each step
            // changes queue and the cancel can land at any stage of a hop.
            if (i % 2 != 0) next = second;
            co_await resumeOn(next);
            if (Task<>::isCancelled()) co_return i;
        }
        co_return -1;
    });
    std::this_thread::sleep_for(1ms);
    handle.cancel();
    // The task returns the step at which it noticed the cancel, or -1 if it finished all the
    // steps, so a result of zero or more proves that the cancel was seen.
    EXPECT_GE(runBlocking(handle, 60s), 0);
}

TEST(Lifetime, WorkThatRaisesAFatalErrorLosesNothingQueuedAfterIt) {
    ScopedFatalErrorCapture capture;
    std::vector<int> ran;
    auto& loop = RunLoop::main();
    loop.perform([] { fatalError("broken loop work"); });
    loop.perform([&] { ran.push_back(1); });
    DispatchQueue::main()->async([] { fatalError("broken main-queue work"); });
    DispatchQueue::main()->async([&] { ran.push_back(2); });
    // Each failing item ends one runUntilIdle call with an exception and leaves the rest queued.
    // Two failures take two calls, and a third drains what remains.
    EXPECT_THROW(loop.runUntilIdle(), FatalErrorRaised);
    EXPECT_THROW(loop.runUntilIdle(), FatalErrorRaised);
    loop.runUntilIdle();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // The running mark has to be cleared even when work leaves by an exception.
    EXPECT_FALSE(loop.isRunningWork());
}
