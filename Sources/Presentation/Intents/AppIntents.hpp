#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Presentation/Intents/SessionType.hpp"
#include "intents/AppIntent.hpp"
#include "intents/AppIntentCenter.hpp"
#include "intents/AppShortcut.hpp"

namespace zova {

// The app's five intents. Each opens the app and hands its one request to the intents
// service (the shared one, made on first use); it answers at once and never fails, whether
// or not anything opens.
template <const char* Identifier, const char* TitleKey>
class AppShellIntent : public intents::AppIntent {
public:
    static constexpr std::string_view identifier = Identifier;
    std::string_view persistentIdentifier() const override { return Identifier; }
    std::string_view titleKey() const override { return TitleKey; }
    bool openAppWhenRun() const override { return true; }
};

namespace intentnames {
inline constexpr char playMeditation[] = "PlayMeditationIntent";
inline constexpr char playSleepStory[] = "PlaySleepStoryIntent";
inline constexpr char playSoundscape[] = "PlaySoundscapeIntent";
inline constexpr char playWhiteNoise[] = "PlayWhiteNoiseIntent";
inline constexpr char moodActivity[] = "MoodActivityIntent";
inline constexpr char startDailyPracticeTitle[] = "shortcuts_startDailyPracticeTitle";
inline constexpr char playBedtimeStoryTitle[] = "shortcuts_playBedtimeStoryTitle";
inline constexpr char playSoundscapeTitle[] = "shortcuts_playSoundscapeTitle";
inline constexpr char playWhiteNoiseTitle[] = "shortcuts_playWhiteNoiseTitle";
inline constexpr char startCheckInTitle[] = "shortcuts_startCheckInTitle";
}  // namespace intentnames

// Asks the intents service for content of one kind.
template <const char* Identifier, const char* TitleKey, SessionDestinationModel::SessionType Kind>
class PlayIntent final : public AppShellIntent<Identifier, TitleKey> {
public:
    intents::IntentResult perform() override;
};

using PlayMeditationIntent = PlayIntent<intentnames::playMeditation, intentnames::startDailyPracticeTitle,
                                        SessionDestinationModel::SessionType::meditation>;
using PlaySleepStoryIntent = PlayIntent<intentnames::playSleepStory, intentnames::playBedtimeStoryTitle,
                                        SessionDestinationModel::SessionType::sleepStory>;
using PlaySoundscapeIntent = PlayIntent<intentnames::playSoundscape, intentnames::playSoundscapeTitle,
                                        SessionDestinationModel::SessionType::soundscape>;
using PlayWhiteNoiseIntent = PlayIntent<intentnames::playWhiteNoise, intentnames::playWhiteNoiseTitle,
                                        SessionDestinationModel::SessionType::whiteNoise>;

// Asks the intents service for the mood check-in.
class MoodActivityIntent final
    : public AppShellIntent<intentnames::moodActivity, intentnames::startCheckInTitle> {
public:
    intents::IntentResult perform() override;
};

// The app's published shortcuts: the five intents, each with one phrase, its title and symbol.
class MeditationShortcuts final : public intents::AppShortcutsProvider {
public:
    std::vector<intents::AppShortcut> appShortcuts() const override;
};

// The five intents in the order the shortcuts screen lists them.
std::vector<std::shared_ptr<intents::AppIntent>> listedIntents();

// Offers the five intents and the shortcuts to the system.
void registerAppIntents(intents::AppIntentCenter& center);

}  // namespace zova
