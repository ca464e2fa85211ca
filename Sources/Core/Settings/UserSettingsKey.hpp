/*
 * Fixes at compile time the texts under which values are kept in the two user-defaults suites. A
 * constant carries the text alone, not the suite or the value's type, so the caller has to pair
 * each key with the right suite and reader. `UserSettings` uses them for its readers, its writes
 * and its cached wrappers. A C++ name may differ from its text and can be renamed freely, but a
 * changed text would leave values already on a device under the old key, where nothing looks for
 * them.
 */
#pragma once

#include <string_view>

namespace zova {

// Every key of the user-defaults store, so the key space is known in one place. Keys marked
// "group" live in the app-group suite shared with the widget; keys marked "direct" are read and
// written by their owners on the store itself rather than through `UserSettings`. The texts are
// stored formats: never change them.
struct UserSettingsKey {
    // The type is only a scope for constants, so it cannot be created.
    UserSettingsKey() = delete;

    // The app-group suite shared with the widget extension.
    static constexpr std::string_view appGroupSuiteName = "group.app.zovahome.zova.transferred.shared";

    static constexpr std::string_view moodWalkthroughShown = "moodWalkthroughShown";
    // A list of whole numbers holding each recorded rating twice in a row.
    static constexpr std::string_view allMeditationRatings = "allMeditationRatings";
    static constexpr std::string_view breathingWalkthroughShown = "breathingWalkthroughShown";
    // Read as a real and narrowed to float; absent is kept apart from 0.
    static constexpr std::string_view melodyVolume = "melodyVolume";
    static constexpr std::string_view tutorialSleepWasShown = "tutorialSleepWasShown";
    static constexpr std::string_view savedMelodyURLPath = "savedMelodyURLPath";
    static constexpr std::string_view localRemindersIsOn = "localRemindersIsOn";
    static constexpr std::string_view localRemindersTriggerTime = "localRemindersTriggerTime";
    static constexpr std::string_view localRemindersCalendarIsOn = "localRemindersCalendarIsOn";
    static constexpr std::string_view affirmationRemindersIsOn = "affirmationRemindersIsOn";
    static constexpr std::string_view affirmationRemindersFromTime = "affirmationRemindersFromTime";
    static constexpr std::string_view affirmationRemindersToTime = "affirmationRemindersToTime";
    static constexpr std::string_view affirmationRemindersPerDay = "affirmationRemindersPerDay";
    static constexpr std::string_view recurringReminderCalendarExternalID =
        "recurringReminderCalendarExternalID";
    static constexpr std::string_view userNeedsEmailVerification = "userNeedsEmailVerification";
    static constexpr std::string_view sessionsCount = "sessionsCount";
    static constexpr std::string_view secondsOfListening = "secondsOfListening";
    static constexpr std::string_view appSessionsCount = "appSessionsCount";
    // The keys starting with "temporary", from here to the long identifiers, are cleared together
    // by `resetTemporaryListening`. A new key of this group has to be added there too, or its
    // value outlives the reset.
    static constexpr std::string_view temporarySessionsCount = "temporarySessionsCount";
    static constexpr std::string_view temporarySecondsOfListening = "temporarySecondsOfListening";
    static constexpr std::string_view temporaryLastListenedStreak = "temporaryLastListenedStreak";
    // A date, removed on reset, while the counters beside it go to 0 and the lists become empty.
    static constexpr std::string_view temporaryLastListenedActivity = "temporaryLastListenedActivity";
    // Whole numbers: the legacy identifiers. The key below holds the text identifiers, so the two
    // lists are not interchangeable.
    static constexpr std::string_view temporarySessionsListened = "temporarySessionsListened";
    static constexpr std::string_view temporaryListenedSessionsLongIDs = "temporaryListenedSessionsLongIDs";
    static constexpr std::string_view meditationOfTheDayDay = "meditationOfTheDayDay";
    // Reads as true when absent, unlike the other flags read through `UserSettings`.
    static constexpr std::string_view moodTrackerPromoEnabled = "moodTrackerPromoEnabled";
    static constexpr std::string_view tapToChangeVoiceShown = "tapToChangeVoiceShown";
    static constexpr std::string_view tapToChangeBackgroundSoundShown = "tapToChangeBackgroundSoundShown";
    static constexpr std::string_view shuffleMode = "shuffleMode";
    static constexpr std::string_view repeatMode = "repeatMode";
    static constexpr std::string_view lastOnboardingPage = "lastOnboardingPage";
    static constexpr std::string_view doneOnboarding = "doneOnboarding";
    static constexpr std::string_view userSignedInAtLeastOnce = "userSignedInAtLeastOnce";
    // Read as a real, not as a date, though its name speaks of a timestamp.
    static constexpr std::string_view firstOnlineTimestampSinceV1_1_83 = "firstOnlineTimestampSinceV1_1_83";
    static constexpr std::string_view meditationOverviewAppearanceCount = "meditationOverviewAppearanceCount";
    static constexpr std::string_view lastRateUsAskingDate = "lastRateUsAskingDate";
    static constexpr std::string_view installed = "installed";
    static constexpr std::string_view lastActionDuration = "lastActionDuration";
    // Its reader gives 120 when nothing usable is stored, while `lastActionDuration` above gives
    // nothing.
    static constexpr std::string_view lastBreathingDuration = "lastBreathingDuration";
    // Appended to a timer's identifier and "_".
    static constexpr std::string_view manualElapsedIntervalSuffix = "manualElapsedInterval";
    // A plain integer in the store, read by `optionalInteger`. It is a separate entry from
    // `numberOfUsers` below, and a write to one does not change the other.
    static constexpr std::string_view overallNumberOfUsers = "overallNumberOfUsers";
    // Although it stands among the plain keys, this one belongs to a cached wrapper and is stored
    // as JSON data, so `optionalInteger` is not the way to read it.
    static constexpr std::string_view numberOfUsers = "numberOfUsers";
    static constexpr std::string_view meditateNowNumberOfUsers = "meditateNowNumberOfUsers";
    static constexpr std::string_view meditateWithYouNumberOfUsers = "meditateWithYouNumberOfUsers";
    // May be absent, and the reader reports that as its own state beside true and false.
    static constexpr std::string_view isHealthKitSyncEnabled = "isHealthKitSyncEnabled";
    static constexpr std::string_view requestATTShown = "requestATTShown";
    static constexpr std::string_view requestATTSelected = "requestATTSelected";
    static constexpr std::string_view debugLogs = "debugLogs";

    // group
    static constexpr std::string_view quoteOfTheDayImageURLPath = "quoteOfTheDayImageURLPath";
    // A date kept beside the image's path and language as an entry of its own, so the three are
    // written one at a time and can be out of step for a moment.
    static constexpr std::string_view quoteOfTheDayImageLastFetchDate = "quoteOfTheDayImageLastFetchDate";
    static constexpr std::string_view quoteOfTheDayImageLanguage = "quoteOfTheDayImageLanguage";
    static constexpr std::string_view affirmationFirstUseDate = "affirmationFirstUseDate";
    static constexpr std::string_view affirmationGoal = "affirmationGoal";

    // direct, standard suite
    static constexpr std::string_view shouldSyncUserTimestamp = "shouldSyncUserTimestamp";
    // The text starts with a capital, unlike the constant. Keys are matched by case, so use the
    // constant and do not retype the text.
    static constexpr std::string_view customLanguage = "CustomLanguage";
    // The platform's own key for the ordered list of preferred languages, so its name and its
    // format are not the app's to choose.
    static constexpr std::string_view appleLanguages = "AppleLanguages";
    // The text is a dotted name that cannot be guessed from the constant.
    static constexpr std::string_view soundEnabled = "app.zovahome.zova.sound.enabled";
    // direct, group suite
    static constexpr std::string_view sharedLanguage = "SharedLanguage";
    // Written by the widget extension only, in the group suite.
    static constexpr std::string_view affirmationOfTheDay = "affirmationOfTheDay";
    static constexpr std::string_view affirmationOfTheDayLanguage = "affirmationOfTheDayLanguage";
    static constexpr std::string_view affirmationOfTheDayLastFetchDate = "affirmationOfTheDayLastFetchDate";

    // Cached values (stored as JSON data in the standard suite).
    static constexpr std::string_view meditationOfTheDayLongID = "meditationOfTheDayLongID";
    // Separate from `recommendedDocumentIds` below: both hold an optional list of strings, so
    // mixing them up would still compile.
    static constexpr std::string_view recommendedMediaIDs = "recommendedMediaIDs";
    static constexpr std::string_view signedInByCustomTokenRecently = "signedInByCustomTokenRecently";
    static constexpr std::string_view appWasLaunching = "appWasLaunching";
    // A cached whole number that starts at 0 when nothing is stored.
    static constexpr std::string_view referralInvitesSent = "referralInvitesSent";
    static constexpr std::string_view personalizationCompleted = "personalizationCompleted";
    // Maps a document identifier to a boolean. Being seen and being presented are tracked under
    // two keys, so an entry in one says nothing about the other.
    static constexpr std::string_view seenMaterialDocumentIds = "seenMaterialDocumentIds";
    static constexpr std::string_view presentedMaterialDocumentIds = "presentedMaterialDocumentIds";
    static constexpr std::string_view recommendedDocumentIds = "recommendedDocumentIds";
    static constexpr std::string_view reviewUsCompleted = "reviewUsCompleted";
    // The stored text differs from the constant: values sit under "ratedMeditationLongIDs".
    // Bringing the text in line with the name would lose the ratings list already saved.
    static constexpr std::string_view ratedItemLongIds = "ratedMeditationLongIDs";
    static constexpr std::string_view savedMentorSex = "savedMentorSex";
    // Stored under the shorter text "savedLength", which has to be used when looking for the value
    // in the store by hand.
    static constexpr std::string_view savedMeditationAudioLength = "savedLength";
};

}  // namespace zova
