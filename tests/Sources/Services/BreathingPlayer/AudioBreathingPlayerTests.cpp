/*
 * Plays real audio files through the looping breathing player while a hand-driven clock moves time
 * forward, and compares what the delegate was told with the expected pass fractions. A test writes
 * a tone, builds the player with make(), starts it and runs the clock; the reports collect in the
 * recording delegate. The audio engine is shared by the process, so the fixture switches output
 * capture on before each test and off again after the player is gone. Nothing is reported until
 * the clock runs, so each check has to follow a time.run().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Services/BreathingPlayer/AudioBreathingPlayer.hpp"
#include "Services/PlayerContract/AudioPlayableDelegate.hpp"
#include "foundation/FileManager.hpp"
#include "media/AudioEngine.hpp"
#include "testsupport/ManualTime.hpp"
#include "testsupport/WavWriter.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

// The session player's side: what the breathing source reports.
class RecordingDelegate final : public AudioPlayableDelegate {
public:
    MeditationPlayableStatus playableStatus() const override { return MeditationPlayableStatus::notReady(); }
    void audioPlayableDownloadingProgress(AudioPlayable&, double) override {}
    void audioPlayableIsBuffering(AudioPlayable&, bool) override {}
    void audioPlayableIsReadyToPlay(AudioPlayable&, bool shouldPlay) override { ready.push_back(shouldPlay); }
    void audioPlayableDidProgress(AudioPlayable&, double fraction) override { progress.push_back(fraction); }
    void audioPlayableDidStopPlaying(AudioPlayable&) override {}
    void audioPlayableDidFail(AudioPlayable&, const foundation::Error&) override {}

    // One entry for each readiness report, holding its shouldPlay flag, so comparing the whole
    // vector also checks how many reports came.
    std::vector<bool> ready;
    // Fractions in order of arrival, including the 0.0 that the start of playback gives.
    std::vector<double> progress;
};

// A mono 16-bit WAV of a 440 Hz tone at `amplitude`, `seconds` long, in the data root.
foundation::URL writeTone(const std::string& name, double seconds, double amplitude = 0.5) {
    // The name alone decides the path, so tones of different lengths within one test need
    // different names.
    const auto path = foundation::FileManager::dataRoot() / name;
    testsupport::writeWav(path, seconds, 8000, 1, testsupport::tone(440, amplitude));
    return foundation::URL::fileURL(path);
}

// The clock is declared first and therefore destroyed last, after the delegate and the player that
// run against it.
class AudioBreathingPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { media::AudioEngine::shared().setCapturesOutput(true); }
    void TearDown() override {
        // The player goes first, then the clock drains whatever work it left behind, and only then
        // does capture end. Draining earlier would miss work caused by the release itself.
        player.reset();
        time.runUntilIdle();
        media::AudioEngine::shared().setCapturesOutput(false);
    }
    void make(const foundation::URL& url) {
        player = AudioBreathingPlayer::make(url, delegate);
        time.run(50ms);  // the looper loads its first copy
    }
    // The reports of whole seconds of playback, without the one playback's start gives.
    std::vector<double> ticks() const {
        // Works on a copy, and drops only a leading 0.0. A 0.0 later in the list marks a wrap and
        // has to stay: {0.0, 0.5, 1.0, 0.0} becomes {0.5, 1.0, 0.0}.
        auto values = delegate->progress;
        if (!values.empty() && values.front() == 0.0) values.erase(values.begin());
        return values;
    }

    testsupport::ManualTime time;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<AudioBreathingPlayer> player;
};

TEST_F(AudioBreathingPlayerTest, IsReadyAtOnceAndPlaysOnlyWhenAsked) {
    make(writeTone("loop.wav", 10));
    // Exactly one report has come by the end of make(), and it says true. That flag alone starts
    // nothing: the three seconds that follow bring no progress, because play() was not called.
    EXPECT_EQ(delegate->ready, std::vector<bool>{true});
    time.run(3s);
    EXPECT_TRUE(delegate->progress.empty());
    EXPECT_EQ(player->currentTime(), 0);
    EXPECT_NEAR(player->duration(), 10, 1e-6);
    EXPECT_EQ(player->playerRate(), 0.0f);
}

TEST_F(AudioBreathingPlayerTest, ReportsThePassFractionEverySecondAndWrapsWithoutEnd) {
    struct Case {
        double seconds;
        int played;
        std::vector<double> expected;
    };
    // The seconds are counted from the start of each pass, not from play(). With 3.7 s, 1/3.7,
    // 2/3.7 and 3/3.7 round to 0.27, 0.54 and 0.81; the wrap at 3.7 s gives 0.0, and the next 0.27
    // comes at 4.7 s, one second into the second pass.
    const Case cases[] = {
        // One tenth a second up to the pass's end, then the next pass from its start (the
        // wrap itself is reported too, as a jump of the time).
        {10.0, 12, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 0.0, 0.1, 0.2}},
        // Rounded to hundredths: 0.9975 is reported as 1.0 just before the wrap.
        {2.005, 3, {0.5, 1.0, 0.0, 0.5}},
        {3.7, 5, {0.27, 0.54, 0.81, 0.0, 0.27}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // A new delegate for each case keeps earlier reports out of the list. It has to be in
        // place before make(), which hands it to the player.
        delegate = std::make_shared<RecordingDelegate>();
        make(writeTone("loop-" + std::to_string(c.seconds) + ".wav", c.seconds));
        player->play();
        // The extra half second leaves room for the last expected report, and for passes whose
        // seconds do not fall on whole seconds of the clock.
        time.run(std::chrono::milliseconds(c.played * 1000 + 500));
        auto reported = ticks();
        // Further reports may follow the expected ones, so only the beginning is compared. The
        // assertion also makes sure that resize() shortens the list and never pads it with zeros.
        ASSERT_GE(reported.size(), c.expected.size());
        reported.resize(c.expected.size());
        for (std::size_t i = 0; i < reported.size(); ++i) EXPECT_NEAR(reported[i], c.expected[i], 1e-12) << i;
        player->stop();
        player.reset();
    }
}

TEST_F(AudioBreathingPlayerTest, SeekingLeavesThePositionAlone) {
    make(writeTone("loop.wav", 10));
    player->play();
    time.run(2s);
    const double before = player->currentTime();
    player->seekBy(5);
    player->goTo(8);
    time.run(10ms);
    // Neither call may move the position: about 2 s stays about 2 s, not 7 or 8. The tolerance
    // covers the 10 ms just played, whether or not the position has been updated for them.
    EXPECT_NEAR(player->currentTime(), before + 0.01, 0.011);
}

TEST_F(AudioBreathingPlayerTest, AfterStopNoReportsArriveAndASecondStopIsHarmless) {
    make(writeTone("loop.wav", 10));
    player->play();
    time.run(2500ms);
    const auto reported = delegate->progress.size();
    // Without reports before the stop, the equality at the end would prove nothing.
    EXPECT_GE(reported, 2u);
    player->stop();
    player->stop();
    // Stopping is final: even a new play() brings no further reports from this player.
    player->play();
    time.run(3s);
    EXPECT_EQ(delegate->progress.size(), reported);
}

TEST_F(AudioBreathingPlayerTest, AVolumeSetBeforePlayIsHeardFromTheFirstSound) {
    make(writeTone("loud.wav", 10, 0.8));
    player->setVolume(0.25f);
    // The result is dropped, so that the samples examined later belong to this playback alone.
    media::AudioEngine::shared().takeCapturedOutput();
    player->play();
    time.run(500ms);
    const auto heard = media::AudioEngine::shared().takeCapturedOutput();
    float peak = 0;
    for (const float sample : heard) peak = std::max(peak, std::fabs(sample));
    // The tone's amplitude 0.8 at volume 0.25 gives a peak of 0.2. The peak covers everything
    // captured, so a single early sample at full volume, near 0.8, would fail the check.
    EXPECT_NEAR(peak, 0.8 * 0.25, 0.02);
    EXPECT_GT(player->rate(), 0.0f);
}

TEST_F(AudioBreathingPlayerTest, AnUnplayableFileReportsNoProgress) {
    const auto path = foundation::FileManager::dataRoot() / "broken.mp3";
    std::ofstream(path) << "not audio";
    make(foundation::URL::fileURL(path));
    // Readiness is reported for a broken file as well, so it says nothing about whether the file
    // can be decoded.
    EXPECT_EQ(delegate->ready, std::vector<bool>{true});
    player->play();
    time.run(3s);
    EXPECT_TRUE(delegate->progress.empty());
    EXPECT_EQ(player->playedFraction(), 0);
}

TEST_F(AudioBreathingPlayerTest, TheShippedLoopStepsThroughTenthsOfAPass) {
    // ZOVA_RESOURCES must be set in the environment and name the folder that holds breathing.mp3.
    const auto resources = std::filesystem::path(std::getenv("ZOVA_RESOURCES"));
    make(foundation::URL::fileURL(resources / "breathing.mp3"));
    player->play();
    time.run(11500ms);
    EXPECT_NEAR(player->duration(), 10, 0.01);
    const std::vector<double> expected{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 0.0, 0.1};
    auto reported = ticks();
    ASSERT_GE(reported.size(), expected.size());
    reported.resize(expected.size());
    // Compared exactly, unlike the generated tones above. The duration may be slightly off 10 s,
    // but rounding to hundredths absorbs that: 1/10.01 is 0.0999 and is still reported as 0.1.
    EXPECT_EQ(reported, expected);
}

}  // namespace
}  // namespace zova
