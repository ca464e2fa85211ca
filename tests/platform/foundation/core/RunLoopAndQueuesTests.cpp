/*
 * Tests the order and exclusion rules of the main run loop and of serial, concurrent and main
 * queues. The main loop makes progress only while the test runs it, directly or through manual
 * time, whereas other queues work on background threads. Shared results are therefore atomics, or
 * plain data protected by the queue's own order and read after a sync.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "foundation/DispatchQueue.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"
#include "testsupport/ManualTime.hpp"

using namespace foundation;
using namespace std::chrono_literals;

TEST(RunLoop, RunsWorkInOrderIncludingWorkQueuedWhileRunning) {
    std::vector<int> order;
    auto& loop = RunLoop::main();
    loop.perform([&] {
        order.push_back(1);
        // Queued from inside the first item, it goes behind the second, which was already waiting.
        // The same runUntilIdle call still runs it, hence the count of 3.
        loop.perform([&] { order.push_back(3); });
    });
    loop.perform([&] { order.push_back(2); });
    EXPECT_EQ(loop.runUntilIdle(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(RunLoop, ManualClockDrivesDelayedWorkWithoutWaiting) {
    testsupport::ManualTime time;
    std::vector<int> fired;
    DispatchQueue::main()->asyncAfter(2s, [&] { fired.push_back(2); });
    DispatchQueue::main()->asyncAfter(1s, [&] { fired.push_back(1); });
    time.run(500ms);
    EXPECT_TRUE(fired.empty());
    // Manual time now stands at 1.5s, past the 1s timer but short of the 2s one. The next step
    // reaches 2.5s and fires the other.
    time.run(1s);
    EXPECT_EQ(fired, (std::vector<int>{1}));
    time.run(1s);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(2500ms));
}

TEST(RunLoop, CountsOnlyTheTimeAManualClockHeldStillForBackgroundWork) {
    testsupport::ManualTime time;
    auto& loop = RunLoop::main();
    // The total belongs to the shared main loop and may include earlier waits, so only the change
    // from here is compared.
    const auto before = loop.backgroundWaitTime();
    time.run(1s);
    EXPECT_EQ(loop.backgroundWaitTime(), before) << "nothing in flight: no wait";
    std::atomic<bool> ran{false};
    DispatchQueue::global()->async([&] {
        std::this_thread::sleep_for(20ms);
        ran = true;
    });
    // The background item needs 20ms of real time, and the clock must stand still for it, so the
    // item has finished when this returns.
    time.run(1s);
    EXPECT_TRUE(ran);
    EXPECT_GT(loop.backgroundWaitTime(), before);
}

TEST(DispatchQueue, SerialQueueRunsOneAtATimeInOrder) {
    auto queue = DispatchQueue::make("com.zovahome.test.serialQueue");
    std::vector<int> order;
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    for (int i = 0; i < 200; ++i) {
        queue->async([&, i] {
            // fetch_add returns the earlier value, so anything but 0 means another item is still
            // between the two updates.
            if (inside.fetch_add(1) != 0) overlapped = true;
            order.push_back(i);
            inside.fetch_sub(1);
        });
    }
    // An empty item queued behind the 200 others: when it returns they have all run, and the plain
    // vector can be read.
    queue->sync([] {});
    EXPECT_FALSE(overlapped);
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
}

TEST(DispatchQueue, BarrierWaitsForReadersAndRunsAlone) {
    auto queue =
        DispatchQueue::make("com.zovahome.test.concurrentQueue", DispatchQueue::Attributes::concurrent);
    std::atomic<int> readers{0};
    std::atomic<bool> barrierSawReaders{false};
    std::atomic<int> value{0};
    for (int i = 0; i < 8; ++i) {
        queue->async([&] {
            readers.fetch_add(1);
            std::this_thread::sleep_for(2ms);
            readers.fetch_sub(1);
        });
    }
    // The sleeping readers queued above are probably still running now, so a barrier that failed
    // to wait for them would see a count above zero.
    queue->asyncBarrier([&] {
        if (readers.load() != 0) barrierSawReaders = true;
        value = 42;
    });
    // Submitted after the barrier, this read has to wait for it and so cannot see the initial 0.
    const int read = queue->sync([&] { return value.load(); });
    EXPECT_EQ(read, 42);
    EXPECT_FALSE(barrierSawReaders);
}

TEST(DispatchQueue, SyncOnOwnSerialQueueIsAFatalError) {
    ScopedFatalErrorCapture capture;
    auto queue = DispatchQueue::make("com.zovahome.test.selfQueue");
    std::atomic<bool> raised{false};
    queue->sync([&] {
        // The inner sync would wait for a block that cannot start until this one ends. The
        // exception is caught here so that it does not leave the queue's work item.
        try {
            queue->sync([] {});
        } catch (const FatalErrorRaised&) {
            raised = true;
        }
    });
    EXPECT_TRUE(raised);
}

TEST(DispatchQueue, MainSyncFromBackgroundRunsOnMainThread) {
    auto queue = DispatchQueue::make("com.zovahome.test.background");
    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> done{false};
    queue->async([&] {
        DispatchQueue::main()->sync([&] { ranOnMain = RunLoop::isMainThread(); });
        done = true;
    });
    // The background sync needs the main thread to run its block, so the test must keep the loop
    // turning. Simply blocking here until done was set would deadlock.
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return done.load(); }, 5s));
    EXPECT_TRUE(ranOnMain);
}
