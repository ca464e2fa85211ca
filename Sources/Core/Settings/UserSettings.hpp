#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Core/Settings/Cached.hpp"
#include "Core/Settings/NameSpaceReadable.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "foundation/Date.hpp"
#include "foundation/PropertyList.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova {

// The typed front of the user-defaults store for the whole app: settings, one-time flags,
// counters, small caches and listening not yet merged into the account, over the standard
// suite and the app-group suite shared with the widget.
//
// Holds no state of its own beyond the two suite objects and the cached wrappers, so every
// instance sees every other's writes at once; the locator hands out a fresh one per holder.
// Readers never write: a missing value, or one of another type, reads as the key's default
// (the value is left as it is). Safe from any thread.
class UserSettings : public std::enable_shared_from_this<UserSettings>,
                     public NameSpaceReadable<UserSettings> {
public:
    static constexpr const char* typeName = "UserSettings";

    // Which suite `set` writes.
    enum class Suite { standard, shared };

    // The name posted by `markAsListened`, and its user-info key (the long identifier).
    static constexpr std::string_view meditationMarkedAsListenedNotification =
        "UserSettingsMeditationMarkedAsListened";
    static constexpr std::string_view meditationIDUserInfoKey = "MeditationID";

    // Touches neither suite.
    UserSettings() = default;
    UserSettings(const UserSettings&) = delete;
    UserSettings& operator=(const UserSettings&) = delete;

    // Fetched on first use and kept. The shared suite is null when the platform refuses to open
    // it; reads then give defaults and writes to it are dropped.
    std::shared_ptr<foundation::UserDefaults> defaults() const;
    std::shared_ptr<foundation::UserDefaults> sharedDefaults() const;

    // The one writer: stores `value` under `key` in the chosen suite (absent removes the key)
    // and writes the suite to disk at once.
    void set(std::optional<foundation::PropertyList> value, std::string_view key,
             Suite suite = Suite::standard) const;

    // Cached values (stored as JSON data in the standard suite).
    Cached<std::optional<std::string>> meditationOfTheDayLongID{
        std::string(UserSettingsKey::meditationOfTheDayLongID)};
    Cached<std::optional<std::vector<std::string>>> recommendedMediaIDs{
        std::string(UserSettingsKey::recommendedMediaIDs)};
    Cached<bool> signedInByCustomTokenRecently{false,
                                               std::string(UserSettingsKey::signedInByCustomTokenRecently)};
    Cached<bool> appWasLaunching{false, std::string(UserSettingsKey::appWasLaunching)};
    Cached<std::int64_t> referralInvitesSent{0, std::string(UserSettingsKey::referralInvitesSent)};
    Cached<bool> personalizationCompleted{false, std::string(UserSettingsKey::personalizationCompleted)};
    Cached<std::map<std::string, bool>> seenMaterialDocumentIds{
        {}, std::string(UserSettingsKey::seenMaterialDocumentIds)};
    Cached<std::map<std::string, bool>> presentedMaterialDocumentIds{
        {}, std::string(UserSettingsKey::presentedMaterialDocumentIds)};
    Cached<std::optional<std::vector<std::string>>> recommendedDocumentIds{
        std::string(UserSettingsKey::recommendedDocumentIds)};
    Cached<bool> reviewUsCompleted{false, std::string(UserSettingsKey::reviewUsCompleted)};
    Cached<std::vector<std::string>> ratedItemLongIds{{}, std::string(UserSettingsKey::ratedItemLongIds)};
    // The overall number of users last shown.
    Cached<std::optional<std::int64_t>> numberOfUsers{std::string(UserSettingsKey::numberOfUsers)};
    // The raw value of the narrator gender ("male", "female").
    Cached<std::optional<std::string>> savedMentorSex{std::string(UserSettingsKey::savedMentorSex)};
    Cached<std::optional<std::int64_t>> savedMeditationAudioLength{
        std::string(UserSettingsKey::savedMeditationAudioLength)};

    // Typed readers of the standard suite.
    bool moodWalkthroughShown() const;
    std::vector<std::int64_t> allMeditationRatings() const;
    bool breathingWalkthroughShown() const;
    std::optional<float> melodyVolume() const;
    bool tutorialSleepWasShown() const;
    std::optional<std::string> savedMelodyURLPath() const;
    bool localRemindersIsOn() const;
    std::optional<foundation::Date> localRemindersTriggerTime() const;
    bool localRemindersCalendarIsOn() const;
    bool affirmationRemindersIsOn() const;
    std::optional<foundation::Date> affirmationRemindersFromTime() const;
    std::optional<foundation::Date> affirmationRemindersToTime() const;
    std::optional<std::int64_t> affirmationRemindersPerDay() const;
    std::optional<std::string> recurringReminderCalendarExternalID() const;
    bool userNeedsEmailVerification() const;
    std::int64_t sessionsCount() const;
    std::int64_t secondsOfListening() const;
    std::int64_t appSessionsCount() const;
    std::int64_t temporarySessionsCount() const;
    std::int64_t temporarySecondsOfListening() const;
    std::int64_t temporaryLastListenedStreak() const;
    std::optional<foundation::Date> temporaryLastListenedActivity() const;
    std::vector<std::int64_t> temporarySessionsListened() const;
    std::vector<std::string> temporaryListenedSessionsLongIDs() const;
    std::optional<foundation::Date> meditationOfTheDayDay() const;
    bool moodTrackerPromoEnabled() const;  // true when absent
    bool tapToChangeVoiceShown() const;
    bool tapToChangeBackgroundSoundShown() const;
    // The raw values of the player's modes; absent means the mode is off.
    std::optional<std::string> shuffleMode() const;
    std::optional<std::string> repeatMode() const;
    // The raw value of the onboarding page last shown.
    std::optional<std::string> lastOnboardingPage() const;
    bool doneOnboarding() const;
    bool userSignedInAtLeastOnce() const;
    std::optional<double> firstOnlineTimestampSinceV1_1_83() const;
    std::int64_t meditationOverviewAppearanceCount() const;
    std::optional<foundation::Date> lastRateUsAskingDate() const;
    bool installed() const;
    std::optional<double> lastActionDuration() const;
    double lastBreathingDuration() const;  // 120 seconds when absent
    // Under the timer's identifier, "_" and "manualElapsedInterval".
    std::optional<double> manualElapsedInterval(std::string_view timerIdentifier) const;
    static std::string manualElapsedIntervalKey(std::string_view timerIdentifier);
    std::optional<std::int64_t> overallNumberOfUsers() const;
    std::optional<std::int64_t> meditateNowNumberOfUsers() const;
    std::optional<std::int64_t> meditateWithYouNumberOfUsers() const;
    std::optional<bool> isHealthKitSyncEnabled() const;
    bool requestATTShown() const;
    bool requestATTSelected() const;
    std::string debugLogs() const;  // empty when absent

    // Typed readers of the app-group suite.
    std::optional<std::string> quoteOfTheDayImageURLPath() const;
    std::optional<foundation::Date> quoteOfTheDayImageLastFetchDate() const;
    std::optional<std::string> quoteOfTheDayImageLanguage() const;
    std::optional<foundation::Date> affirmationFirstUseDate() const;
    std::optional<std::string> affirmationGoal() const;

    // Appends the rating, made a whole number, twice to "allMeditationRatings" (the stored
    // format has always had two entries per rating). A rating that is no finite number in the
    // range of whole numbers is not recorded.
    void recordRating(double rating) const;

    // Adds `longID` to the listened long identifiers when it is not there yet and then posts
    // `meditationMarkedAsListenedNotification` on the default centre, on the calling thread;
    // unless `keepLegacy`, removes every `legacyID` from the legacy list.
    void markAsListened(const std::string& longID, std::int64_t legacyID, bool keepLegacy) const;

    // Clears the listening not yet merged into the account: counters to 0, lists emptied, the
    // last listening date removed.
    void resetTemporaryListening() const;
    void setTemporaryLastListenedActivity(foundation::Date date) const;

    // The answer to an onboarding question, under "onboarding" and the question key with its
    // first letter upper-cased and the rest lower-cased ("sleepIssues" → "onboardingSleepissues";
    // "personalGoal" is stored as "onboardingGoal"). No answer removes the key.
    std::optional<std::string> onboardingAnswer(std::string_view questionKey) const;
    void setOnboardingAnswer(std::optional<std::string> answer, std::string_view questionKey) const;
    static std::string onboardingAnswerKey(std::string_view questionKey);

private:
    std::optional<foundation::PropertyList> object(std::string_view key, Suite suite) const;
    bool boolValue(std::string_view key, bool fallback, Suite suite = Suite::standard) const;
    std::optional<bool> optionalBool(std::string_view key, Suite suite = Suite::standard) const;
    std::optional<std::int64_t> optionalInteger(std::string_view key, Suite suite = Suite::standard) const;
    std::optional<double> optionalReal(std::string_view key, Suite suite = Suite::standard) const;
    std::optional<std::string> optionalString(std::string_view key, Suite suite = Suite::standard) const;
    std::optional<foundation::Date> optionalDate(std::string_view key, Suite suite = Suite::standard) const;
    std::vector<std::int64_t> integerList(std::string_view key) const;
    std::vector<std::string> stringList(std::string_view key) const;

    mutable std::once_flag defaultsOnce_;
    mutable std::shared_ptr<foundation::UserDefaults> defaults_;
    mutable std::once_flag sharedDefaultsOnce_;
    mutable std::shared_ptr<foundation::UserDefaults> sharedDefaults_;
};

template <>
struct LocatorEntry<UserSettings> {
    static constexpr std::string_view name = "UserSettings";
};

}  // namespace zova
