/*
 * Checks the list of shipped melodies and the player that hides a loop's seam by running two
 * copies half a length apart and moving the sound between them. The player tests run on manual
 * time and read what the shared audio engine captured, so seconds of playback are measured as
 * samples instead of being waited for. Each call to listen() moves the clock on, so the expected
 * moments depend on the sum of the earlier calls in the same test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "AudioTestSupport.hpp"
#include "Services/AudioMelody/AudioMelodyManager.hpp"
#include "Services/AudioMelody/AudioMelodyPlayer.hpp"
#include "media/AVAudioPlayer.hpp"
#include "media/AudioEngine.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

TEST(AudioMelodyManager, ThirteenShippedMelodiesInOrder) {
    const std::vector<std::string> names{"fields",  "rain",        "forest",  "ocean",   "water",
                                         "bonfire", "planetarium", "ambient", "tibetan", "birds",
                                         "space",   "river",       "drops"};
    const auto melodies = AudioMelodyManager::allMelodies();
    ASSERT_EQ(melodies.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(melodies[i].urlTitle, names[i]);
        EXPECT_EQ(melodies[i].imageName, "icon_" + names[i]);
        EXPECT_TRUE(melodies[i].url.has_value()) << names[i] << " ships with the app";
        EXPECT_FALSE(melodies[i].title.empty());
    }
    EXPECT_EQ(AudioMelodyManager::melody("rain")->urlTitle, "rain");
    // The lookup wants the exact name: a longer word, another case, an empty name and a trailing
    // space all find nothing.
    for (auto name : {"rainforest", "Rain", "", "rain "})
        EXPECT_FALSE(AudioMelodyManager::melody(name)) << name;
}

struct MelodyPlayerFixture : ::testing::Test {
    testsupport::ManualTime time;
    // Capturing is a switch on the engine that the whole process shares, so TearDown turns it off
    // again.
    void SetUp() override { media::AudioEngine::shared().setCapturesOutput(true); }
    void TearDown() override {
        // Lets work that is still scheduled finish before capturing ends.
        time.runUntilIdle();
        media::AudioEngine::shared().setCapturesOutput(false);
    }
    // Drops what was captured earlier, then runs the clock, so the samples returned cover this
    // stretch alone.
    std::vector<float> listen(foundation::Duration duration) {
        media::AudioEngine::shared().takeCapturedOutput();
        time.run(duration);
        return media::AudioEngine::shared().takeCapturedOutput();
    }
    // Writes a stereo sine at full level, which lets the tests work out the loudness to expect
    // from the volume.
    MelodyFile loop(double seconds) {
        auto wav = mediatest::writeWav("loop.wav", seconds, 48000, 2, mediatest::tone(440, 1.0));
        return MelodyFile{foundation::URL::fileURL(wav), "loop", "Loop", "icon_loop"};
    }
};

TEST_F(MelodyPlayerFixture, OneCopySoundsAndTheSoundMovesBeforeItsSeam) {
    auto player = AudioMelodyPlayer::make(loop(6.0));
    ASSERT_EQ(player->loadedCopies(), 2);
    EXPECT_NEAR(player->secondPlayer()->currentTime(), 3.0, 1e-3) << "half a length apart";
    EXPECT_FLOAT_EQ(player->firstPlayer()->volume(), 0.15f);
    EXPECT_FLOAT_EQ(player->secondPlayer()->volume(), 0.0f);

    player->play();
    // The effective level of a sine is its peak divided by the square root of two: 0.15 gives
    // about 0.106.
    const double level = 0.15 / std::sqrt(2.0);
    EXPECT_NEAR(mediatest::rms(listen(2s)), level, 0.01);
    // The first copy enters its last 1.5 s at 4.5 s: the tick at 5 s moves the sound.
    listen(3s);
    // The share is 1 while the first copy sounds and 0 while the second does.
    EXPECT_FLOAT_EQ(player->firstToSecondVolume(), 0.0f);
    EXPECT_FLOAT_EQ(player->secondPlayer()->volume(), 0.15f);
    // Around the first copy's seam (6 s) and after it, only the second copy sounds, steadily.
    EXPECT_NEAR(mediatest::rms(listen(2s)), level, 0.01);
    EXPECT_FLOAT_EQ(player->firstPlayer()->volume(), 0.0f);
    // The second copy's window comes 3 s later: the sound moves back.
    listen(2s);
    // Nine seconds have run. The second copy began at 3 s, so it entered its last 1.5 s at 7.5 s
    // and the tick at 8 s moved the sound.
    EXPECT_FLOAT_EQ(player->firstToSecondVolume(), 1.0f);
}

TEST_F(MelodyPlayerFixture, VolumeZeroSilencesAtTheNextTickAndPauseKeepsThePlace) {
    auto player = AudioMelodyPlayer::make(loop(6.0));
    player->play();
    listen(1500ms);
    player->setVolume(0);
    // A new volume takes effect at a tick, so this second is let pass before silence is measured.
    listen(1s);
    EXPECT_EQ(mediatest::peak(listen(500ms)), 0.0);

    player->setVolume(0.5f);
    player->updateCrossfadeVolumes();  // at once
    EXPECT_NEAR(mediatest::rms(listen(200ms)), 0.5 / std::sqrt(2.0), 0.02);

    player->pause();
    const double position = player->firstPlayer()->currentTime();
    EXPECT_EQ(mediatest::peak(listen(2s)), 0.0);
    EXPECT_FALSE(player->firstPlayer()->isPlaying());
    EXPECT_NEAR(player->firstPlayer()->currentTime(), position, 1e-6);
}

TEST_F(MelodyPlayerFixture, MissingOrBrokenFilesPlayNothing) {
    auto none = AudioMelodyPlayer::make(MelodyFile{std::nullopt, "gone", "", ""});
    EXPECT_EQ(none->loadedCopies(), 0);
    // With no copy loaded, play, update and stop must all be harmless.
    none->play();
    none->updateCrossfadeVolumes();
    EXPECT_EQ(mediatest::peak(listen(1s)), 0.0);
    none->stop();

    const auto junk = mediatest::scratchFile("junk.mp3");
    std::ofstream(junk) << "not audio";
    auto broken = AudioMelodyPlayer::make(MelodyFile{foundation::URL::fileURL(junk), "junk", "", ""});
    EXPECT_EQ(broken->loadedCopies(), 0);
}

TEST_F(MelodyPlayerFixture, ShippedLoopPlaysAcrossItsSeams) {
    auto rain = AudioMelodyManager::melody("rain");
    ASSERT_TRUE(rain && rain->url);
    auto player = AudioMelodyPlayer::make(*rain);
    ASSERT_EQ(player->loadedCopies(), 2);
    player->play();
    // Three passes of the ten-second loop: the sound moves every half pass, and the copy that
    // sounds never runs through its seam (its position only grows while it is audible).
    auto audible = [&] {
        return player->firstToSecondVolume() == 0 ? player->secondPlayer() : player->firstPlayer();
    };
    int switches = 0;
    float share = player->firstToSecondVolume();
    double position = audible()->currentTime();
    for (int second = 0; second < 30; ++second) {
        listen(1s);
        // After a move audible() names the other copy, whose position has nothing to do with the
        // one noted before, so positions are compared only while the share stays the same.
        if (player->firstToSecondVolume() != share) {
            ++switches;
            share = player->firstToSecondVolume();
        } else {
            EXPECT_GT(audible()->currentTime(), position) << "wrapped while audible at " << second;
        }
        position = audible()->currentTime();
    }
    // The first copy enters its last 1.5 s at 8.5 s, which the tick at 9 s sees; further moves
    // follow every 5 s, and the next, at 34 s, lies beyond the run.
    EXPECT_EQ(switches, 5);  // at 9, 14, 19, 24 and 29 s
}

}  // namespace
}  // namespace zova
