/*
 * Connects the system's intents to the app's intents service. When an intent runs, it resolves
 * IIntentsService from the shared Locator, passes on one request and returns an empty result. A
 * new intent has to be added in three places, as the registration, the shortcuts and the listed
 * intents are separate lists.
 */
#include "Presentation/Intents/AppIntents.hpp"

#include "Core/Locator/Locator.hpp"
#include "Presentation/Intents/IIntentsService.hpp"

namespace zova {

// The kind is a template argument, so one body serves the four play intents: PlaySleepStoryIntent
// ends up calling play(sleepStory).
template <const char* Identifier, const char* TitleKey, SessionDestinationModel::SessionType Kind>
intents::IntentResult PlayIntent<Identifier, TitleKey, Kind>::perform() {
    Locator::shared().resolve<IIntentsService>()->play(Kind);
    return {};
}

// The body of perform() is visible only in this source, so each alias in the header needs its
// explicit instantiation here; a new one without it would fail to link where it is used.
template class PlayIntent<intentnames::playMeditation, intentnames::startDailyPracticeTitle,
                          SessionDestinationModel::SessionType::meditation>;
template class PlayIntent<intentnames::playSleepStory, intentnames::playBedtimeStoryTitle,
                          SessionDestinationModel::SessionType::sleepStory>;
template class PlayIntent<intentnames::playSoundscape, intentnames::playSoundscapeTitle,
                          SessionDestinationModel::SessionType::soundscape>;
template class PlayIntent<intentnames::playWhiteNoise, intentnames::playWhiteNoiseTitle,
                          SessionDestinationModel::SessionType::whiteNoise>;

intents::IntentResult MoodActivityIntent::perform() {
    Locator::shared().resolve<IIntentsService>()->startMoodCheckIn();
    return {};
}

std::vector<intents::AppShortcut> MeditationShortcuts::appShortcuts() const {
    auto shortcut = [](std::shared_ptr<intents::AppIntent> intent, std::string literal, std::string symbol) {
        // Copied before the return statement, because the intent pointer is moved from there and
        // would be null by the time the title is needed.
        std::string title(intent->titleKey());
        return intents::AppShortcut{
            std::move(intent), {{std::move(literal)}}, std::move(title), std::move(symbol)};
    };
    return {
        shortcut(std::make_shared<PlayMeditationIntent>(), "Start daily practice with ", "headphones"),
        shortcut(std::make_shared<PlaySleepStoryIntent>(), "Play bedtime story with ", "moon"),
        shortcut(std::make_shared<PlayWhiteNoiseIntent>(), "Play white noise with ", "waveform"),
        shortcut(std::make_shared<PlaySoundscapeIntent>(), "Play a soundscape with ", "music.note"),
        shortcut(std::make_shared<MoodActivityIntent>(), "Start check-in with ", "face.smiling"),
    };
}

// Makes new intent objects on every call. The order matches appShortcuts(), with white noise
// before soundscape, and differs from the registration order below.
std::vector<std::shared_ptr<intents::AppIntent>> listedIntents() {
    return {std::make_shared<PlayMeditationIntent>(), std::make_shared<PlaySleepStoryIntent>(),
            std::make_shared<PlayWhiteNoiseIntent>(), std::make_shared<PlaySoundscapeIntent>(),
            std::make_shared<MoodActivityIntent>()};
}

void registerAppIntents(intents::AppIntentCenter& center) {
    center.registerIntent<PlayMeditationIntent>();
    center.registerIntent<PlaySleepStoryIntent>();
    center.registerIntent<PlaySoundscapeIntent>();
    center.registerIntent<PlayWhiteNoiseIntent>();
    center.registerIntent<MoodActivityIntent>();
    center.setShortcutsProvider(std::make_shared<MeditationShortcuts>());
}

}  // namespace zova
