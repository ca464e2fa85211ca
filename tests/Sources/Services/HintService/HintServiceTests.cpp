// The player's one-time hints.
#include <gtest/gtest.h>

#include "Core/Settings/UserSettings.hpp"
#include "Services/HintService/HintService.hpp"

namespace zova {
namespace {

// Both kinds of hint go into one list, so a test can check their order against each other. `done`
// runs before the method returns, so whatever the service does afterwards has happened by the time
// the call is back.
struct Screen final : IHintServiceDelegate {
    std::vector<std::string> shown;
    void showVoiceHint(const std::string& text, std::function<void()> done) override {
        shown.push_back(text);
        done();
    }
    void showBackgroundSoundHint(const std::string& text, std::function<void()> done) override {
        shown.push_back(text);
        done();
    }
};

TEST(HintService, EachHintOnceTheVoiceHintOnlyForSeveralVoices) {
    std::vector<std::string> events;
    // The text lookup returns its key, so `shown` holds keys and the expectations don't depend on
    // any translation.
    HintService service({std::make_shared<UserSettings>(),
                         [](std::string_view key) { return std::string(key); },
                         [&](std::string_view event, std::string_view type) {
                             // Event and type are joined by a space, so one string comparison
                             // covers both arguments.
                             events.push_back(std::string(event) + " " + std::string(type));
                         }});
    auto screen = std::make_shared<Screen>();
    service.delegate = screen;
    service.showPlayerHintsIfNeeded(0, MeditationKind::regular());
    EXPECT_TRUE(screen->shown.empty()) << "no voices: nothing to change";
    // One voice brings the background sound hint, the first call with two voices the voice hint,
    // and the repeated call nothing: three calls, two entries.
    service.showPlayerHintsIfNeeded(1, MeditationKind::regular());
    service.showPlayerHintsIfNeeded(2, MeditationKind::regular());
    service.showPlayerHintsIfNeeded(2, MeditationKind::regular());
    EXPECT_EQ(screen->shown, (std::vector<std::string>{"alerts_hints_tapToChangeBackgroundSound",
                                                       "alerts_hints_tapToChangeVoice"}));
    EXPECT_EQ(events, (std::vector<std::string>{"hint_shown tapToChangeBackgroundSound",
                                                "hint_shown tapToChangeVoice"}));

    // Without a screen the hint is still marked shown: it is not offered again.
    auto settings = std::make_shared<UserSettings>();
    // The flag is set to no value first, so the true read below can only come from the call in
    // between.
    settings->set(std::nullopt, UserSettingsKey::tapToChangeBackgroundSoundShown);
    HintService fresh({settings, {}, {}});
    fresh.showPlayerHintsIfNeeded(0, MeditationKind::timed(300));
    EXPECT_TRUE(settings->tapToChangeBackgroundSoundShown()) << "a timed item without recordings gets it";
}

TEST(HintService, RawValues) {
    EXPECT_EQ(hintTypeFromRawValue("tapToChangeVoice"), HintType::tapToChangeVoice);
    EXPECT_EQ(hintTypeFromRawValue(rawValue(HintType::tapToChangeBackgroundSound)),
              HintType::tapToChangeBackgroundSound);
    // Raw values are compared with their case: a capital T gives no hint type.
    EXPECT_FALSE(hintTypeFromRawValue("TapToChangeVoice"));
}

}  // namespace
}  // namespace zova
