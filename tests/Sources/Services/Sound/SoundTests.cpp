/*
 * Checks the pooled sound player: how a pool is built, reused, stopped and rebuilt, and how the
 * enabled setting and the audio session category behave. The fixture installs a factory that hands
 * out fakes, and its tests read the calls each fake counted. Pool size, factory, cached pools and
 * the enabled setting are shared by the whole process, so a test that changes them affects the
 * next one unless they are put back. The last test goes without fakes and listens to what the
 * audio engine captured.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Core/Locator/Locator.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/Sound/Sound.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/UserDefaults.hpp"
#include "media/AVAudioSession.hpp"
#include "media/AudioEngine.hpp"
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

// Counts what the pool's players are asked.
struct FakePlayer : ISoundPlayer {
    int plays = 0, stops = 0, pauses = 0, resumes = 0, prepares = 0;
    int lastLoops = 0;
    float volume_ = 1;
    // The completion is dropped, so a fake does not report its end. Tests that need the end of a
    // sound have to use a real player.
    bool play(int numberOfLoops, Completion) override {
        ++plays;
        lastLoops = numberOfLoops;
        return true;
    }
    void stop() override { ++stops; }
    void pause() override { ++pauses; }
    // The overload without arguments counts as a resume, which keeps it apart from a start with a
    // loop count.
    bool play() override {
        ++resumes;
        return true;
    }
    bool prepareToPlay() override {
        ++prepares;
        return true;
    }
    double duration() const override { return 4; }
    float volume() const override { return volume_; }
    void setVolume(float volume) override { volume_ = volume; }
    // Follows from the counts: one play and no stop is playing, one of each is not. Pausing
    // changes nothing here.
    bool isPlaying() const override { return plays > stops; }
};

struct SoundFixture : ::testing::Test {
    std::vector<std::shared_ptr<FakePlayer>> made;
    // Number of coming factory calls that fail; each failure lowers it, and at zero the factory
    // hands out fakes again.
    int failuresLeft = 0;
    const foundation::URL bell = *foundation::Bundle::main()->url("singing_bowl_cut", "mp3");

    void SetUp() override {
        // The factory captures the fixture, so it must be taken out again in TearDown before the
        // fixture is destroyed.
        Sound::setPlayerFactory([this](const foundation::URL&)
                                    -> std::expected<std::shared_ptr<ISoundPlayer>, foundation::Error> {
            if (failuresLeft > 0) {
                --failuresLeft;
                return std::unexpected(foundation::Error{"media", 1, "cannot open", {}});
            }
            made.push_back(std::make_shared<FakePlayer>());
            return made.back();
        });
    }
    void TearDown() override {
        // Setting the size also empties the cache, which keeps this test's fakes from being played
        // by the next test.
        Sound::setPlayersPerSound(Sound::kDefaultPlayersPerSound);
        Sound::setPlayerFactory({});
    }
};

TEST_F(SoundFixture, FirstBellBuildsAPoolOfFiveAndTurnsRoundRobin) {
    EXPECT_TRUE(Sound::enabled()) << "nothing stored: sounds on";
    ASSERT_TRUE(Sound::play("singing_bowl_cut", "mp3", 0, false));
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(made[1]->plays, 1) << "the counter advances before use";
    // The first play used player 1, so these five use players 2, 3, 4, 0 and 1. That leaves player
    // 1 with two plays and player 0 with one.
    for (int i = 0; i < 5; ++i) Sound::play(bell, 2, false);
    EXPECT_EQ(made.size(), 5u) << "later plays reuse the pool";
    EXPECT_EQ(made[1]->plays, 2);
    EXPECT_EQ(made[0]->plays, 1) << "the sixth bell plays player 0";
    EXPECT_EQ(made[1]->lastLoops, 2);
    EXPECT_FALSE(Sound::play("no_such_sound", "mp3", 0, false));
}

TEST_F(SoundFixture, SwitchingOffStopsEverythingAndRefusesPlays) {
    Sound::play(bell, 0, false);
    Sound::setEnabled(false);
    // The stored flag is inverted, so a missing key, which reads as false, leaves sounds on.
    EXPECT_TRUE(foundation::UserDefaults::standard()->boolean(Sound::kEnabledKey)) << "true stored means off";
    // Just one of the five was started, yet each is stopped once: switching off goes through the
    // whole pool.
    for (auto& player : made) EXPECT_EQ(player->stops, 1);
    EXPECT_FALSE(Sound::play(bell, 0, false));

    Sound::setPlayersPerSound(5);  // empties the cache
    made.clear();
    EXPECT_FALSE(Sound::play(bell, 0, false));
    EXPECT_TRUE(made.empty()) << "nothing is created while off";

    Sound::setEnabled(true);
    EXPECT_FALSE(foundation::UserDefaults::standard()->boolean(Sound::kEnabledKey));
    EXPECT_TRUE(Sound::play(bell, 0, false));
}

TEST_F(SoundFixture, PoolSizeChangesRebuildAndFailedOpensAreSkipped) {
    Sound::play(bell, 0, false);
    // Keeps hold of the old players, because made is cleared below and the stops must be seen on
    // the pool that was replaced.
    auto first = made;
    Sound::setPlayersPerSound(0);
    for (auto& player : first) EXPECT_EQ(player->stops, 1);
    EXPECT_EQ(Sound::cached(bell), nullptr);
    made.clear();
    Sound::play(bell, 0, false);
    EXPECT_EQ(made.size(), 1u) << "at least one player";

    Sound::setPlayersPerSound(3);
    // Two of the three opens fail, which leaves a pool of one; that is enough for the play to
    // succeed.
    failuresLeft = 2;
    made.clear();
    EXPECT_TRUE(Sound::play(bell, 0, false));
    EXPECT_EQ(Sound::cached(bell)->poolSize(), 1u);

    Sound::setPlayersPerSound(2);
    // Now both opens fail, so there is no pool to play or cache. The counter is then back at zero,
    // and the next play can build one.
    failuresLeft = 2;
    EXPECT_FALSE(Sound::play(bell, 0, false));
    EXPECT_EQ(Sound::cached(bell), nullptr) << "nothing cached; the next play tries again";
    EXPECT_TRUE(Sound::play(bell, 0, false));
}

TEST_F(SoundFixture, PauseResumePrepareAndVolume) {
    auto sound = Sound::make(bell, false);
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->resume()) << "nothing paused";
    EXPECT_EQ(made[0]->resumes, 0);
    // Prepares player 1, the one the next play will take, but leaves the counter at 0. The play
    // below therefore lands on the player that was made ready.
    EXPECT_TRUE(sound->prepare());
    EXPECT_EQ(made[1]->prepares, 1);
    EXPECT_EQ(sound->counter(), 0);
    sound->play();
    sound->pause();
    EXPECT_TRUE(sound->paused());
    EXPECT_EQ(made[1]->pauses, 1);
    EXPECT_TRUE(sound->resume());
    EXPECT_EQ(made[1]->resumes, 1);
    EXPECT_FALSE(sound->paused());
    sound->setVolume(0.25f);
    for (auto& player : made) EXPECT_FLOAT_EQ(player->volume(), 0.25f);
    Sound::stopAll();
    for (auto& player : made) EXPECT_EQ(player->stops, 1);
}

TEST_F(SoundFixture, CategoryIsSetOnlyWhenAsked) {
    auto session = media::AVAudioSession::sharedInstance();
    (void)session->setCategory(media::AVAudioSessionCategoryPlayback);
    Sound::play(bell, 0, false);
    EXPECT_EQ(session->category(), media::AVAudioSessionCategoryPlayback) << "the timer's bell leaves it";
    // Empties the cache, so the second play starts from the same state as the first and differs
    // just in its last argument.
    Sound::setPlayersPerSound(5);
    Sound::play(bell, 0, true);
    EXPECT_EQ(session->category(), media::AVAudioSessionCategoryAmbient);
}

TEST(ShippedBell, SoundsAndReportsItsEnd) {
    // Declared before the sound, so the manual clock is still there when the sound is destroyed.
    testsupport::ManualTime time;
    media::AudioEngine::shared().setCapturesOutput(true);
    auto sound = Sound::make(*foundation::Bundle::main()->url("singing_bowl_cut", "mp3"), false);
    ASSERT_TRUE(sound);
    std::vector<bool> finished;
    ASSERT_TRUE(sound->play(0, [&](bool successfully) { finished.push_back(successfully); }));
    // Throws away what was captured so far, so that the peak is measured on the next 500 ms alone.
    media::AudioEngine::shared().takeCapturedOutput();
    time.run(500ms);
    auto heard = media::AudioEngine::shared().takeCapturedOutput();
    float peak = 0;
    for (float sample : heard) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.3f);
    time.run(5s);
    // One entry, and a true one: the completion ran exactly once and reported success.
    EXPECT_EQ(finished, std::vector<bool>{true});
    media::AudioEngine::shared().setCapturesOutput(false);
}

}  // namespace
}  // namespace zova
