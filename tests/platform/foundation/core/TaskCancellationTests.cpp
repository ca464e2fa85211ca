/*
 * Exercises cancellation of sleeping tasks against a manual clock, so sleeps of seconds or hours
 * need no real waiting. A test usually creates its ManualTime first, launches a task, moves the
 * clock until the task is asleep, then cancels it and collects the outcome through runBlocking.
 * The clock reading at the end shows how promptly the sleep ended: it stands at the moment of
 * cancellation when the sleep was cut short and moves on when one ran its course.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "foundation/ChildTask.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/TaskGroup.hpp"
#include "foundation/TaskSleep.hpp"
#include "testsupport/ManualTime.hpp"

using namespace foundation;
using namespace std::chrono_literals;

namespace {

// Sleeps, then says whether the sleep was cut short by cancellation.
Task<bool> sleepIsCancelled(Duration duration) {
    std::expected<void, Error> slept = co_await sleep(duration);
    // A sleep that runs its full length gives false, and so does one that fails with some other
    // error. The order matters: error() may be read only when there is no value.
    co_return !slept && isCancellationError(slept.error());
}

}  // namespace

TEST(TaskCancellation, SleepEndsEarlyWithTheCancellationError) {
    testsupport::ManualTime time;
    auto handle = launch([]() -> Task<std::expected<void, Error>> { co_return co_await sleep(10s); });
    time.run(1s);
    EXPECT_FALSE(handle.isFinished());
    handle.cancel();
    auto result = runBlocking(handle);
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(isCancellationError(result.error()));
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(1s));
}

TEST(TaskCancellation, AnAlreadyCancelledTaskSeesItEverywhere) {
    testsupport::ManualTime time;
    std::vector<bool> seen;
    auto handle = launch([&]() -> Task<void> {
        seen.push_back(Task<>::isCancelled());
        // The sleep's result is dropped on purpose, because cancellation does not unwind the body:
        // the sleep returns at once and the next lines still run.
        co_await sleep(1s);
        seen.push_back(Task<>::isCancelled());
        // Negated so that true means cancelled, like the other entries.
        seen.push_back(!Task<>::checkCancellation().has_value());
        seen.push_back(co_await sleepIsCancelled(1h));
    });
    // Cancelled before its first line runs.
    handle.cancel();
    runBlocking(handle);
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(0s));
    EXPECT_FALSE(Task<>::isCancelled());  // outside any task
}

TEST(TaskCancellation, ReachesGroupChildrenAndAsyncLetChildrenButNotLaunchedTasks) {
    testsupport::ManualTime time;
    std::atomic<int> cancelledChildren{0};
    TaskHandle<bool> launchedInside;
    auto parent = launch([&]() -> Task<void> {
        // Launched from inside the parent but not a child of it, so cancelling the parent at 2 s
        // leaves it asleep until 5 s.
        launchedInside = launch(sleepIsCancelled(5s));
        auto side = asyncLet(sleepIsCancelled(1h));
        co_await withTaskGroup<bool>([&](TaskGroup<bool>& group) -> Task<void> {
            for (int i = 0; i < 3; ++i) group.addTask(sleepIsCancelled(1h));
            while (auto cancelled = co_await group.next()) cancelledChildren += *cancelled ? 1 : 0;
        });
        if (co_await side.value()) ++cancelledChildren;
    });
    time.run(2s);
    parent.cancel();
    runBlocking(parent);
    // Three children from the group and one from asyncLet.
    EXPECT_EQ(cancelledChildren.load(), 4);
    // Has to be read before blocking on launchedInside, which moves the clock on to 5 s.
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(2s));
    EXPECT_FALSE(runBlocking(launchedInside));  // slept its full 5 s
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(5s));
}

TEST(TaskCancellation, CancellingAChildLeavesItsParentRunning) {
    testsupport::ManualTime time;
    auto result = runBlocking([]() -> Task<std::pair<bool, bool>> {
        auto child = asyncLet(sleepIsCancelled(1h));
        child.cancel();
        const bool childCancelled = co_await child.value();
        co_return std::pair{childCancelled, Task<>::isCancelled()};
    });
    EXPECT_TRUE(result.first);
    EXPECT_FALSE(result.second);
}

TEST(TaskCancellation, ChildAddedToACancelledGroupStartsCancelled) {
    testsupport::ManualTime time;
    auto cancelled = runBlocking([]() -> Task<bool> {
        co_return co_await withTaskGroup<bool>([](TaskGroup<bool>& group) -> Task<bool> {
            group.cancelAll();
            EXPECT_TRUE(group.isCancelled());
            // A cancelled group still accepts children and runs them; they just begin in the
            // cancelled state.
            group.addTask([]() -> Task<bool> { co_return Task<>::isCancelled(); });
            auto first = co_await group.next();
            // An empty result from next() becomes false and fails the expectation below.
            co_return first.value_or(false);
        });
    });
    EXPECT_TRUE(cancelled);
}

TEST(TaskCancellation, ASleepWhoseClockGoesAwayEndsAsCancelled) {
    // Declared outside the block so that the handle outlives the clock its task sleeps on.
    TaskHandle<bool> handle;
    {
        testsupport::ManualTime time;
        handle = launch(sleepIsCancelled(10s));
        time.runUntilIdle();
        EXPECT_FALSE(handle.isFinished());
    }
    // The manual clock and its pending deadline are gone; the task still ends.
    RunLoop::main().runUntil([&] { return handle.isFinished(); }, 5s);
    // The wait above gives up after 5 s, so the result is read only once the task is known to have
    // ended.
    ASSERT_TRUE(handle.isFinished());
    EXPECT_TRUE(handle.result());
}

TEST(TaskCancellation, AnEndlessSleepIsStillCancellable) {
    testsupport::ManualTime time;
    auto handle = launch(sleepIsCancelled(Duration::max()));
    time.run(1h);
    handle.cancel();
    EXPECT_TRUE(runBlocking(handle));
}
