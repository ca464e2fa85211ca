/*
 * Checks which melody volume is shown, what is stored after the user's choices, and when playback
 * lets a sleep timer count. The fixture hands one settings object to the preferences under test,
 * so a test can write a stored value directly and read it back through the preferences, or the
 * other way round. Volume has a second home in the melody player, and the tests tell the two apart
 * by giving them different numbers. The timer test needs no fixture: it feeds playback states to a
 * manually started timer and moves the manual clock between them.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Core/Settings/UserSettings.hpp"
#include "Services/AudioMelody/AudioMelodyManager.hpp"
#include "Services/AudioMelody/AudioMelodyPlayer.hpp"
#include "Services/ContentItems/PlayerAudio.hpp"
#include "Services/ContentStore/MeditationKind.hpp"
#include "Services/PlayerPreferences/PlayerPreferences.hpp"
#include "Services/PlayerPreferences/SleepTimerFollow.hpp"
#include "Services/TimerService/TimerService.hpp"
#include "media/AVAudioPlayer.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;

struct PreferencesFixture : ::testing::Test {
    testsupport::ManualTime time;
    // Declared before the preferences because members are initialised in declaration order and the
    // next line reads this pointer.
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    PlayerPreferences preferences{settings};
    std::shared_ptr<AudioMelodyPlayer> melody = AudioMelodyPlayer::make(*AudioMelodyManager::melody("rain"));
};

TEST_F(PreferencesFixture, MelodyVolumeShownByKindChoiceAndPlayer) {
    EXPECT_FLOAT_EQ(preferences.melodyVolume(MeditationKind::regular(), false, nullptr), 0.15)
        << "nothing stored";
    // Player at 0.8 and storage at 0.4 differ on purpose, so the number shown reveals which of
    // them was read.
    melody->setVolume(0.8f);
    settings->set(foundation::PropertyList(0.4), UserSettingsKey::melodyVolume);
    struct Case {
        MeditationKind kind;
        bool hasMelodyFile;
        bool withPlayer;
        double shown;
    };
    // A timed session takes the player's volume only when it has a melody file: 0.4 without one,
    // 0.8 with one. A regular session needs no file for that, but without a player it falls back
    // to the stored 0.4.
    const Case cases[] = {
        {MeditationKind::timed(600), false, true, 0.4},  // a lingering player does not count
        {MeditationKind::open(600), false, true, 0.4},  {MeditationKind::breathing(), false, true, 0.4},
        {MeditationKind::timed(600), true, true, 0.8},  {MeditationKind::regular(), false, true, 0.8},
        {MeditationKind::regular(), true, false, 0.4},
    };
    for (const auto& c : cases) {
        // The player holds a float, and 0.8f widened to double is slightly off 0.8, hence the
        // tolerance.
        EXPECT_NEAR(preferences.melodyVolume(c.kind, c.hasMelodyFile, c.withPlayer ? melody.get() : nullptr),
                    c.shown, 1e-6)
            << c.kind.rawValue();
    }
}

TEST_F(PreferencesFixture, MelodyChoiceAndVolumeAreRemembered) {
    preferences.rememberMelody(*AudioMelodyManager::melody("ocean"));
    EXPECT_EQ(settings->savedMelodyURLPath(), "ocean");
    preferences.rememberMelodyDisabled();
    EXPECT_EQ(settings->savedMelodyURLPath(), "disabled") << "stored as a word, not removed";

    preferences.setMelodyVolume(0.3f, nullptr);
    // The fallback of -1 turns a missing value into a failed comparison instead of a read from an
    // empty optional.
    EXPECT_NEAR(settings->melodyVolume().value_or(-1), 0.3, 1e-6) << "stored without a player";
    preferences.setMelodyVolume(0.6f, melody.get());
    EXPECT_FLOAT_EQ(melody->volume(), 0.6f);
    // The inner player is checked as well, since the melody could report 0.6 without having passed
    // it on.
    EXPECT_FLOAT_EQ(melody->firstPlayer()->volume(), 0.6f) << "applied at once";
    EXPECT_NEAR(settings->melodyVolume().value_or(-1), 0.6, 1e-6);
}

TEST_F(PreferencesFixture, VoiceAndLengthAreRemembered) {
    EXPECT_EQ(preferences.rememberedAudio(), AudioChoice{}) << "nothing yet: no gender, the default length";
    AppDomain::Person narrator;
    narrator.gender = AppDomain::Gender::female;
    preferences.rememberAudio(PlayerAudio{narrator, 20, std::nullopt});
    EXPECT_EQ(settings->savedMentorSex.wrappedValue(), "female");
    EXPECT_EQ(settings->savedMeditationAudioLength.wrappedValue(), 20);
    EXPECT_EQ(preferences.rememberedAudio(),
              (AudioChoice{.gender = AppDomain::Gender::female, .length = 20}));
    // Audio without a narrator must clear the stored "female"; otherwise the next read would pair
    // the old gender with the new length.
    preferences.rememberAudio(PlayerAudio{std::nullopt, 5, std::nullopt});
    EXPECT_FALSE(settings->savedMentorSex.wrappedValue().has_value());
    EXPECT_EQ(settings->savedMeditationAudioLength.wrappedValue(), 5);
    EXPECT_EQ(preferences.rememberedAudio(), (AudioChoice{.gender = std::nullopt, .length = 5}));
    settings->savedMentorSex.setWrappedValue("unknown");
    EXPECT_EQ(preferences.rememberedAudio().gender, std::nullopt) << "an unknown word is no gender";
}

// An empty result means the timer is left as it is, which differs from pausing it. While playing,
// only the ready status resumes; the paused and pseudoPlaying pairs tried here give pause.
TEST(SleepTimerFollow, CountsOnlyWhileSoundPlays) {
    using State = MeditationPlayablePlayingState;
    using Status = MeditationPlayableStatus;
    EXPECT_EQ(sleepTimerFollow(State::playing, Status::ready()), SleepTimerFollow::resume);
    EXPECT_EQ(sleepTimerFollow(State::playing, Status::downloading()), std::nullopt);
    EXPECT_EQ(sleepTimerFollow(State::playing, Status::error(foundation::Error{})), std::nullopt);
    EXPECT_EQ(sleepTimerFollow(State::paused, Status::ready()), SleepTimerFollow::pause);
    EXPECT_EQ(sleepTimerFollow(State::pseudoPlaying, Status::notReady()), SleepTimerFollow::pause);

    testsupport::ManualTime time;
    auto timer = TimerService::make(TimerTracking::active(1.0), TimerControl::manual,
                                    {.userSettings = testsupport::freshSettings()});
    // Armed with 60 s but not counting yet, so the first ready status has to set it going.
    timer->start(60, TimerDurationSlot::action, TimerStart::later);
    followPlayingState(timer.get(), State::playing, Status::downloading());
    time.run(10s);
    EXPECT_EQ(timer->state(), TimerState::enabled(60)) << "buffering does not count";
    followPlayingState(timer.get(), State::playing, Status::ready());
    time.run(10s);
    followPlayingState(timer.get(), State::paused, Status::ready());
    time.run(10s);
    // Of the 30 s that passed, only the middle 10 s had sound playing, so 60 - 10 = 50 remain.
    EXPECT_EQ(timer->state(), TimerState::enabled(50));
    // A null timer is accepted; the check is simply that the call returns.
    followPlayingState(nullptr, State::playing, Status::ready());
}

}  // namespace
}  // namespace zova
