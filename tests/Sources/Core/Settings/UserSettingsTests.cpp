/*
 * Checks the settings store from outside: what readers return for missing, stored, ill-typed and
 * removed values, which suite a write lands in, and how an unreadable file is handled. A table of
 * keys drives one parameterised test, while separate tests cover behaviour that belongs to single
 * methods. The `plist` overloads bring the readers' different return types into one comparable
 * form, so a single comparison serves the whole table. Settings objects work on stores shared by
 * the whole process, so tests that begin by reading or appending need those keys to be unset at
 * the start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Core/Settings/UserSettings.hpp"
#include "FreshSettings.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova {
namespace {

using foundation::Date;
using foundation::PropertyList;
using Suite = UserSettings::Suite;
using Key = UserSettingsKey;

// Readers' results in one comparable form.
std::optional<PropertyList> plist(bool value) { return PropertyList(value); }
// A plain int argument would convert equally well to bool, std::int64_t and double and so be
// ambiguous. That is why the counter defaults in the table are written `std::int64_t{0}`.
std::optional<PropertyList> plist(std::int64_t value) { return PropertyList(value); }
std::optional<PropertyList> plist(double value) { return PropertyList(value); }
// A bare string literal would pick the bool overload, because pointer to bool is a standard
// conversion and building a std::string is a user-defined one. Pass a real std::string, as the
// `debugLogs` row does.
std::optional<PropertyList> plist(const std::string& value) { return PropertyList(value); }
// An empty list becomes an empty array and not nullopt, which is how the list keys are expected to
// read when absent.
std::optional<PropertyList> plist(const std::vector<std::int64_t>& values) {
    return PropertyList(PropertyList::Array(values.begin(), values.end()));
}
std::optional<PropertyList> plist(const std::vector<std::string>& values) {
    return PropertyList(PropertyList::Array(values.begin(), values.end()));
}
// Keeps "no value" apart from a stored zero, false or empty text: an empty optional stays nullopt,
// and anything else is wrapped as it is.
template <class T>
std::optional<PropertyList> plist(const std::optional<T>& value) {
    if (!value) return std::nullopt;
    // A float is widened so that it can be compared with a stored double. This works for 0.25,
    // which both types hold exactly; 0.1 read as a float and widened would not equal the double
    // 0.1.
    if constexpr (std::is_same_v<T, float>)
        return PropertyList(static_cast<double>(*value));
    else
        return PropertyList(*value);
}

// One table row: where a key lives, how it is read and the answers expected. `whenAbsent` is used
// both for a missing key and for a value of the wrong type, so a row can only describe a reader
// that treats the two alike. nullopt there means that the reader itself returns an empty optional.
struct KeyCase {
    std::string key;
    Suite suite;
    // Receives the settings object as an argument, so rows can be built when the tests are
    // registered, before any fixture or settings object exists.
    std::function<std::optional<PropertyList>(const UserSettings&)> read;
    std::optional<PropertyList> whenAbsent;
    // Must differ from `whenAbsent`, or a reader that ignored the store would still pass.
    // `moodTrackerPromoEnabled`, for example, defaults to true and so stores false.
    PropertyList stored;  // a value of the key's type, read back as it is
};

// GoogleTest finds this through argument-dependent lookup when it prints a parameter, so a failing
// row is named by its key and not shown as raw bytes.
void PrintTo(const KeyCase& keyCase, std::ostream* out) { *out << keyCase.key; }

// Makes a captureless lambda that calls the reader and lets its return type choose the `plist`
// overload. Readers that take an argument, such as `manualElapsedInterval`, need a lambda written
// out in their row.
#define READ(member) [](const UserSettings& settings) { return plist(settings.member()); }

const Date someDate{1700000000};
// No row stores a dictionary, so this one value is of the wrong type for every key. A number would
// not do, since numeric readers accept the other numeric kind when nothing is lost.
const PropertyList wrongType = PropertyList::Dictionary{{"unexpected", PropertyList(true)}};

// Keys are spelled out as text instead of being taken from `UserSettingsKey`. A reader that looks
// under a different name then fails at the "stored value" step, because what was written under the
// text does not come back.
std::vector<KeyCase> keyCases() {  // NOLINT(readability-function-size): a table
    // Numbers are given in the reader's own kind, 12 for a count and 300.0 for a duration, because
    // conversion between the kinds has a test of its own.
    return {
        {"moodWalkthroughShown", Suite::standard, READ(moodWalkthroughShown), plist(false), true},
        {"allMeditationRatings", Suite::standard, READ(allMeditationRatings), PropertyList::Array{},
         PropertyList::Array{3, 5}},
        {"breathingWalkthroughShown", Suite::standard, READ(breathingWalkthroughShown), plist(false), true},
        {"melodyVolume", Suite::standard, READ(melodyVolume), std::nullopt, 0.25},
        {"tutorialSleepWasShown", Suite::standard, READ(tutorialSleepWasShown), plist(false), true},
        {"savedMelodyURLPath", Suite::standard, READ(savedMelodyURLPath), std::nullopt, "melodies/rain.mp3"},
        {"localRemindersIsOn", Suite::standard, READ(localRemindersIsOn), plist(false), true},
        {"localRemindersTriggerTime", Suite::standard, READ(localRemindersTriggerTime), std::nullopt,
         someDate},
        {"localRemindersCalendarIsOn", Suite::standard, READ(localRemindersCalendarIsOn), plist(false), true},
        {"affirmationRemindersIsOn", Suite::standard, READ(affirmationRemindersIsOn), plist(false), true},
        {"affirmationRemindersFromTime", Suite::standard, READ(affirmationRemindersFromTime), std::nullopt,
         someDate},
        {"affirmationRemindersToTime", Suite::standard, READ(affirmationRemindersToTime), std::nullopt,
         someDate},
        {"affirmationRemindersPerDay", Suite::standard, READ(affirmationRemindersPerDay), std::nullopt, 3},
        {"recurringReminderCalendarExternalID", Suite::standard, READ(recurringReminderCalendarExternalID),
         std::nullopt, "E-1"},
        {"userNeedsEmailVerification", Suite::standard, READ(userNeedsEmailVerification), plist(false), true},
        {"sessionsCount", Suite::standard, READ(sessionsCount), plist(std::int64_t{0}), 12},
        {"secondsOfListening", Suite::standard, READ(secondsOfListening), plist(std::int64_t{0}), 600},
        {"appSessionsCount", Suite::standard, READ(appSessionsCount), plist(std::int64_t{0}), 2},
        {"temporarySessionsCount", Suite::standard, READ(temporarySessionsCount), plist(std::int64_t{0}), 4},
        {"temporarySecondsOfListening", Suite::standard, READ(temporarySecondsOfListening),
         plist(std::int64_t{0}), 90},
        {"temporaryLastListenedStreak", Suite::standard, READ(temporaryLastListenedStreak),
         plist(std::int64_t{0}), 7},
        {"temporaryLastListenedActivity", Suite::standard, READ(temporaryLastListenedActivity), std::nullopt,
         someDate},
        {"temporarySessionsListened", Suite::standard, READ(temporarySessionsListened), PropertyList::Array{},
         PropertyList::Array{1, 2}},
        {"temporaryListenedSessionsLongIDs", Suite::standard, READ(temporaryListenedSessionsLongIDs),
         PropertyList::Array{}, PropertyList::Array{"a", "b"}},
        {"meditationOfTheDayDay", Suite::standard, READ(meditationOfTheDayDay), std::nullopt, someDate},
        {"moodTrackerPromoEnabled", Suite::standard, READ(moodTrackerPromoEnabled), plist(true), false},
        {"tapToChangeVoiceShown", Suite::standard, READ(tapToChangeVoiceShown), plist(false), true},
        {"tapToChangeBackgroundSoundShown", Suite::standard, READ(tapToChangeBackgroundSoundShown),
         plist(false), true},
        {"shuffleMode", Suite::standard, READ(shuffleMode), std::nullopt, "enabled"},
        {"repeatMode", Suite::standard, READ(repeatMode), std::nullopt, "repeatOne"},
        {"lastOnboardingPage", Suite::standard, READ(lastOnboardingPage), std::nullopt, "goals"},
        {"doneOnboarding", Suite::standard, READ(doneOnboarding), plist(false), true},
        {"userSignedInAtLeastOnce", Suite::standard, READ(userSignedInAtLeastOnce), plist(false), true},
        {"firstOnlineTimestampSinceV1_1_83", Suite::standard, READ(firstOnlineTimestampSinceV1_1_83),
         std::nullopt, 1.7e9},
        {"meditationOverviewAppearanceCount", Suite::standard, READ(meditationOverviewAppearanceCount),
         plist(std::int64_t{0}), 3},
        {"lastRateUsAskingDate", Suite::standard, READ(lastRateUsAskingDate), std::nullopt, someDate},
        {"installed", Suite::standard, READ(installed), plist(false), true},
        {"lastActionDuration", Suite::standard, READ(lastActionDuration), std::nullopt, 300.0},
        {"lastBreathingDuration", Suite::standard, READ(lastBreathingDuration), plist(120.0), 60.0},
        {"sleep_manualElapsedInterval", Suite::standard,
         [](const UserSettings& settings) { return plist(settings.manualElapsedInterval("sleep")); },
         std::nullopt, 42.5},
        {"overallNumberOfUsers", Suite::standard, READ(overallNumberOfUsers), std::nullopt, 1000},
        {"meditateNowNumberOfUsers", Suite::standard, READ(meditateNowNumberOfUsers), std::nullopt, 20},
        {"meditateWithYouNumberOfUsers", Suite::standard, READ(meditateWithYouNumberOfUsers), std::nullopt,
         30},
        {"isHealthKitSyncEnabled", Suite::standard, READ(isHealthKitSyncEnabled), std::nullopt, false},
        {"requestATTShown", Suite::standard, READ(requestATTShown), plist(false), true},
        {"requestATTSelected", Suite::standard, READ(requestATTSelected), plist(false), true},
        {"debugLogs", Suite::standard, READ(debugLogs), plist(std::string()), "<-| hello"},
        {"onboardingSleepissues", Suite::standard,
         [](const UserSettings& settings) { return plist(settings.onboardingAnswer("sleepIssues")); },
         std::nullopt, "often"},
        {"quoteOfTheDayImageURLPath", Suite::shared, READ(quoteOfTheDayImageURLPath), std::nullopt,
         "quotes/1.png"},
        {"quoteOfTheDayImageLastFetchDate", Suite::shared, READ(quoteOfTheDayImageLastFetchDate),
         std::nullopt, someDate},
        {"quoteOfTheDayImageLanguage", Suite::shared, READ(quoteOfTheDayImageLanguage), std::nullopt, "de"},
        {"affirmationFirstUseDate", Suite::shared, READ(affirmationFirstUseDate), std::nullopt, someDate},
        {"affirmationGoal", Suite::shared, READ(affirmationGoal), std::nullopt, "calm"},
    };
}

#undef READ

// GoogleTest builds a new fixture for each row, so the member empties both suites and the cached
// values before the body and again after it. No row can see what an earlier one wrote.
class UserSettingsKeys : public testing::TestWithParam<KeyCase> {
    settingstest::FreshSettings freshSettings;
};

// Takes one key through unset, right type, wrong type and removed, each step replacing the last.
// For `sessionsCount` the readings are 0, 12, 0 and 0; the two final zeros have different causes,
// which is why the raw store is examined as well.
TEST_P(UserSettingsKeys, AbsentGivesTheDefaultStoredReadsBackWrongTypeGivesTheDefaultAndStays) {
    const KeyCase& keyCase = GetParam();
    const UserSettings settings;
    EXPECT_EQ(keyCase.read(settings), keyCase.whenAbsent) << "fresh install";

    settings.set(keyCase.stored, keyCase.key, keyCase.suite);
    EXPECT_EQ(keyCase.read(settings), keyCase.stored) << "stored value";

    // Overwrites the good value, so a reader that held on to its last valid answer would fail
    // here.
    settings.set(wrongType, keyCase.key, keyCase.suite);
    EXPECT_EQ(keyCase.read(settings), keyCase.whenAbsent) << "value of another type";
    // The raw suite is needed because the reader answers the same for an ill-typed value as for a
    // missing one and cannot show which of them is stored.
    const auto store = keyCase.suite == Suite::shared ? settings.sharedDefaults() : settings.defaults();
    EXPECT_EQ(store->object(keyCase.key), wrongType) << "a reader never removes or rewrites";

    settings.set(std::nullopt, keyCase.key, keyCase.suite);
    EXPECT_FALSE(store->object(keyCase.key).has_value()) << "writing nothing removes the key";
    EXPECT_EQ(keyCase.read(settings), keyCase.whenAbsent);
}

// Rows are named by position, so `moodWalkthroughShown` is number 0 and a row inserted in the
// middle renumbers those after it. A failing row does not stop the others.
INSTANTIATE_TEST_SUITE_P(EveryKey, UserSettingsKeys, testing::ValuesIn(keyCases()));

TEST(UserSettings, SuitesAreKeptApartAndWritesReachTheFileAtOnce) {
    const UserSettings settings;
    settings.set(PropertyList("calm"), Key::affirmationGoal, Suite::shared);
    EXPECT_EQ(settings.affirmationGoal(), "calm");
    // The same key is looked up in the other suite, where it would turn up if `set` ignored its
    // suite argument.
    EXPECT_FALSE(settings.defaults()->object(Key::affirmationGoal).has_value());

    // Another process opening the suite file sees the value: `set` synchronises at once.
    const auto reopened = foundation::UserDefaults::makePersistent(settings.sharedDefaults()->filePath());
    EXPECT_EQ(reopened->string(Key::affirmationGoal), "calm");
}

// An integer reader takes a double only when it is whole: 12.0 reads as 12, but 12.5 gives the
// default 0 and is not cut to 12. In the other direction the integer 90 reads as 90.0.
TEST(UserSettings, NumbersOfTheOtherNumericKindReadAsLongAsNothingIsLost) {
    const UserSettings settings;
    settings.set(PropertyList(12.0), Key::sessionsCount);
    EXPECT_EQ(settings.sessionsCount(), 12);
    settings.set(PropertyList(12.5), Key::sessionsCount);
    EXPECT_EQ(settings.sessionsCount(), 0);
    settings.set(PropertyList(90), Key::lastBreathingDuration);
    EXPECT_EQ(settings.lastBreathingDuration(), 90.0);
    // One member of another type makes the whole list read as empty.
    settings.set(PropertyList(PropertyList::Array{1, "two"}), Key::temporarySessionsListened);
    EXPECT_TRUE(settings.temporarySessionsListened().empty());
}

// Both instances exist before the first write, so one that copied the settings when it was
// constructed would return the old value.
TEST(UserSettings, InstancesSeeEachOthersWritesAtOnce) {
    const UserSettings first;
    const UserSettings second;
    first.set(PropertyList(true), Key::doneOnboarding);
    EXPECT_TRUE(second.doneOnboarding());
    // This write goes through a wrapper member instead of `set`. Each instance has its own wrapper
    // object, so the value has to travel through something they share.
    first.personalizationCompleted.setWrappedValue(true);
    EXPECT_TRUE(second.personalizationCompleted.wrappedValue());
}

// Ratings are cut, not rounded, and each is appended two times: 4.0 gives 4, 4 and 2.7 then adds
// 2, 2. Code that averages or counts this list has to expect the pairs.
TEST(UserSettings, RecordRatingAppendsTheWholeNumberTwice) {
    const UserSettings settings;
    settings.recordRating(4.0);
    EXPECT_EQ(settings.allMeditationRatings(), (std::vector<std::int64_t>{4, 4}));
    settings.recordRating(2.7);
    EXPECT_EQ(settings.allMeditationRatings(), (std::vector<std::int64_t>{4, 4, 2, 2}));
    // None of these has a 64-bit integer value, and casting such a double is undefined behaviour
    // in C++, so they must be turned down before the cast. The size staying at 4 shows that no
    // substitute is stored either.
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300})
        settings.recordRating(bad);
    EXPECT_EQ(settings.allMeditationRatings().size(), 4u);
}

// Records the notifications of one name that are posted while a test runs. The observer is
// registered during construction, before the body starts, so the body's first post is already
// caught.
struct ListenedFixture : testing::Test {
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::vector<foundation::Notification> posted;
    // The callback fills `posted` through `this`. Keep this member after `posted`, so the vector
    // exists before registration and outlives the observer object.
    foundation::NotificationObserver observer = foundation::NotificationCenter::defaultCenter()->addObserver(
        UserSettings::meditationMarkedAsListenedNotification,
        [this](const foundation::Notification& note) { posted.push_back(note); });
};

// With 7 as the legacy number, {7, 8, 7} becomes {8}: every occurrence goes, not just the first.
TEST_F(ListenedFixture, NewIdentifierIsAddedAndAnnouncedAndTheLegacyOneRemoved) {
    settings->set(PropertyList(PropertyList::Array{7, 8, 7}), Key::temporarySessionsListened);
    settings->markAsListened("long-1", 7, false);

    EXPECT_EQ(settings->temporaryListenedSessionsLongIDs(), (std::vector<std::string>{"long-1"}));
    EXPECT_EQ(settings->temporarySessionsListened(), (std::vector<std::int64_t>{8}));
    // An assertion that stops the test, since `posted[0]` below would read past the end of an
    // empty vector.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].value<std::string>(UserSettings::meditationIDUserInfoKey), "long-1");
    EXPECT_EQ(posted[0].object.get(), settings.get());
}

// The third argument decides whether the legacy number stays. With true and an identifier that is
// already listed there is nothing to do, so neither list changes.
TEST_F(ListenedFixture, KnownIdentifierWithKeepLegacyChangesNothingAndPostsNothing) {
    settings->set(PropertyList(PropertyList::Array{"long-1"}), Key::temporaryListenedSessionsLongIDs);
    settings->set(PropertyList(PropertyList::Array{7}), Key::temporarySessionsListened);
    settings->markAsListened("long-1", 7, true);

    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(settings->temporaryListenedSessionsLongIDs(), (std::vector<std::string>{"long-1"}));
    EXPECT_EQ(settings->temporarySessionsListened(), (std::vector<std::int64_t>{7}));

    // The lists are handled independently: the identifier is still known, so nothing is announced,
    // yet 7 now leaves the legacy list.
    settings->markAsListened("long-1", 7, false);
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(settings->temporarySessionsListened().empty());
}

// Each temporary key first gets a value other than its default, so one that the reset forgot shows
// up afterwards.
TEST(UserSettings, ResetTemporaryListeningBringsEveryTemporaryKeyBackToItsDefault) {
    const UserSettings settings;
    settings.set(PropertyList(3), Key::temporarySessionsCount);
    settings.set(PropertyList(120), Key::temporarySecondsOfListening);
    settings.set(PropertyList(2), Key::temporaryLastListenedStreak);
    settings.setTemporaryLastListenedActivity(someDate);
    settings.set(PropertyList(PropertyList::Array{1}), Key::temporarySessionsListened);
    settings.set(PropertyList(PropertyList::Array{"x"}), Key::temporaryListenedSessionsLongIDs);
    // Confirms that the date was really stored; otherwise the check for its absence after the
    // reset would prove nothing.
    EXPECT_EQ(settings.temporaryLastListenedActivity(), someDate);

    settings.resetTemporaryListening();
    EXPECT_EQ(settings.temporarySessionsCount(), 0);
    EXPECT_EQ(settings.temporarySecondsOfListening(), 0);
    EXPECT_EQ(settings.temporaryLastListenedStreak(), 0);
    EXPECT_FALSE(settings.temporaryLastListenedActivity().has_value());
    EXPECT_TRUE(settings.temporarySessionsListened().empty());
    EXPECT_TRUE(settings.temporaryListenedSessionsLongIDs().empty());
}

// The general rule is "onboarding" followed by the question with its first letter raised and the
// rest lowered, so smokingHowLong gives onboardingSmokinghowlong. personalGoal is an exception and
// maps to onboardingGoal.
TEST(UserSettings, OnboardingAnswerKeys) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"personalGoal", "onboardingGoal"},
        {"smokingHowLong", "onboardingSmokinghowlong"},
        {"sleepIssues", "onboardingSleepissues"},
        {"language", "onboardingLanguage"},
        {"age", "onboardingAge"},
        {"happinessAreaOfWorries", "onboardingHappinessareaofworries"},
    };
    const UserSettings settings;
    for (const auto& [question, key] : cases) {
        EXPECT_EQ(UserSettings::onboardingAnswerKey(question), key);
        // Written by question but read back by the expected key, so the setter and
        // `onboardingAnswerKey` have to agree.
        settings.setOnboardingAnswer("answer-" + question, question);
        EXPECT_EQ(settings.defaults()->string(key), "answer-" + question);
        EXPECT_EQ(settings.onboardingAnswer(question), "answer-" + question);
    }
    // Uses the exceptional question, so a removal that followed the general rule would leave
    // onboardingGoal behind.
    settings.setOnboardingAnswer(std::nullopt, "personalGoal");
    EXPECT_FALSE(settings.defaults()->object("onboardingGoal").has_value());
}

TEST(UserSettings, NameSpaceNamesTheTypeWithItsModule) {
    EXPECT_EQ(UserSettings::nameSpace(), "Zova.UserSettings.Type");
}

}  // namespace
}  // namespace zova

namespace zova {
namespace {

// Both keys get values that differ from their defaults, 7 against 0 and false against true, so
// reading the defaults later shows that the earlier values are gone.
TEST(UserSettings, CorruptSettingsFileReadsAsDefaultsAndIsKeptAside) {
    const UserSettings settings;
    settings.set(foundation::PropertyList(7), UserSettingsKey::sessionsCount);
    settings.set(foundation::PropertyList(false), UserSettingsKey::moodTrackerPromoEnabled);
    const std::filesystem::path file = settings.defaults()->filePath();
    // Without a path there is no file to damage, so the test stops before writing to an empty
    // name.
    ASSERT_FALSE(file.empty());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file. The broken text is therefore on disk before `synchronize` runs.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "<plist><dict><key>broken";
    settings.defaults()->synchronize();

    EXPECT_EQ(settings.sessionsCount(), 0);
    EXPECT_TRUE(settings.moodTrackerPromoEnabled());
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        // Only the start of the name is compared, because the text after ".corrupt-" is not fixed
        // here. `|=` keeps an earlier match while the loop continues.
        keptAside |= entry.path().filename().string().starts_with(file.filename().string() + ".corrupt-");
    }
    EXPECT_TRUE(keptAside);
    // Writing again works and persists.
    settings.set(foundation::PropertyList(3), UserSettingsKey::sessionsCount);
    // Read through another suite object opened on the same path, so the value must have reached
    // the file.
    EXPECT_EQ(foundation::UserDefaults::makePersistent(file)->integer(UserSettingsKey::sessionsCount), 3);
}

}  // namespace
}  // namespace zova
