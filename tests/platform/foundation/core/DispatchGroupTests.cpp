/*
 * Tests a group that counts open work and reports when the count falls to zero, either by queueing
 * a block or by releasing a blocked waiter. Work joins through async with a group or through
 * enter, and each enter needs one leave. Blocks sent to the main queue run only when the test
 * drives the main run loop.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "foundation/DispatchGroup.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"

using namespace foundation;
using namespace std::chrono_literals;

TEST(DispatchGroup, NotifyRunsOnItsQueueOnceEveryItemLeft) {
    auto group = std::make_shared<DispatchGroup>();
    std::atomic<int> done{0};
    for (int i = 0; i < 3; ++i) {
        DispatchQueue::global()->async(group, [&] {
            std::this_thread::sleep_for(2ms);
            ++done;
        });
    }
    // -1 marks "not notified yet". A plain int is enough because the block and the runUntil
    // predicate both run on the main thread.
    int seenAtNotify = -1;
    bool onMain = false;
    // The items may not have started yet, so they must count as open from the async call on, or
    // the block could see fewer than 3.
    group->notify(DispatchQueue::main(), [&] {
        seenAtNotify = done.load();
        onMain = RunLoop::isMainThread();
    });
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return seenAtNotify >= 0; }, 10s));
    EXPECT_EQ(seenAtNotify, 3);
    EXPECT_TRUE(onMain);
}

TEST(DispatchGroup, NotifyOnAnEmptyGroupRunsSoonButNotInline) {
    DispatchGroup group;
    bool ran = false;
    group.notify(DispatchQueue::main(), [&] { ran = true; });
    EXPECT_FALSE(ran);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(ran);
}

TEST(DispatchGroup, WaitTimesOutWhileWorkIsOpenAndSucceedsOnceItLeft) {
    DispatchGroup group;
    group.enter();
    EXPECT_EQ(group.wait(5ms), DispatchGroup::WaitResult::timedOut);
    std::thread worker([&] { group.leave(); });
    EXPECT_EQ(group.wait(10s), DispatchGroup::WaitResult::success);
    worker.join();
    EXPECT_EQ(group.wait(), DispatchGroup::WaitResult::success);
}

TEST(DispatchGroup, LeaveWithoutEnterIsAFatalError) {
    ScopedFatalErrorCapture capture;
    DispatchGroup group;
    EXPECT_THROW(group.leave(), FatalErrorRaised);
    group.enter();
    group.leave();
    // The rejected leave must not change the count: enter and leave then bring it back to zero and
    // even a zero timeout succeeds.
    EXPECT_EQ(group.wait(0ms), DispatchGroup::WaitResult::success);
}
