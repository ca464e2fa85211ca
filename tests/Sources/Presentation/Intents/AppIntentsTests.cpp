// The app's five intents as the system runs them by name, and the shortcuts they are published as.
#include <gtest/gtest.h>

#include "Core/Locator/Locator.hpp"
#include "Presentation/Intents/AppIntents.hpp"
#include "Presentation/Intents/IIntentsService.hpp"
#include "Services/PlayerEntry/PlayerIntent.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova {
namespace {

// Takes the place of the real service behind the intents. Plays and the mood check-in go into one
// list of strings, so a test can compare both kinds of request the same way and also see that
// nothing else was asked for.
struct RecordingIntentsService final : IIntentsService {
    std::vector<std::string> requests;
    void play(SessionDestinationModel::SessionType type) override {
        requests.emplace_back(SessionDestinationModel::rawValue(type));
    }
    void startMoodCheckIn() override { requests.emplace_back("moodCheckIn"); }
};

// One object serves the whole process. The factory below hands out this same pointer, so what an
// intent requests lands in the list the tests read.
std::shared_ptr<RecordingIntentsService> recorder = std::make_shared<RecordingIntentsService>();
const testsupport::ProcessSetUp answers([] {
    Locator::shared().registerShared<IIntentsService>([] { return recorder; });
});

struct AppIntentsTest : ::testing::Test {
    intents::AppIntentCenter& center = intents::AppIntentCenter::shared();
    // The center is shared by the process, so it is emptied before the intents are registered.
    // Otherwise intents or donations left by an earlier test could reach this one.
    void SetUp() override {
        center.reset();
        recorder->requests.clear();
        registerAppIntents(center);
    }
    // Leaves the shared center empty for whatever test runs next.
    void TearDown() override { center.reset(); }
};

TEST_F(AppIntentsTest, EachIntentByNameMakesItsOneRequestAndAnUnknownNameNone) {
    const std::pair<const char*, const char*> cases[] = {
        {"PlayMeditationIntent", "meditation"}, {"PlaySleepStoryIntent", "sleepStory"},
        {"PlaySoundscapeIntent", "soundscape"}, {"PlayWhiteNoiseIntent", "whiteNoise"},
        {"MoodActivityIntent", "moodCheckIn"},
    };
    for (const auto& [name, request] : cases) {
        // Cleared for each case, so the comparison with a one-element list below proves exactly
        // one request, not just that the right one is among them.
        recorder->requests.clear();
        auto intent = center.makeIntent(name);
        ASSERT_TRUE(intent) << name;
        EXPECT_TRUE(intent->openAppWhenRun());
        EXPECT_TRUE(center.perform(name)) << "an intent reports success whatever opens";
        EXPECT_EQ(recorder->requests, (std::vector<std::string>{request})) << name;
    }
    recorder->requests.clear();
    // A name that is not registered has to come back as false and must not reach the service.
    EXPECT_FALSE(center.perform("PlayPodcastIntent"));
    EXPECT_TRUE(recorder->requests.empty());
}

TEST_F(AppIntentsTest, TheShortcutsAreTheFiveInTheirOrderWithPhrasesTitlesAndSymbols) {
    struct Expected {
        const char* intent;
        const char* phrase;
        const char* title;
        const char* symbol;
    };
    const Expected expected[] = {
        {"PlayMeditationIntent", "Start daily practice with Zova", "shortcuts_startDailyPracticeTitle",
         "headphones"},
        {"PlaySleepStoryIntent", "Play bedtime story with Zova", "shortcuts_playBedtimeStoryTitle", "moon"},
        {"PlayWhiteNoiseIntent", "Play white noise with Zova", "shortcuts_playWhiteNoiseTitle", "waveform"},
        {"PlaySoundscapeIntent", "Play a soundscape with Zova", "shortcuts_playSoundscapeTitle",
         "music.note"},
        {"MoodActivityIntent", "Start check-in with Zova", "shortcuts_startCheckInTitle", "face.smiling"},
    };
    const auto shortcuts = center.appShortcuts();
    // Fatal on purpose: the loop below indexes the expected table with the same i.
    ASSERT_EQ(shortcuts.size(), std::size(expected));
    const auto listed = listedIntents();
    for (std::size_t i = 0; i < shortcuts.size(); ++i) {
        EXPECT_EQ(shortcuts[i].intent->persistentIdentifier(), expected[i].intent);
        ASSERT_EQ(shortcuts[i].phrases.size(), 1u);
        // The app name is passed in when the text is asked for, so the expected phrases already
        // contain "Zova".
        EXPECT_EQ(shortcuts[i].phrases[0].text("Zova"), expected[i].phrase);
        EXPECT_EQ(shortcuts[i].shortTitleKey, expected[i].title);
        EXPECT_EQ(shortcuts[i].intent->titleKey(), expected[i].title);
        EXPECT_EQ(shortcuts[i].systemImageName, expected[i].symbol);
        EXPECT_EQ(listed[i]->persistentIdentifier(), expected[i].intent)
            << "the screen lists them in this order";
    }
}

TEST_F(AppIntentsTest, ThePlayersDonationsNameTheAppsOwnIntents) {
    // Ties the player's enum to the registered intents: each identifier string the player would
    // donate has to be accepted by the center.
    for (auto intent : {PlayerIntent::playSleepStory, PlayerIntent::playSoundscape,
                        PlayerIntent::playMeditation, PlayerIntent::playWhiteNoise}) {
        EXPECT_TRUE(center.donate(persistentIdentifier(intent))) << persistentIdentifier(intent);
    }
    // Donations are kept in the order they were made, which is the order of the loop above.
    EXPECT_EQ(center.donations(), (std::vector<std::string>{"PlaySleepStoryIntent", "PlaySoundscapeIntent",
                                                            "PlayMeditationIntent", "PlayWhiteNoiseIntent"}));
}

}  // namespace
}  // namespace zova
