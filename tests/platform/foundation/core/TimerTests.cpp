/*
 * Checks when timers fire, when they become invalid and who keeps them alive. Each test installs
 * ManualTime before scheduling, then moves the clock in steps that stop just short of a fire date
 * or right on it, and counts how often the block ran. Blocks capture locals by reference, so a
 * repeating timer is invalidated before its test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Timer.hpp"
#include "testsupport/ManualTime.hpp"

using namespace foundation;
using namespace std::chrono_literals;

TEST(Timer, OneShotFiresOnceAtItsFireDateAndInvalidatesItself) {
    testsupport::ManualTime time;
    const Date start = Date::now();
    int fired = 0;
    auto timer = Timer::scheduledTimer(
        2.0, false,
        [&](Timer& t) {
            ++fired;
            // A one-shot timer is still valid inside its block and becomes invalid only after the
            // block returns.
            EXPECT_TRUE(t.isValid());
            EXPECT_EQ(std::any_cast<std::string>(t.userInfo()), "field");
        },
        std::string("field"));
    EXPECT_EQ(timer->fireDate(), start + 2.0);
    time.run(1900ms);
    EXPECT_EQ(fired, 0);
    time.run(100ms);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->isValid());
    time.run(10s);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, RepeatingFiresEveryIntervalUntilTheBlockInvalidatesIt) {
    testsupport::ManualTime time;
    std::vector<Clock::TimePoint> fires;
    std::weak_ptr<Timer> weak = Timer::scheduledTimer(1s, true, [&](Timer& timer) {
        fires.push_back(time.clock().now());
        // Invalidating from inside the block is allowed and stops the fires that would follow in
        // the 10 s run.
        if (fires.size() == 3) timer.invalidate();
    });
    // Nobody holds the timer: the run loop keeps it alive while it is valid.
    EXPECT_FALSE(weak.expired());
    time.run(10s);
    EXPECT_EQ(fires, (std::vector<Clock::TimePoint>{1s, 2s, 3s}));
    EXPECT_TRUE(weak.expired());
}

TEST(Timer, RepeatingTimerThatFallsBehindFiresOnceAndStaysOnItsGrid) {
    testsupport::ManualTime time;
    const Date start = Date::now();
    int fired = 0;
    auto timer = Timer::scheduledTimer(1s, true, [&](Timer&) { ++fired; });
    // The main thread is busy for 3.5 s: time passes without the loop running.
    time.clock().advance(3500ms);
    time.runUntilIdle();
    // The fire dates at 1, 2 and 3 s had all passed by 3.5 s and collapse into a single fire. The
    // next date is 4 s, on the original grid, and not 4.5 s.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer->fireDate(), start + 4.0);
    time.run(500ms);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(timer->fireDate(), start + 5.0);
    timer->invalidate();
}

TEST(Timer, InvalidatedBeforeItsFireDateNeverFiresAndIsReleased) {
    testsupport::ManualTime time;
    int fired = 0;
    auto timer = Timer::scheduledTimer(1s, true, [&](Timer&) { ++fired; });
    std::weak_ptr<Timer> weak = timer;
    timer->invalidate();
    // A second call is harmless.
    timer->invalidate();
    // Drops the last strong reference, as the run loop let go of the timer when it was
    // invalidated.
    timer.reset();
    EXPECT_TRUE(weak.expired());
    time.run(5s);
    EXPECT_EQ(fired, 0);
}

TEST(Timer, FireRunsTheBlockNowWithoutMovingTheSchedule) {
    testsupport::ManualTime time;
    int fired = 0;
    auto repeating = Timer::scheduledTimer(1s, true, [&](Timer&) { ++fired; });
    time.run(300ms);
    repeating->fire();
    EXPECT_EQ(fired, 1);
    time.run(700ms);
    EXPECT_EQ(fired, 2);  // still fires at 1 s
    repeating->invalidate();
    // Firing an invalid timer by hand does nothing.
    repeating->fire();
    EXPECT_EQ(fired, 2);

    // Adds 10 to tell its fires from the repeating timer's: 2 + 10 gives 12, and a second fire
    // would give 22.
    auto oneShot = Timer::scheduledTimer(1s, false, [&](Timer&) { fired += 10; });
    // Firing a one-shot by hand uses it up, so nothing happens at its 1 s date.
    oneShot->fire();
    EXPECT_FALSE(oneShot->isValid());
    time.run(2s);
    EXPECT_EQ(fired, 12);
}
