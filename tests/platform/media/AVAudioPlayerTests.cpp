/*
 * Plays short sounds through AVAudioPlayer on manual time and checks the samples captured from the
 * shared AudioEngine, along with the position, the volume and the delegate calls. The fixture
 * turns capture on before a test and off after it, because the engine is shared by the whole
 * process. A test opens a sound, starts it, then moves time forward with time.run or with listen,
 * which also hands back what was rendered. Nothing advances between those calls, so settings made
 * one after another take effect at the same instant.
 */
#include "AudioTestSupport.hpp"

#include "media/AVAudioPlayer.hpp"
#include "media/AudioEngine.hpp"

#include "testsupport/ManualTime.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace media;
using namespace std::chrono_literals;

namespace {

// Keeps each finish flag in order rather than a single bool, so a test can tell no call, one call
// and a repeated call apart.
struct RecordingDelegate final : AVAudioPlayerDelegate {
    void audioPlayerDidFinishPlaying(AVAudioPlayer&, bool successfully) override {
        finished.push_back(successfully);
    }
    void audioPlayerDecodeErrorDidOccur(AVAudioPlayer&, const std::optional<foundation::Error>&) override {
        ++decodeErrors;
    }
    std::vector<bool> finished;
    int decodeErrors = 0;
};

class AudioPlayerFixture : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::shared().setCapturesOutput(true); }
    // The test body's own player is gone by now. Work it left behind runs while the output is
    // still captured, and only then is capture turned off.
    void TearDown() override {
        time.runUntilIdle();
        AudioEngine::shared().setCapturesOutput(false);
    }
    // Drops what was captured earlier, so the result covers only the given duration. It moves time
    // itself, so the player's position advances too.
    std::vector<float> listen(foundation::Duration duration) {
        AudioEngine::shared().takeCapturedOutput();
        time.run(duration);
        return AudioEngine::shared().takeCapturedOutput();
    }
    // Each call writes the same file name, so a test should open one sound at a time. ASSERT needs
    // a void function, so a failed open is returned as null for the caller to assert on.
    std::shared_ptr<AVAudioPlayer> open(double seconds, double amplitude = 0.5) {
        auto wav = mediatest::writeWav("sound.wav", seconds, 48000, 2, mediatest::tone(1000, amplitude));
        auto player = AVAudioPlayer::make(foundation::URL::fileURL(wav));
        EXPECT_TRUE(player);
        return player ? *player : nullptr;
    }

    testsupport::ManualTime time;
};

}  // namespace

TEST_F(AudioPlayerFixture, PlaysPausesAndStopsKeepingThePosition) {
    auto player = open(2.0);
    ASSERT_TRUE(player);
    EXPECT_NEAR(player->duration(), 2.0, 1e-6);
    EXPECT_TRUE(player->prepareToPlay());
    EXPECT_TRUE(player->play());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(mediatest::rms(listen(500ms)), 0.5 / std::sqrt(2.0), 0.01);
    player->pause();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(mediatest::peak(listen(200ms)), 0.0);
    // Only the 500 ms before the pause count; the 200 ms listened to afterwards do not.
    EXPECT_NEAR(player->currentTime(), 0.5, 0.011);
    player->stop();
    EXPECT_NEAR(player->currentTime(), 0.5, 0.011) << "stop keeps the position";
    // The position can be set while stopped, and play() starts from there: 1.5 s plus 200 ms gives
    // 1.7 s.
    player->setCurrentTime(1.5);
    player->play();
    time.run(200ms);
    EXPECT_NEAR(player->currentTime(), 1.7, 0.011);
}

TEST_F(AudioPlayerFixture, LoopsTheGivenNumberOfTimesThenTellsTheDelegate) {
    auto player = open(0.3);
    ASSERT_TRUE(player);
    auto delegate = std::make_shared<RecordingDelegate>();
    player->setDelegate(delegate);
    // The count is of repeats, not passes: 2 gives three passes of 0.3 s, 0.9 s in all. The check
    // at 0.7 s falls in the third pass and the one at 1.0 s after the end.
    player->setNumberOfLoops(2);
    player->play();
    time.run(700ms);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->currentTime(), 0.1, 0.011) << "the third pass started at 0.6 s";
    EXPECT_TRUE(delegate->finished.empty());
    time.run(300ms);
    EXPECT_EQ(delegate->finished, std::vector<bool>{true});
    EXPECT_FALSE(player->isPlaying());
    // A natural end rewinds to the start, while stop() leaves the position alone.
    EXPECT_EQ(player->currentTime(), 0.0);
}

TEST_F(AudioPlayerFixture, LoopsForEverWithMinusOne) {
    auto player = open(0.2);
    ASSERT_TRUE(player);
    player->setNumberOfLoops(-1);
    player->play();
    const auto heard = listen(2s);
    EXPECT_TRUE(player->isPlaying());
    // Measures the second second only, which begins long after the first 0.2 s pass ended at frame
    // 9600.
    EXPECT_NEAR(mediatest::rms(heard, 48000, 96000), 0.5 / std::sqrt(2.0), 0.01);
}

TEST_F(AudioPlayerFixture, VolumeFadeRampsOverItsDuration) {
    auto player = open(3.0, 0.8);
    ASSERT_TRUE(player);
    player->play();
    time.run(100ms);
    player->setVolume(0.0f, 1.0);
    // volume() gives the target at once, even though the ramp to it has yet to be heard.
    EXPECT_EQ(player->volume(), 0.0f);
    const auto heard = listen(1200ms);
    // Level over each tenth of the second falls in a straight line from full to nothing.
    const double full = 0.8 / std::sqrt(2.0);
    for (int tenth = 0; tenth < 10; ++tenth) {
        // The middle of each tenth stands for its level: 95% of 0.566 is 0.537 for the first, and
        // 5% is 0.028 for the last.
        const double expected = full * (1.0 - (tenth + 0.5) / 10.0);
        EXPECT_NEAR(mediatest::rms(heard, tenth * 4800, (tenth + 1) * 4800), expected, 0.02)
            << "tenth " << tenth;
    }
    // The vector holds two samples per frame, so this starts 100 frames after the fade ends at
    // frame 48000.
    EXPECT_EQ(mediatest::peak(std::vector<float>(heard.begin() + 2 * 48100, heard.end())), 0.0);
    player->setVolume(0.5f);
    EXPECT_NEAR(mediatest::rms(listen(100ms)), 0.5 * full, 0.01)
        << "without a fade the volume applies at once";
}

TEST_F(AudioPlayerFixture, AFadeRightAfterAJumpStartsFromTheJump) {
    // Silent, then faded in over a second before anything rendered: the fade starts at 0.
    auto player = open(2.0, 0.8);
    ASSERT_TRUE(player);
    // No time runs between the two volume calls, so the fade has to take its start from this value
    // and not from a level rendered earlier.
    player->setVolume(0.0f);
    player->play();
    player->setVolume(1.0f, 1.0);
    const auto heard = listen(1000ms);
    const double full = 0.8 / std::sqrt(2.0);
    EXPECT_NEAR(mediatest::rms(heard, 0, 4800), full * 0.05, 0.02);
    EXPECT_NEAR(mediatest::rms(heard, 43200, 48000), full * 0.95, 0.02);
}

TEST_F(AudioPlayerFixture, PlaysFromDataAndRefusesWhatIsNotAudio) {
    std::ifstream file(mediatest::fixture("tone.mp3"), std::ios::binary);
    foundation::Data bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto player = AVAudioPlayer::make(bytes);
    ASSERT_TRUE(player);
    EXPECT_NEAR((*player)->duration(), 1.0, 0.08);
    (*player)->play();
    // Moves past the start of the MP3, where the level is not yet steady.
    time.run(50ms);
    EXPECT_NEAR(mediatest::rms(listen(300ms)), 0.5 / std::sqrt(2.0), 0.02);

    EXPECT_FALSE(AVAudioPlayer::make(foundation::dataFromString("not a sound")));
    EXPECT_FALSE(AVAudioPlayer::make(foundation::URL::fileURL(mediatest::fixture("corrupt.mp3"))));
    EXPECT_FALSE(AVAudioPlayer::make(foundation::URL::fileURL(mediatest::scratchFile("absent.wav"))));
}
