/*
 * Checks how task groups and timeouts schedule, cancel and wait for concurrent children. Bodies
 * run through runBlocking while ManualTime moves the clock to the next deadline, so the final
 * clock reading tells whether children ran side by side, were waited for or were cut short. The
 * group tests add children and drain them with next() until it comes back empty, or leave them for
 * the group to finish. The race tests put an operation against a timer with withTimeout and check
 * both whose result comes out and what happened to the loser.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "foundation/CheckedContinuation.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/TaskCancellationHandler.hpp"
#include "foundation/TaskGroup.hpp"
#include "foundation/TaskRace.hpp"
#include "foundation/TaskSleep.hpp"
#include "testsupport/ManualTime.hpp"

using namespace foundation;
using namespace std::chrono_literals;

namespace {

// The sign tells how the sleep ended: valueAfter(2, 1h) gives 2 after the full hour and -2 when
// cancelled. Zero would make the two cases look alike.
Task<int> valueAfter(int value, Duration delay) {
    std::expected<void, Error> slept = co_await sleep(delay);
    co_return slept ? value : -value;
}

// Handed to withTimeout as the error to report, then compared with the result, which tells a
// timeout from an operation's own failure.
const Error kTimedOut{kURLErrorDomain, -1001, "The request timed out.", {}};

}  // namespace

TEST(TaskGroup, ResultsArriveInTheOrderChildrenFinish) {
    testsupport::ManualTime time;
    auto order = runBlocking([]() -> Task<std::vector<int>> {
        co_return co_await withTaskGroup<int>([](TaskGroup<int>& group) -> Task<std::vector<int>> {
            // Added in the order 3, 1, 2, so neither the order of adding nor its reverse could
            // pass for the order of finishing.
            group.addTask(valueAfter(3, 3s));
            group.addTask(valueAfter(1, 1s));
            group.addTask(valueAfter(2, 2s));
            std::vector<int> seen;
            while (auto value = co_await group.next()) seen.push_back(*value);
            EXPECT_TRUE(group.isEmpty());
            co_return seen;
        });
    });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The longest delay, not the 6 s sum, because the children sleep side by side.
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(3s));
}

TEST(TaskGroup, CancelAllEndsTheRemainingChildrenAtOnce) {
    testsupport::ManualTime time;
    auto results = runBlocking([]() -> Task<std::vector<int>> {
        co_return co_await withTaskGroup<int>([](TaskGroup<int>& group) -> Task<std::vector<int>> {
            group.addTask(valueAfter(1, 1s));
            group.addTask(valueAfter(2, 1h));
            group.addTask(valueAfter(3, 1h));
            auto first = co_await group.next();
            std::vector<int> seen{*first};
            // The clock stands at 1 s here and both remaining children have nearly an hour left,
            // so only cancellation can end them now.
            group.cancelAll();
            while (auto value = co_await group.next()) seen.push_back(*value);
            co_return seen;
        });
    });
    // Asserted rather than expected, since the lines below index all three entries.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], 1);
    // Only the sign is checked, so the test does not depend on which of the two cancelled children
    // arrives first.
    EXPECT_LT(results[1], 0);  // cancelled
    EXPECT_LT(results[2], 0);
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(1s));
}

TEST(TaskGroup, ChildrenTheBodyLeftAreAwaitedBeforeTheGroupReturns) {
    testsupport::ManualTime time;
    std::atomic<int> finished{0};
    // The body returns 7 without calling next(), so waiting for the three children falls to the
    // group. A coroutine lambda keeps its captures in the closure and not in the coroutine frame,
    // which is why body is a named local that outlives the blocking call.
    auto body = [&](TaskGroup<void>& group) -> Task<int> {
        for (int i = 1; i <= 3; ++i) {
            // The index is captured by value, since the loop has moved on by the time a child
            // reads it.
            group.addTask([&finished, i]() -> Task<void> {
                co_await sleep(std::chrono::seconds(i));
                ++finished;
            });
        }
        co_return 7;
    };
    const int value = runBlocking([&]() -> Task<int> { co_return co_await withTaskGroup<void>(body); });
    EXPECT_EQ(value, 7);
    EXPECT_EQ(finished.load(), 3);
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(3s));
}

TEST(TaskGroup, AFailedThrowingGroupBodyCancelsTheRemainingChildren) {
    testsupport::ManualTime time;
    using Result = std::expected<int, Error>;
    auto body = [](TaskGroup<int>& group) -> Task<Result> {
        group.addTask(valueAfter(5, 1h));
        // Fails at 0 s while the child still has its whole hour to sleep.
        co_return std::unexpected(kTimedOut);
    };
    auto result = runBlocking([&]() -> Task<Result> { co_return co_await withThrowingTaskGroup<int>(body); });
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), kTimedOut);
    // A group that waited for the child's full sleep would have moved the clock to one hour.
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(0s));
}

TEST(TaskGroup, ChildrenRunOnTheAddingTasksExecutorUnlessOneIsNamed) {
    auto serial = DispatchQueue::make("com.zovahome.test.groupChildren");
    auto placement = runBlocking([&]() -> Task<std::vector<bool>> {
        co_return co_await withTaskGroup<bool>([&](TaskGroup<bool>& group) -> Task<std::vector<bool>> {
            group.addTask([]() -> Task<bool> { co_return RunLoop::isMainThread(); });
            // The child asks the queue itself, as being off the main thread would not prove that
            // it runs on this queue.
            group.addTask(serial, [&serial]() -> Task<bool> { co_return serial->isCurrent(); });
            std::vector<bool> seen;
            while (auto value = co_await group.next()) seen.push_back(*value);
            co_return seen;
        });
    });
    // Both answers are true, so the order of arrival does not matter, while the comparison still
    // requires exactly two results.
    EXPECT_EQ(placement, (std::vector<bool>{true, true}));
}

// MARK: - Racing against a timer

TEST(TaskRace, AnOperationThatEndsInTimeWinsAndTheTimerIsCancelled) {
    testsupport::ManualTime time;
    auto result = runBlocking(withTimeout(
        15s,
        []() -> Task<std::expected<int, Error>> {
            co_await sleep(1s);
            co_return 5;
        }(),
        kTimedOut));
    EXPECT_EQ(result, 5);
    // The race returned as soon as the operation did: the 15 s timer did not hold it up.
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(1s));
}

TEST(TaskRace, ATimerThatEndsFirstGivesTheTimeoutAndCancelsTheOperation) {
    testsupport::ManualTime time;
    bool operationSawCancellation = false;
    auto operation = [&]() -> Task<std::expected<int, Error>> {
        std::expected<void, Error> slept = co_await sleep(1h);
        // Written by the operation after its sleep ends, so a true value after runBlocking shows
        // that the operation was resumed and not just abandoned.
        operationSawCancellation = !slept;
        if (!slept) co_return std::unexpected(slept.error());
        co_return 5;
    };
    auto result = runBlocking([&]() -> Task<std::expected<int, Error>> {
        co_return co_await withTimeout(15s, operation(), kTimedOut);
    });
    ASSERT_FALSE(result.has_value());
    // The operation ends with its own cancellation error, but the caller gets the timeout's error
    // instead.
    EXPECT_EQ(result.error(), kTimedOut);
    EXPECT_TRUE(operationSawCancellation);
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(15s));
}

TEST(TaskRace, AFailureWithinTheLimitIsPassedOnAtOnce) {
    testsupport::ManualTime time;
    const Error badResponse{kURLErrorDomain, -1011, "bad server response", {}};
    // The error is passed as a parameter, which is copied into the coroutine frame, so the task
    // does not rely on a capture in the temporary closure.
    auto result = runBlocking(withTimeout(
        30s,
        [](Error error) -> Task<std::expected<int, Error>> { co_return std::unexpected(error); }(badResponse),
        kTimedOut));
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), badResponse);
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(0s));
}

TEST(TaskRace, ManualTimeWaitsForAnOperationRunningOnABackgroundThread) {
    testsupport::ManualTime time;
    auto result = runBlocking(withTimeout(
        1s,
        []() -> Task<std::expected<int, Error>> {
            co_await resumeOn(DispatchQueue::global());
            std::this_thread::sleep_for(30ms);  // real work in flight: manual time must not jump past it
            co_return 3;
        }(),
        kTimedOut));
    EXPECT_EQ(result, 3);
    // The 30 ms passed in real time only; the manual clock never reached the 1 s limit.
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(0s));
}

TEST(TaskRace, ACallbackBasedRequestIsStoppedByItsCancellationHandlerWhenTheTimerWins) {
    testsupport::ManualTime time;
    using Result = std::expected<int, Error>;
    const Error cancelledRequest{kURLErrorDomain, -999, "cancelled", {}};
    // A request that only ends when it is stopped, as a callback-based transfer would.
    std::optional<CheckedContinuation<Result>> pending;
    bool stopped = false;
    // Parks its continuation in pending and stays suspended, as nothing but stop resumes it.
    auto request = [&]() -> Task<Result> {
        co_return co_await withCheckedContinuation<Result>(
            "request", [&](CheckedContinuation<Result> c) { pending = c; });
    };
    // Dereferences pending, so it may run only after the request has suspended; here that is when
    // the timer wins at 15 s.
    auto stop = [&] {
        stopped = true;
        pending->resume(std::unexpected(cancelledRequest));
    };
    auto result = runBlocking([&]() -> Task<Result> {
        // When the timer wins, the race cancels the wrapped request, the handler calls stop, and
        // stop resumes the request so that the race can finish. The request's own error then gives
        // way to kTimedOut.
        co_return co_await withTimeout(15s, withTaskCancellationHandler(request(), stop), kTimedOut);
    });
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), kTimedOut);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(time.clock().now(), Clock::TimePoint(15s));
}
