/*
 * Drives the time player on a manual clock, where running the time forward fires the player's
 * ticks without real waiting. Each fixture test that makes a player gives it a length and an
 * optional bell interval, then reads the results from two places: the delegate, which records
 * progress and stops, and the bell callback, which stores the played time. The interval decides
 * the mode: without one the session ends at its length with a bell, and with one, even zero, it
 * runs on past its length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/Locator/Locator.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/PlayerContract/AudioPlayableDelegate.hpp"
#include "Services/TimePlayer/AudioTimePlayer.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ManualTime.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

// The one answer this suite's code asks the locator for.
const testsupport::ProcessSetUp answers([] {
    zova::Locator::shared().registerShared<zova::IDebugLogsService>(
        [] { return zova::DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

using namespace std::chrono_literals;

struct RecordingDelegate : AudioPlayableDelegate {
    int ready = 0;
    int stopped = 0;
    std::vector<double> progress;
    MeditationPlayableStatus playableStatus() const override { return MeditationPlayableStatus::ready(); }
    void audioPlayableDownloadingProgress(AudioPlayable&, double) override {}
    void audioPlayableIsBuffering(AudioPlayable&, bool) override {}
    // Counts only the calls that also ask for playing to start, so a count of 1 says both that the
    // player is ready and that it should play.
    void audioPlayableIsReadyToPlay(AudioPlayable&, bool shouldPlay) override { ready += shouldPlay ? 1 : 0; }
    void audioPlayableDidProgress(AudioPlayable&, double fraction) override { progress.push_back(fraction); }
    void audioPlayableDidStopPlaying(AudioPlayable&) override { ++stopped; }
    void audioPlayableDidFail(AudioPlayable&, const foundation::Error&) override {}
};

struct TimePlayerFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::vector<double> bells;  // played time at each bell
    std::shared_ptr<AudioTimePlayer> player;

    ~TimePlayerFixture() override {
        // The bell callback points back into this fixture, so the player is dropped while the
        // other members still exist.
        player.reset();
        // The debug log writes on its own queue: let it finish before the process ends.
        Locator::shared().resolve<IDebugLogsService>()->logs();
    }

    void make(double length, std::optional<double> interval) {
        // The callback reads the player member when a bell rings, not when it is created, so the
        // member has been assigned by then.
        player = AudioTimePlayer::make(length, interval, delegate,
                                       [this] { bells.push_back(player->currentTime()); });
    }
};

TEST_F(TimePlayerFixture, PausesDoNotCountAndSeeksAreIgnored) {
    make(600, std::nullopt);
    EXPECT_EQ(delegate->ready, 1) << "ready at creation: nothing to load";
    player->pause();
    EXPECT_EQ(player->currentTime(), 0);
    EXPECT_TRUE(delegate->progress.empty()) << "a pause before any play reports nothing";

    player->play();
    player->play();  // a second play adds no segment
    time.run(10s);
    player->pause();
    time.run(5s);
    player->play();
    player->seekBy(100);
    player->goTo(500);
    time.run(10s);
    player->pause();
    // Two runs of 10 seconds count, the 5 seconds paused between them do not. A seek that worked
    // would have shown here as 120 or as more than 500.
    EXPECT_NEAR(player->currentTime(), 20.0, 1e-6);
    EXPECT_NEAR(delegate->progress.back(), 20.0 / 600, 1e-6);
    EXPECT_EQ(player->playerRate(), std::optional<float>(0.0f)) << "present and zero, never absent";
    EXPECT_EQ(player->rate(), 0.0f);
}

TEST_F(TimePlayerFixture, TickIntervalFollowsTheLength) {
    // The positive cases fit a 600th of the length, held between 0.1 and 0.5: 240 gives 0.4, 45
    // would give 0.075 and is raised to 0.1, and 1200 would give 2 and is lowered to 0.5. Zero and
    // negative lengths get 0.5, not the lower limit.
    const struct {
        double length;
        double interval;
    } cases[] = {{45, 0.1}, {0, 0.5}, {-3, 0.5}, {240, 0.4}, {1200, 0.5}, {300, 0.5}, {30, 0.1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AudioTimePlayer::tickInterval(c.length), c.interval) << c.length;
}

TEST_F(TimePlayerFixture, WithoutIntervalTheSessionEndsAtItsLengthWithOneBell) {
    make(30, std::nullopt);
    player->play();
    time.run(29s);
    EXPECT_TRUE(bells.empty());
    EXPECT_EQ(delegate->stopped, 0);
    time.run(2s);
    ASSERT_EQ(bells.size(), 1u);
    // The end is noticed on a tick, so the bell rings at the length or slightly after it, never
    // before.
    EXPECT_GE(bells[0], 30.0);
    EXPECT_EQ(delegate->stopped, 1);
    EXPECT_FALSE(player->isPlaying());
    time.run(10s);
    EXPECT_EQ(bells.size(), 1u) << "the timer stopped";
}

TEST_F(TimePlayerFixture, ZeroLengthEndsOnTheFirstTickWithFullProgress) {
    make(0, std::nullopt);
    player->play();
    // A length of 0 ticks every 0.5 seconds, so just one tick fits into 600 ms. Progress is
    // reported as 1 there, although a fraction of a zero length has no value of its own.
    time.run(600ms);
    EXPECT_EQ(bells.size(), 1u);
    EXPECT_EQ(delegate->stopped, 1);
    EXPECT_EQ(delegate->progress.back(), 1.0);
}

TEST_F(TimePlayerFixture, IntervalBellsRingEachIntervalAndNeverEndTheSession) {
    make(0, 60.0);  // an open session: length 0, a bell every minute
    player->play();
    time.run(185s);
    ASSERT_EQ(bells.size(), 3u);
    // The allowed error grows by 0.6 per bell, a little more than one tick of 0.5 seconds, because
    // a bell can only ring on a tick. The run of 185 seconds leaves room for a late third bell and
    // stays well short of a fourth.
    EXPECT_NEAR(bells[0], 60, 0.6);
    EXPECT_NEAR(bells[1], 120, 1.2);
    EXPECT_NEAR(bells[2], 180, 1.8);
    EXPECT_EQ(delegate->stopped, 0);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(TimePlayerFixture, ZeroIntervalRingsNothingAndRunsOn) {
    // A zero interval is not the same as none: with none this session would end at 10 seconds with
    // a bell.
    make(10, 0.0);
    player->play();
    time.run(30s);
    EXPECT_TRUE(bells.empty());
    EXPECT_EQ(delegate->stopped, 0);
    EXPECT_NEAR(player->currentTime(), 30, 0.2);
}

TEST_F(TimePlayerFixture, PlayAfterTheEndEndsAgain) {
    make(5, std::nullopt);
    player->play();
    time.run(6s);
    EXPECT_EQ(delegate->stopped, 1);
    // Playing again does not reset the played time. It is still past 5 seconds, so the next tick
    // ends the session again.
    player->play();
    time.run(1s);
    EXPECT_EQ(delegate->stopped, 2) << "still at or past the length: bell and end once more";
    EXPECT_EQ(bells.size(), 2u);
}

}  // namespace
}  // namespace zova
