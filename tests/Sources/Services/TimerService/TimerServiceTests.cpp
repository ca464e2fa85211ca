/*
 * Runs the timer service on a manual clock and checks what it tells its delegate, what state it
 * shows and what it leaves in the settings. A timer is made with a tracking mode, which decides
 * whether it ticks or fires once, and a control mode, which decides whether it can be paused.
 * Starting sets the length, running the clock brings the updates of remaining seconds, and the end
 * comes as a separate finish call. A pause stores the elapsed time under the timer's own
 * identifier, and a resume counts on from it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Core/Settings/UserSettings.hpp"
#include "Services/TimerService/ITimerServiceDelegate.hpp"
#include "Services/TimerService/TimerService.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

struct RecordingDelegate : ITimerServiceDelegate {
    std::vector<double> updates;
    int finishes = 0;
    // The value is the time left, not the time gone, so the recorded list runs downwards.
    void timerDidUpdate(double remaining) override { updates.push_back(remaining); }
    void timerDidFinish() override { ++finishes; }
};

struct TimerFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    UserSettings settings;

    std::shared_ptr<TimerService> make(TimerTracking tracking, TimerControl control) {
        auto timer = TimerService::make(tracking, control, {.userSettings = testsupport::freshSettings()});
        timer->setDelegate(delegate);
        return timer;
    }
    // Reads what the timer itself stored. An absent value means that no paused run is kept, which
    // is different from a stored zero.
    std::optional<double> storedElapsed(const TimerService& timer) {
        return settings.manualElapsedInterval(timer.uuid().uuidString());
    }
};

TEST_F(TimerFixture, ActiveAutomaticCountsDownAndFinishesOnce) {
    auto timer = make(TimerTracking::active(1.0), TimerControl::automatic);
    EXPECT_EQ(timer->state(), TimerState::disabled());
    timer->start(60, TimerDurationSlot::none, TimerStart::now);
    EXPECT_EQ(timer->state(), TimerState::enabled(60));
    time.run(1s);
    time.run(1s);
    EXPECT_EQ(delegate->updates, (std::vector<double>{59, 58}));
    timer->pause();  // automatic timers cannot be paused
    time.run(70s);
    // The updates run from 59 down to 1, which makes 59 of them. Reaching zero is told by the
    // finish call and not by an update of 0. Had the pause worked, the list would have stopped at
    // two.
    EXPECT_EQ(delegate->updates.size(), 59u);
    EXPECT_EQ(delegate->updates.back(), 1);
    EXPECT_EQ(delegate->finishes, 1);
    EXPECT_EQ(timer->state(), TimerState::disabled());
    EXPECT_FALSE(timer->duration().has_value());
}

TEST_F(TimerFixture, ManualTimerStartedWhilePausedWaitsForResume) {
    auto timer = make(TimerTracking::active(1.0), TimerControl::manual);
    // Started for later, the timer already shows its full length as enabled, but it has no fire
    // date and does not tick until it is resumed.
    timer->start(60, TimerDurationSlot::action, TimerStart::later);
    time.run(5s);
    EXPECT_TRUE(delegate->updates.empty());
    EXPECT_EQ(timer->state(), TimerState::enabled(60));
    EXPECT_FALSE(timer->fireDate().has_value());
    timer->resume();
    EXPECT_TRUE(delegate->updates.empty()) << "resume tells nothing";
    time.run(1s);
    EXPECT_EQ(delegate->updates, (std::vector<double>{59}));
}

TEST_F(TimerFixture, PauseKeepsTheElapsedTimeAndResumeGoesOn) {
    auto timer = make(TimerTracking::active(1.0), TimerControl::manual);
    timer->start(60, TimerDurationSlot::none, TimerStart::now);
    time.run(20400ms);
    // Clears the updates of the 20 ticks so far, so that the single 40 below is known to come from
    // the pause.
    delegate->updates.clear();
    timer->pause();
    // The exact 20.4 seconds are stored, while the 39.6 left are told as a whole 40. After the
    // resume and one more second 38.6 are left, which is told as 39.
    EXPECT_NEAR(storedElapsed(*timer).value_or(-1), 20.4, 1e-6);
    EXPECT_EQ(delegate->updates, (std::vector<double>{40}));
    EXPECT_EQ(timer->state(), TimerState::enabled(40));

    timer->pause();  // twice: nothing
    time.run(30s);   // paused: no ticks
    EXPECT_EQ(delegate->updates.size(), 1u);

    timer->resume();
    EXPECT_EQ(timer->state(), TimerState::enabled(40));
    timer->resume();  // while running: nothing
    time.run(1s);
    EXPECT_EQ(delegate->updates.back(), 39);

    // Stopping removes the stored time. Otherwise the next start could count on from the old run,
    // and its first update would not be 59.
    timer->stop();
    EXPECT_FALSE(storedElapsed(*timer).has_value());
    timer->start(60, TimerDurationSlot::none, TimerStart::now);
    time.run(1s);
    EXPECT_EQ(delegate->updates.back(), 59) << "a later start begins from zero";
}

TEST_F(TimerFixture, RestartWithoutStopIgnoresThePausedRun) {
    auto timer = make(TimerTracking::active(1.0), TimerControl::manual);
    timer->start(60, TimerDurationSlot::none, TimerStart::now);
    time.run(30s);
    timer->pause();
    // A new start drops the stored 30 seconds by itself, with no stop before it. If they still
    // counted, the update after one second would be 89 and not 119.
    timer->start(120, TimerDurationSlot::breathing, TimerStart::now);
    EXPECT_FALSE(storedElapsed(*timer).has_value());
    time.run(1s);
    EXPECT_EQ(delegate->updates.back(), 119);
}

TEST_F(TimerFixture, PausePastTheEndFinishes) {
    auto timer = make(TimerTracking::active(10.0), TimerControl::manual);
    timer->start(5, TimerDurationSlot::none, TimerStart::now);
    time.clock().advance(6s);  // no tick yet: the interval is longer than the length
    // No tick has noticed the end, so the pause has to compare the 6 seconds gone with the length
    // of 5. It finishes the timer and does not keep a paused run with less than nothing left.
    timer->pause();
    EXPECT_EQ(delegate->finishes, 1);
    EXPECT_EQ(timer->state(), TimerState::disabled());
}

TEST_F(TimerFixture, PassiveTimerFiresOnceAfterItsLengthAndASecond) {
    auto timer = make(TimerTracking::passive(), TimerControl::automatic);
    timer->start(300, TimerDurationSlot::none, TimerStart::now);
    // A passive timer reports no progress and waits one second beyond its length: nothing at 300,
    // the finish at 301. The 700 seconds after that would hold two more full runs if it repeated.
    time.run(300s);
    EXPECT_EQ(delegate->finishes, 0);
    time.run(1s);
    EXPECT_EQ(delegate->finishes, 1);
    EXPECT_TRUE(delegate->updates.empty());
    time.run(700s);
    EXPECT_EQ(delegate->finishes, 1);
}

TEST_F(TimerFixture, RemembersLengthsBySlot) {
    EXPECT_EQ(settings.lastBreathingDuration(), 120) << "fresh install";
    EXPECT_FALSE(settings.lastActionDuration().has_value());
    auto timer = make(TimerTracking::active(1.0), TimerControl::manual);
    timer->start(900, TimerDurationSlot::action, TimerStart::now);
    timer->start(180, TimerDurationSlot::breathing, TimerStart::now);
    // A start without a slot is not remembered, so the long length here changes neither of the two
    // stored ones.
    timer->start(10000, TimerDurationSlot::none, TimerStart::now);
    EXPECT_EQ(settings.lastActionDuration(), 900);
    EXPECT_EQ(settings.lastBreathingDuration(), 180);
}

TEST_F(TimerFixture, StoredElapsedOfAnotherTypeCountsAsNone) {
    auto timer = make(TimerTracking::active(1.0), TimerControl::manual);
    // The stored value is the text "20", not a number. If it were read as 20 seconds, the resumed
    // timer would show 40 and not 60.
    settings.set(foundation::PropertyList("20"),
                 UserSettings::manualElapsedIntervalKey(timer->uuid().uuidString()));
    timer->start(60, TimerDurationSlot::none, TimerStart::later);
    timer->resume();
    EXPECT_EQ(timer->state(), TimerState::enabled(60));
    time.run(1s);
    EXPECT_EQ(delegate->updates, (std::vector<double>{59}));
}

TEST_F(TimerFixture, GoneDelegateAndGoneTimerAreSafe) {
    auto timer = make(TimerTracking::active(1.0), TimerControl::automatic);
    timer->start(3, TimerDurationSlot::none, TimerStart::now);
    // The timer goes on counting with nobody to tell, and still reaches its end and the disabled
    // state.
    delegate.reset();
    time.run(5s);
    EXPECT_EQ(timer->state(), TimerState::disabled());

    auto dropped = TimerService::make(TimerTracking::active(1.0), TimerControl::automatic,
                                      {.userSettings = testsupport::freshSettings()});
    dropped->start(3, TimerDurationSlot::none, TimerStart::now);
    dropped.reset();
    time.run(5s);  // the scheduled tick finds no target
}

}  // namespace
}  // namespace zova
