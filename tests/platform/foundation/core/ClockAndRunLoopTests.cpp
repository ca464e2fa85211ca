/*
 * Tests the two clocks, the main run loop and the conversion of seconds to a duration. The manual
 * clock moves only when advanced, so its tests compare exact times, while the system clock fires
 * on its own thread and needs a mutex and a condition variable to hand results back. The run loop
 * tests share the process-wide main loop, so whatever they register there must be removed again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"

using namespace foundation;
using namespace std::chrono_literals;

TEST(ManualClock, FiresInDeadlineOrderWithTiesInSchedulingOrderAtTheirOwnTime) {
    ManualClock clock;
    std::vector<std::pair<int, Clock::TimePoint>> fired;
    // The id is captured by copy because the parameter is gone when the callback runs. now() is
    // read inside the callback, so it shows the callback's own deadline and not the end of the
    // advance.
    auto record = [&](int id) { return [&, id] { fired.emplace_back(id, clock.now()); }; };
    clock.schedule(Clock::TimePoint(2s), record(1));
    clock.schedule(Clock::TimePoint(1s), record(2));
    const auto cancelled = clock.schedule(Clock::TimePoint(1s), record(3));
    clock.schedule(Clock::TimePoint(1s), record(4));
    clock.cancel(cancelled);
    clock.cancel(cancelled);  // twice: ignored
    const Date start = clock.date();
    clock.advance(5s);
    // Id 1 was scheduled first but is due last, 2 and 4 tie at 1s and keep their scheduling order,
    // and 3 was cancelled. One advance of 5s therefore gives 2, 4, 1.
    const std::vector<std::pair<int, Clock::TimePoint>> expected{{2, 1s}, {4, 1s}, {1, 2s}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(clock.date(), start + 5.0);
    EXPECT_FALSE(clock.nextDeadline().has_value());
}

TEST(SystemClock, FiresInOrderOnItsThreadAndSkipsACallbackCancelledThere) {
    SystemClock clock;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> fired;
    auto record = [&](int id) {
        return [&, id] {
            std::lock_guard lock(mutex);
            fired.push_back(id);
            changed.notify_all();
        };
    };
    // The first callback cancels the second from the clock's own thread, before its deadline.
    const auto start = clock.now();
    // A plain variable written by the test thread and read by the clock thread. The atomic flag
    // below publishes it, so the flag must be set after the token is assigned.
    Clock::Token cancelled = 0;
    std::atomic<bool> cancelledSet{false};
    // This may fire after 1ms, before the schedule call for the second callback has returned its
    // token, so it spins until the token is there.
    clock.schedule(start + 1ms, [&, first = record(1)]() mutable {
        while (!cancelledSet.load()) std::this_thread::yield();
        clock.cancel(cancelled);
        first();
    });
    cancelled = clock.schedule(start + 30ms, record(2));
    cancelledSet = true;
    clock.schedule(start + 60ms, record(3));
    std::unique_lock lock(mutex);
    // Waiting for two entries is enough: had the callback at 30ms survived, it would come before
    // the one at 60ms and the list would read 1, 2.
    EXPECT_TRUE(changed.wait_for(lock, 10s, [&] { return fired.size() >= 2; }));
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
}

TEST(RunLoop, ObserversRunAfterTheTurnsWorkAndMayRemoveThemselvesOrOthers) {
    auto& loop = RunLoop::main();
    std::vector<std::string> log;
    std::size_t second = 0;
    // The lambda refers to the variable being initialised here, which works because it reads it in
    // a later turn, after the assignment.
    std::size_t first = loop.addObserver([&] {
        log.push_back("first");
        loop.removeObserver(first);
        loop.removeObserver(second);
    });
    second = loop.addObserver([&] { log.push_back("second"); });
    const auto third = loop.addObserver([&] { log.push_back("third"); });
    loop.perform([&] { log.push_back("work"); });
    // The first call logs work, first and third, as second is removed before its turn comes. The
    // next call has no work but still notifies third, hence its two entries.
    loop.runUntilIdle();
    loop.runUntilIdle();
    // The main loop outlives this test and the observer refers to the local log, so it must not
    // stay registered.
    loop.removeObserver(third);
    EXPECT_EQ(log, (std::vector<std::string>{"work", "first", "third", "third"}));
}

TEST(RunLoop, RunReturnsWhenStoppedFromAnotherThread) {
    auto& loop = RunLoop::main();
    std::atomic<bool> ranWork{false};
    std::thread other([&] {
        // Setting the flag from work on the loop proves that run() has begun, so the stop below
        // cannot arrive ahead of it.
        loop.perform([&] { ranWork = true; });
        while (!ranWork.load()) std::this_thread::sleep_for(1ms);  // the loop is running now
        loop.stop();
    });
    loop.run();
    other.join();
    EXPECT_TRUE(ranWork.load());
}

TEST(Clock, SecondsTakesOutOfRangeValuesWithoutOverflow) {
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, Duration>> cases{
        {1.5, 1500ms},
        {std::numeric_limits<double>::quiet_NaN(), Duration::zero()},
        {infinity, kLongestDuration},
        {-infinity, -kLongestDuration},
        {1e300, kLongestDuration},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(seconds(value), expected) << value;

    ManualClock clock;
    bool fired = false;
    // The longest possible delay is cut to kLongestDuration, as the next check shows. Advancing by
    // the same oversized amount must still reach that deadline.
    clock.scheduleAfter(Duration::max(), [&] { fired = true; });
    EXPECT_EQ(clock.nextDeadline(), Clock::TimePoint(kLongestDuration));
    clock.advance(Duration::max());
    EXPECT_TRUE(fired);
}
