/*
 * Pins down the small value types and mappings the player relies on: repeat and shuffle modes with
 * their stored text and lock-screen numbers, the player state chosen for each kind of meditation,
 * playable status and audio settings. PlaybackModesStore ties the modes to UserSettings, and its
 * test also writes raw values past the store to see how restoring copes with them. Most of the
 * rest are plain functions checked against tables.
 */
#include <gtest/gtest.h>

#include "Core/Settings/UserSettings.hpp"
#include "Services/PlayerContract/AudioSettings.hpp"
#include "Services/PlayerContract/MeditationPlayableStatus.hpp"
#include "Services/PlayerContract/PlaybackModesStore.hpp"
#include "Services/PlayerContract/PlayerState.hpp"

namespace zova {
namespace {

TEST(RepeatMode, RawValuesCycleAndLockScreenTypes) {
    struct Case {
        RepeatMode mode;
        const char* raw;
        RepeatMode next;
        media::MPRepeatType lockScreen;
    };
    const Case cases[] = {
        {RepeatMode::none, "none", RepeatMode::repeatAlbum, media::MPRepeatType::off},
        {RepeatMode::repeatAlbum, "repeatAlbum", RepeatMode::repeatOne, media::MPRepeatType::all},
        {RepeatMode::repeatOne, "repeatOne", RepeatMode::none, media::MPRepeatType::one},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rawValue(c.mode), c.raw);
        EXPECT_EQ(repeatModeFromRawValue(c.raw), c.mode);
        EXPECT_EQ(nextInCycle(c.mode), c.next);
        EXPECT_EQ(lockScreenRepeatType(c.mode), c.lockScreen);
        // The number sent to the lock screen must lead back to the same mode, so the two mappings
        // have to be changed together.
        EXPECT_EQ(repeatModeFromLockScreen(static_cast<long>(c.lockScreen)), c.mode)
            << "incoming mirrors outgoing";
    }
    // Raw values are case-sensitive: only "repeatOne" with a small r is known.
    EXPECT_FALSE(repeatModeFromRawValue("RepeatOne").has_value());
    // Numbers just outside the known types give no mode instead of falling back to a default.
    EXPECT_FALSE(repeatModeFromLockScreen(3).has_value());
    EXPECT_FALSE(repeatModeFromLockScreen(-1).has_value());
}

TEST(ShuffleMode, StoredTextAndLockScreenRequests) {
    EXPECT_EQ(shuffleModeFromStored("enabled"), ShuffleMode::enabled);
    // Only the exact text "enabled" turns shuffle on. Other case, empty text and no value at all
    // count as disabled.
    for (auto text : {std::optional<std::string_view>("ENABLED"), std::optional<std::string_view>("disabled"),
                      std::optional<std::string_view>(""), std::optional<std::string_view>()}) {
        EXPECT_EQ(shuffleModeFromStored(text), ShuffleMode::disabled);
    }
    EXPECT_EQ(lockScreenShuffleType(ShuffleMode::enabled), media::MPShuffleType::items);
    EXPECT_EQ(lockScreenShuffleType(ShuffleMode::disabled), media::MPShuffleType::off);
    // Every known type toggles, even "off" while shuffle is already off.
    for (long type : {0L, 1L, 2L}) EXPECT_TRUE(lockScreenShuffleRequestToggles(type));
    EXPECT_FALSE(lockScreenShuffleRequestToggles(3));
    EXPECT_EQ(toggled(ShuffleMode::disabled), ShuffleMode::enabled);
}

TEST(PlaybackModesStore, RestoresModesButNeverRepeatOne) {
    auto settings = std::make_shared<UserSettings>();
    PlaybackModesStore store(settings);
    EXPECT_EQ(store.restoredRepeatMode(), RepeatMode::repeatAlbum) << "nothing stored";
    EXPECT_EQ(store.restoredShuffleMode(), ShuffleMode::disabled);

    store.store(RepeatMode::repeatOne);
    // Repeat-one is written as it is. It is replaced by repeat-album only on restoring, so the
    // setting and the restored mode differ on purpose.
    EXPECT_EQ(settings->repeatMode(), "repeatOne");
    EXPECT_EQ(store.restoredRepeatMode(), RepeatMode::repeatAlbum);
    store.store(RepeatMode::none);
    // A stored "none" is a real choice and is kept apart from an absent value, which restores as
    // repeat-album.
    EXPECT_EQ(store.restoredRepeatMode(), RepeatMode::none);
    // Written straight to the settings, since the store's typed methods could not produce this
    // text. Unknown text restores like an absent value.
    settings->set(foundation::PropertyList("sometimes"), UserSettingsKey::repeatMode);
    EXPECT_EQ(store.restoredRepeatMode(), RepeatMode::repeatAlbum);
    settings->set(foundation::PropertyList(std::int64_t{1}), UserSettingsKey::repeatMode);
    EXPECT_EQ(store.restoredRepeatMode(), RepeatMode::repeatAlbum) << "a value of another type";

    store.store(ShuffleMode::enabled);
    EXPECT_EQ(settings->shuffleMode(), "enabled");
    EXPECT_EQ(PlaybackModesStore(std::make_shared<UserSettings>()).restoredShuffleMode(),
              ShuffleMode::enabled)
        << "another settings object sees the write";
    settings->set(foundation::PropertyList("ENABLED"), UserSettingsKey::shuffleMode);
    EXPECT_EQ(store.restoredShuffleMode(), ShuffleMode::disabled);
}

TEST(PlayerState, ChosenFromTheKind) {
    // The names do not line up: music opens in the sleep state, and soundscape is the kind that
    // opens in the music state.
    const std::pair<MeditationKind, PlayerState> cases[] = {
        {MeditationKind::timed(600), PlayerState::default_},
        {MeditationKind::open(60), PlayerState::default_},
        {MeditationKind::regular(), PlayerState::default_},
        {MeditationKind::music(), PlayerState::sleep},
        {MeditationKind::sleepStory(), PlayerState::sleep},
        {MeditationKind::soundscape(), PlayerState::music},
        {MeditationKind::tutorial(), PlayerState::default_},
        {MeditationKind::breathing(), PlayerState::default_},
        {MeditationKind::soundscapeMeditation(), PlayerState::default_},
    };
    for (const auto& [kind, state] : cases) EXPECT_EQ(playerState(kind), state) << kind.rawValue();
}

TEST(MeditationPlayableStatus, ErrorCarriesItsFailure) {
    foundation::Error failure{"media", 3, "engine failed", {}};
    auto status = MeditationPlayableStatus::error(failure);
    EXPECT_EQ(status.statusCase(), MeditationPlayableStatus::Case::error);
    EXPECT_EQ(status.failure(), failure);
    // Two error statuses are equal only if their failures are, so comparing the case alone would
    // not be enough.
    EXPECT_NE(status, MeditationPlayableStatus::error(foundation::Error{"media", 4, "other", {}}));
    EXPECT_FALSE(MeditationPlayableStatus::ready().failure().has_value());
    EXPECT_NE(MeditationPlayableStatus::ready(), MeditationPlayableStatus::downloading());
}

TEST(AudioSettings, LengthIsNotPartOfEquality) {
    AppDomain::Person narrator;
    narrator.documentId = "n1";
    AudioSettings a{narrator, 0.15, "rain", 600};
    AudioSettings b = a;
    // Settings of 600 and 300 seconds, or with no length at all, still compare equal. Code that
    // has to notice a new length cannot rely on ==.
    b.duration = 300;
    EXPECT_EQ(a, b);
    b.duration.reset();
    EXPECT_EQ(a, b);

    // Each check starts again from a copy of a, so exactly one field differs at a time.
    auto other = a;
    other.dictor.reset();
    EXPECT_NE(a, other);
    other = a;
    other.melodyVolume = 0.5;
    EXPECT_NE(a, other);
    other = a;
    other.melodyName = "forest";
    EXPECT_NE(a, other);
    other = a;
    // The assignment above brings the narrator back after the earlier reset, so the optional holds
    // a value here.
    other.dictor->documentId = "n2";
    EXPECT_NE(a, other);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((AudioSettings{std::nullopt, 0, "", 1}), (AudioSettings{std::nullopt, 0, "", 2}));
}

}  // namespace
}  // namespace zova
