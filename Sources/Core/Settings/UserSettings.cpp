/*
 * Reads and writes typed values in two user-defaults suites, turning loosely typed property lists
 * into definite C++ types. A public reader passes its key to the private reader for its type,
 * which fetches the raw value through `object` and converts it; a suite that did not open, a
 * missing key and a value of another type all come back as nothing, which the public reader
 * returns as it is or replaces with a default. The methods here write through `set`, which also
 * brings the suite to disk. Changes to a stored list read the list, alter the copy and write it
 * back whole.
 */
#include "Core/Settings/UserSettings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "foundation/NotificationCenter.hpp"

namespace zova {
namespace {

using foundation::PropertyList;
using Key = UserSettingsKey;

// Whole numbers, and reals that hold a whole number exactly (as numbers read back from the
// platform's store behave).
std::optional<std::int64_t> integerFrom(const PropertyList& value) {
    // Tried first so a stored integer keeps all its digits; a trip through a double could round it
    // above 2^53.
    if (const auto integer = value.asInteger()) return integer;
    if (const auto real = value.asReal()) {
        // The range test comes before the cast because casting a real outside the 64-bit range is
        // undefined. The lower bound is included since -2^63 fits, the upper is excluded since
        // 2^63 does not. So 3.0 gives 3, while 3.5, NaN and infinity give nothing.
        if (std::isfinite(*real) && std::trunc(*real) == *real && *real >= -9.2233720368547758e18 &&
            *real < 9.2233720368547758e18) {
            return static_cast<std::int64_t>(*real);
        }
    }
    return std::nullopt;
}

std::optional<double> realFrom(const PropertyList& value) {
    if (const auto real = value.asReal()) return real;
    // A stored whole number is also a valid real: 120 reads as 120.0. Beyond 2^53 the result is
    // the nearest double.
    if (const auto integer = value.asInteger()) return static_cast<double>(*integer);
    return std::nullopt;
}

// The array's range constructor turns each number into a property-list element in the same order,
// which is the form `integerList` reads back.
PropertyList integerListValue(const std::vector<std::int64_t>& values) {
    PropertyList::Array array(values.begin(), values.end());
    return array;
}

// Counterpart of `stringList`: one string element per entry, order and duplicates kept.
PropertyList stringListValue(const std::vector<std::string>& values) {
    PropertyList::Array array(values.begin(), values.end());
    return array;
}

}  // namespace

// The once-flag makes concurrent first callers wait until the pointer is set, so later calls can
// read it without a lock. The members are mutable because this runs from const readers.
std::shared_ptr<foundation::UserDefaults> UserSettings::defaults() const {
    std::call_once(defaultsOnce_, [this] { defaults_ = foundation::UserDefaults::standard(); });
    return defaults_;
}

// A null result is kept as well: once the call has returned, this instance does not try to open
// the suite again. Callers must therefore check the pointer, as `set` and `object` do.
std::shared_ptr<foundation::UserDefaults> UserSettings::sharedDefaults() const {
    std::call_once(sharedDefaultsOnce_, [this] {
        sharedDefaults_ = foundation::UserDefaults::suite(std::string(Key::appGroupSuiteName));
    });
    return sharedDefaults_;
}

// `value` is taken by value so that it can be moved into the store. An absent value means removal,
// which is different from storing 0, false or an empty list.
void UserSettings::set(std::optional<PropertyList> value, std::string_view key, Suite suite) const {
    const auto store = suite == Suite::shared ? sharedDefaults() : defaults();
    // Only the shared suite is documented as possibly null; the write is then dropped without any
    // sign to the caller.
    if (!store) return;
    if (value)
        store->set(key, std::move(*value));
    else
        store->removeObject(key);
    // Runs after both branches, so a removal reaches the disk as promptly as a stored value. A
    // method that calls `set` several times pays for this on each call.
    store->synchronize();
}

// The single point through which the typed readers fetch raw values. A suite that did not open
// looks the same to them as a key that is not there.
std::optional<PropertyList> UserSettings::object(std::string_view key, Suite suite) const {
    const auto store = suite == Suite::shared ? sharedDefaults() : defaults();
    if (!store) return std::nullopt;
    return store->object(key);
}

// The fallback covers three cases at once: no suite, no value, and a value that is not a boolean.
// A stored false is a real value and is returned, whatever the fallback.
bool UserSettings::boolValue(std::string_view key, bool fallback, Suite suite) const {
    return optionalBool(key, suite).value_or(fallback);
}

// Keeps "never set" apart from a stored false, which `boolValue` cannot do.
std::optional<bool> UserSettings::optionalBool(std::string_view key, Suite suite) const {
    const auto value = object(key, suite);
    return value ? value->asBool() : std::nullopt;
}

// Goes through `integerFrom`, so a stored 5.0 reads as 5, but 5.5 reads as nothing rather than
// being rounded.
std::optional<std::int64_t> UserSettings::optionalInteger(std::string_view key, Suite suite) const {
    const auto value = object(key, suite);
    return value ? integerFrom(*value) : std::nullopt;
}

// Goes through `realFrom`, so a value stored as an integer still reads as a real.
std::optional<double> UserSettings::optionalReal(std::string_view key, Suite suite) const {
    const auto value = object(key, suite);
    return value ? realFrom(*value) : std::nullopt;
}

std::optional<std::string> UserSettings::optionalString(std::string_view key, Suite suite) const {
    const auto value = object(key, suite);
    return value ? value->asString() : std::nullopt;
}

std::optional<foundation::Date> UserSettings::optionalDate(std::string_view key, Suite suite) const {
    const auto value = object(key, suite);
    return value ? value->asDate() : std::nullopt;
}

// A list with one member of another type reads as empty, as a whole.
std::vector<std::int64_t> UserSettings::integerList(std::string_view key) const {
    const auto value = object(key, Suite::standard);
    // `array` points into `value`, so `value` has to stay alive until the loop below is done.
    const auto* array = value ? value->arrayIf() : nullptr;
    if (array == nullptr) return {};
    std::vector<std::int64_t> result;
    result.reserve(array->size());
    for (const auto& element : *array) {
        const auto integer = integerFrom(element);
        // Returns a new empty list and drops the elements gathered so far: a stored [1, 2.0, "x"]
        // gives [], whereas [1, 2.0] gives [1, 2].
        if (!integer) return {};
        result.push_back(*integer);
    }
    return result;
}

std::vector<std::string> UserSettings::stringList(std::string_view key) const {
    const auto value = object(key, Suite::standard);
    const auto* array = value ? value->arrayIf() : nullptr;
    if (array == nullptr) return {};
    std::vector<std::string> result;
    result.reserve(array->size());
    for (const auto& element : *array) {
        const auto* text = element.stringIf();
        // Numbers are not turned into text; one non-string element empties the whole result, as in
        // `integerList`.
        if (text == nullptr) return {};
        result.push_back(*text);
    }
    return result;
}

bool UserSettings::moodWalkthroughShown() const { return boolValue(Key::moodWalkthroughShown, false); }
std::vector<std::int64_t> UserSettings::allMeditationRatings() const {
    return integerList(Key::allMeditationRatings);
}
bool UserSettings::breathingWalkthroughShown() const {
    return boolValue(Key::breathingWalkthroughShown, false);
}
// Stored as a real and narrowed to float here, so the result can differ from the stored number in
// its last digits. Absent stays absent, which lets a caller tell it from a volume of 0.
std::optional<float> UserSettings::melodyVolume() const {
    const auto volume = optionalReal(Key::melodyVolume);
    if (!volume) return std::nullopt;
    return static_cast<float>(*volume);
}
bool UserSettings::tutorialSleepWasShown() const { return boolValue(Key::tutorialSleepWasShown, false); }
std::optional<std::string> UserSettings::savedMelodyURLPath() const {
    return optionalString(Key::savedMelodyURLPath);
}
bool UserSettings::localRemindersIsOn() const { return boolValue(Key::localRemindersIsOn, false); }
std::optional<foundation::Date> UserSettings::localRemindersTriggerTime() const {
    return optionalDate(Key::localRemindersTriggerTime);
}
bool UserSettings::localRemindersCalendarIsOn() const {
    return boolValue(Key::localRemindersCalendarIsOn, false);
}
bool UserSettings::affirmationRemindersIsOn() const {
    return boolValue(Key::affirmationRemindersIsOn, false);
}
std::optional<foundation::Date> UserSettings::affirmationRemindersFromTime() const {
    return optionalDate(Key::affirmationRemindersFromTime);
}
std::optional<foundation::Date> UserSettings::affirmationRemindersToTime() const {
    return optionalDate(Key::affirmationRemindersToTime);
}
std::optional<std::int64_t> UserSettings::affirmationRemindersPerDay() const {
    return optionalInteger(Key::affirmationRemindersPerDay);
}
std::optional<std::string> UserSettings::recurringReminderCalendarExternalID() const {
    return optionalString(Key::recurringReminderCalendarExternalID);
}
bool UserSettings::userNeedsEmailVerification() const {
    return boolValue(Key::userNeedsEmailVerification, false);
}
// The counters read 0 when the key is missing and also when the stored value is not a whole
// number, so a caller cannot tell these from a real 0.
std::int64_t UserSettings::sessionsCount() const { return optionalInteger(Key::sessionsCount).value_or(0); }
std::int64_t UserSettings::secondsOfListening() const {
    return optionalInteger(Key::secondsOfListening).value_or(0);
}
std::int64_t UserSettings::appSessionsCount() const {
    return optionalInteger(Key::appSessionsCount).value_or(0);
}
std::int64_t UserSettings::temporarySessionsCount() const {
    return optionalInteger(Key::temporarySessionsCount).value_or(0);
}
std::int64_t UserSettings::temporarySecondsOfListening() const {
    return optionalInteger(Key::temporarySecondsOfListening).value_or(0);
}
std::int64_t UserSettings::temporaryLastListenedStreak() const {
    return optionalInteger(Key::temporaryLastListenedStreak).value_or(0);
}
std::optional<foundation::Date> UserSettings::temporaryLastListenedActivity() const {
    return optionalDate(Key::temporaryLastListenedActivity);
}
// The older list, of numeric identifiers. `markAsListened` only ever takes entries out of it.
std::vector<std::int64_t> UserSettings::temporarySessionsListened() const {
    return integerList(Key::temporarySessionsListened);
}
// The newer list, of text identifiers. `markAsListened` adds to it and keeps it from gaining
// duplicates.
std::vector<std::string> UserSettings::temporaryListenedSessionsLongIDs() const {
    return stringList(Key::temporaryListenedSessionsLongIDs);
}
std::optional<foundation::Date> UserSettings::meditationOfTheDayDay() const {
    return optionalDate(Key::meditationOfTheDayDay);
}
// The one flag here whose fallback is true: only a stored false turns it off.
bool UserSettings::moodTrackerPromoEnabled() const { return boolValue(Key::moodTrackerPromoEnabled, true); }
bool UserSettings::tapToChangeVoiceShown() const { return boolValue(Key::tapToChangeVoiceShown, false); }
bool UserSettings::tapToChangeBackgroundSoundShown() const {
    return boolValue(Key::tapToChangeBackgroundSoundShown, false);
}
// The text is returned as stored, with no check that it names a known mode.
std::optional<std::string> UserSettings::shuffleMode() const { return optionalString(Key::shuffleMode); }
std::optional<std::string> UserSettings::repeatMode() const { return optionalString(Key::repeatMode); }
std::optional<std::string> UserSettings::lastOnboardingPage() const {
    return optionalString(Key::lastOnboardingPage);
}
bool UserSettings::doneOnboarding() const { return boolValue(Key::doneOnboarding, false); }
bool UserSettings::userSignedInAtLeastOnce() const { return boolValue(Key::userSignedInAtLeastOnce, false); }
std::optional<double> UserSettings::firstOnlineTimestampSinceV1_1_83() const {
    return optionalReal(Key::firstOnlineTimestampSinceV1_1_83);
}
std::int64_t UserSettings::meditationOverviewAppearanceCount() const {
    return optionalInteger(Key::meditationOverviewAppearanceCount).value_or(0);
}
std::optional<foundation::Date> UserSettings::lastRateUsAskingDate() const {
    return optionalDate(Key::lastRateUsAskingDate);
}
bool UserSettings::installed() const { return boolValue(Key::installed, false); }
std::optional<double> UserSettings::lastActionDuration() const {
    return optionalReal(Key::lastActionDuration);
}
double UserSettings::lastBreathingDuration() const {
    return optionalReal(Key::lastBreathingDuration).value_or(120);
}
// Shared by the reader and by code that writes the value, so both agree on the key: "sleep" gives
// "sleep_manualElapsedInterval". Each timer identifier thus has its own entry.
std::string UserSettings::manualElapsedIntervalKey(std::string_view timerIdentifier) {
    return std::string(timerIdentifier) + "_" + std::string(Key::manualElapsedIntervalSuffix);
}
std::optional<double> UserSettings::manualElapsedInterval(std::string_view timerIdentifier) const {
    return optionalReal(manualElapsedIntervalKey(timerIdentifier));
}
std::optional<std::int64_t> UserSettings::overallNumberOfUsers() const {
    return optionalInteger(Key::overallNumberOfUsers);
}
std::optional<std::int64_t> UserSettings::meditateNowNumberOfUsers() const {
    return optionalInteger(Key::meditateNowNumberOfUsers);
}
std::optional<std::int64_t> UserSettings::meditateWithYouNumberOfUsers() const {
    return optionalInteger(Key::meditateWithYouNumberOfUsers);
}
// Three states: absent means nothing has been stored, which is not the same as a stored false.
std::optional<bool> UserSettings::isHealthKitSyncEnabled() const {
    return optionalBool(Key::isHealthKitSyncEnabled);
}
bool UserSettings::requestATTShown() const { return boolValue(Key::requestATTShown, false); }
bool UserSettings::requestATTSelected() const { return boolValue(Key::requestATTSelected, false); }
std::string UserSettings::debugLogs() const { return optionalString(Key::debugLogs).value_or(std::string()); }

// The readers from here to `affirmationGoal` must name the shared suite, because the default
// argument would look in the standard one.
std::optional<std::string> UserSettings::quoteOfTheDayImageURLPath() const {
    return optionalString(Key::quoteOfTheDayImageURLPath, Suite::shared);
}
std::optional<foundation::Date> UserSettings::quoteOfTheDayImageLastFetchDate() const {
    return optionalDate(Key::quoteOfTheDayImageLastFetchDate, Suite::shared);
}
std::optional<std::string> UserSettings::quoteOfTheDayImageLanguage() const {
    return optionalString(Key::quoteOfTheDayImageLanguage, Suite::shared);
}
std::optional<foundation::Date> UserSettings::affirmationFirstUseDate() const {
    return optionalDate(Key::affirmationFirstUseDate, Suite::shared);
}
std::optional<std::string> UserSettings::affirmationGoal() const {
    return optionalString(Key::affirmationGoal, Suite::shared);
}

void UserSettings::recordRating(double rating) const {
    // Converting a non-finite or out-of-range real to a whole number has no meaning.
    if (!std::isfinite(rating) || rating <= -9.2233720368547758e18 || rating >= 9.2233720368547758e18) return;
    // The cast cuts toward zero and does not round: 4.7 becomes 4 and -0.5 becomes 0.
    const auto whole = static_cast<std::int64_t>(rating);
    auto ratings = allMeditationRatings();
    // Pushed twice on purpose, to keep the two-entries-per-rating format: [3, 3] with a rating of
    // 4.7 becomes [3, 3, 4, 4]. Code that counts ratings has to allow for this.
    ratings.push_back(whole);
    ratings.push_back(whole);
    set(integerListValue(ratings), Key::allMeditationRatings);
}

void UserSettings::markAsListened(const std::string& longID, std::int64_t legacyID, bool keepLegacy) const {
    auto longIDs = temporaryListenedSessionsLongIDs();
    // An identifier already in the list causes neither a write nor a notification, so marking the
    // same session again is silent.
    if (std::find(longIDs.begin(), longIDs.end(), longID) == longIDs.end()) {
        longIDs.push_back(longID);
        set(stringListValue(longIDs), Key::temporaryListenedSessionsLongIDs);
        // Posted after the write, so an observer that reads the list already finds the new
        // identifier. The sender comes from `weak_from_this`, so it is null when no shared pointer
        // owns this instance; the const cast is needed because the method is const.
        foundation::NotificationCenter::defaultCenter()->post(
            meditationMarkedAsListenedNotification,
            std::const_pointer_cast<UserSettings>(weak_from_this().lock()),
            foundation::Notification::UserInfo{{std::string(meditationIDUserInfoKey), longID}});
    }
    // The legacy step does not depend on the check above: it also runs when the long identifier
    // was already listed.
    if (keepLegacy) return;
    auto legacyIDs = temporarySessionsListened();
    // Removes every match, so [7, 9, 7] without 7 becomes [9]. The list is written back even when
    // nothing matched.
    std::erase(legacyIDs, legacyID);
    set(integerListValue(legacyIDs), Key::temporarySessionsListened);
}

// Six separate writes, not one transaction: a reader on another thread can see some values cleared
// and others not yet. The date is removed rather than zeroed because its reader treats absence as
// "no activity".
void UserSettings::resetTemporaryListening() const {
    set(PropertyList(0), Key::temporarySessionsCount);
    set(PropertyList(0), Key::temporarySecondsOfListening);
    set(PropertyList(0), Key::temporaryLastListenedStreak);
    set(std::nullopt, Key::temporaryLastListenedActivity);
    set(PropertyList(PropertyList::Array{}), Key::temporarySessionsListened);
    set(PropertyList(PropertyList::Array{}), Key::temporaryListenedSessionsLongIDs);
}

// Sets the date alone; the counters and the streak are left as they are.
void UserSettings::setTemporaryLastListenedActivity(foundation::Date date) const {
    set(PropertyList(date), Key::temporaryLastListenedActivity);
}

// Only the first letter keeps a capital, so question keys that differ just in case share one
// entry. An empty question key gives plain "onboarding".
std::string UserSettings::onboardingAnswerKey(std::string_view questionKey) {
    // Only this exact spelling is mapped: "personalGoal" becomes "goal" and then "onboardingGoal",
    // where the loop alone would give "onboardingPersonalgoal".
    const std::string_view stored = questionKey == "personalGoal" ? std::string_view("goal") : questionKey;
    std::string key = "onboarding";
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // `toupper` and `tolower` are undefined for negative values, which a plain char can hold
        // for non-ASCII bytes; hence the cast.
        const auto character = static_cast<unsigned char>(stored[i]);
        key += static_cast<char>(i == 0 ? std::toupper(character) : std::tolower(character));
    }
    return key;
}

// Builds the key with the same function as the setter, so the two cannot drift apart.
std::optional<std::string> UserSettings::onboardingAnswer(std::string_view questionKey) const {
    return optionalString(onboardingAnswerKey(questionKey));
}

void UserSettings::setOnboardingAnswer(std::optional<std::string> answer,
                                       std::string_view questionKey) const {
    // Only an absent answer removes the key; an answer with empty text is stored and reads back as
    // present.
    if (answer)
        set(PropertyList(std::move(*answer)), onboardingAnswerKey(questionKey));
    else
        set(std::nullopt, onboardingAnswerKey(questionKey));
}

}  // namespace zova
