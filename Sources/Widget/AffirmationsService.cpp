/*
 * Draws one affirmation per local day and keeps it in the shared suite. affirmationOfTheDay()
 * reuses the stored text while shouldRefreshAffirmationOfTheDay() accepts it; otherwise it samples
 * the pool built by affirmations(), draws one text and writes it back with its language and
 * moment. Texts come through the configuration, stored values through a lazily made UserSettings.
 * The engine is seeded once per instance, so later shuffles and draws continue one random
 * sequence.
 */
#include "Widget/AffirmationsService.hpp"

#include <algorithm>

#include "Widget/SharedSuiteKey.hpp"
#include "foundation/Calendar.hpp"

namespace zova::widget {
namespace {

using Key = SharedSuiteKey;

// A number counted from 1 is appended to each prefix, giving keys such as
// reminders_affirmations_message1.
constexpr std::string_view kGeneralPrefix = "reminders_affirmations_message";
constexpr std::string_view kAlcoholPrefix = "reminders_affirmations_alcohol_message";
constexpr std::string_view kSmokingPrefix = "reminders_affirmations_smoking_message";
// A text that still holds this is a key without a translation.
constexpr std::string_view kUntranslatedMarker = "reminders_";
// Ten more general texts join the pool for every day since the first use.
constexpr std::int64_t kGeneralTextsPerDay = 10;

}  // namespace

std::shared_ptr<AffirmationsService> AffirmationsService::make(Dependencies dependencies) {
    return std::make_shared<AffirmationsService>(std::move(dependencies));
}

// dependencies_ is declared before engine_, so random is already in place when it seeds the
// engine; swapping the two members would call it too early.
AffirmationsService::AffirmationsService(Dependencies dependencies)
    : dependencies_(std::move(dependencies)), engine_(dependencies_.random()) {}

UserSettings& AffirmationsService::userSettings() {
    if (!userSettings_) userSettings_ = dependencies_.makeUserSettings();
    return *userSettings_;
}

std::vector<std::string> AffirmationsService::localizedList(std::string_view prefix, int count) const {
    // One lookup serves the whole list, so the language is resolved once instead of per key and
    // the texts can't mix languages.
    const auto strings = dependencies_.configuration->strings();
    std::vector<std::string> texts;
    for (int number = 1; number <= count; ++number) {
        auto text = strings(std::string(prefix) + std::to_string(number));
        // An untranslated number is skipped rather than ending the list, so gaps are allowed and
        // the result can be shorter than count.
        if (text.find(kUntranslatedMarker) != std::string::npos) continue;
        texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<std::string> AffirmationsService::generalAffirmations() const {
    return localizedList(kGeneralPrefix, generalAffirmationsCount);
}
std::vector<std::string> AffirmationsService::alcoholAffirmations() const {
    return localizedList(kAlcoholPrefix, specialAffirmationsCount);
}
std::vector<std::string> AffirmationsService::smokingAffirmations() const {
    return localizedList(kSmokingPrefix, specialAffirmationsCount);
}

std::optional<std::string> AffirmationsService::storedAffirmationOfTheDay() {
    return userSettings().sharedDefaults()->string(Key::affirmationOfTheDay);
}
std::optional<std::string> AffirmationsService::storedAffirmationLanguage() {
    return userSettings().sharedDefaults()->string(Key::affirmationOfTheDayLanguage);
}
std::optional<foundation::Date> AffirmationsService::lastFetchDate() {
    return userSettings().sharedDefaults()->date(Key::affirmationOfTheDayLastFetchDate);
}
std::optional<foundation::Date> AffirmationsService::storedFirstUseDate() {
    return userSettings().sharedDefaults()->date(Key::affirmationFirstUseDate);
}
std::optional<std::string> AffirmationsService::affirmationGoal() {
    return userSettings().sharedDefaults()->string(Key::affirmationGoal);
}

// Reading has a side effect: the first call fixes the date from which the general list's growth is
// counted.
foundation::Date AffirmationsService::firstUseDate() {
    if (auto stored = storedFirstUseDate()) return *stored;
    const auto now = foundation::Date::now();
    userSettings().set(foundation::PropertyList(now), Key::affirmationFirstUseDate,
                       UserSettings::Store::shared);
    return now;
}

// Cutting both ends to the start of their day counts calendar days, not spans of 24 hours: 23:50
// yesterday to 00:10 today is 1. A date in the future gives a negative count, which affirmations()
// raises to 0.
std::int64_t AffirmationsService::daysSinceFirstUse(foundation::Date date) {
    const auto calendar = foundation::Calendar::current();
    return calendar
        .dateComponents(foundation::CalendarComponent::day, calendar.startOfDay(date),
                        calendar.startOfDay(foundation::Date::now()))
        .day.value_or(0);
}

std::vector<std::string> AffirmationsService::habitList() {
    // An absent goal compares unequal to both names and so gives the empty list, as any other goal
    // does.
    const auto goal = affirmationGoal();
    if (goal == "alcohol") return alcoholAffirmations();
    if (goal == "smoking") return smokingAffirmations();
    return {};
}

std::vector<std::string> AffirmationsService::affirmations(std::int64_t limit, Stop stop) {
    // A limit below 1 would take nothing in each round, and the loop below would never end.
    if (limit < 1) return {};
    std::int64_t day = std::max<std::int64_t>(0, daysSinceFirstUse(firstUseDate()));
    const auto habit = habitList();
    const auto general = generalAffirmations();
    const auto total = std::ssize(habit) + std::ssize(general);
    std::vector<std::string> result;
    if (total == 0) return result;
    while (std::ssize(result) < total) {
        auto shuffled = general;
        std::shuffle(shuffled.begin(), shuffled.end(), engine_);
        auto candidates = habit;
        // With 222 general texts, day 3 opens 30 of them and day 23 opens all 222, since 230 is
        // capped. Because the general list was shuffled first, the opened share is a random one,
        // not the lowest numbers.
        const auto opened = std::min<std::int64_t>(std::ssize(general), kGeneralTextsPerDay * day);
        candidates.insert(candidates.end(), shuffled.begin(), shuffled.begin() + opened);
        std::shuffle(candidates.begin(), candidates.end(), engine_);
        const auto taken = std::min<std::int64_t>(std::ssize(candidates), limit);
        result.insert(result.end(), candidates.begin(), candidates.begin() + taken);
        if (stop == Stop::atFirstNonEmpty && !result.empty()) return result;
        // On day 0 without a goal list there are no candidates; moving on a day opens ten general
        // texts, so even the first use finds something. When gathering everything, each round
        // samples anew and may repeat earlier texts.
        ++day;
    }
    return result;
}

bool AffirmationsService::shouldRefreshAffirmationOfTheDay() {
    if (!storedAffirmationOfTheDay()) return true;
    // A missing language or a missing date doesn't by itself force a new choice; only a known
    // mismatch does.
    const auto language = storedAffirmationLanguage();
    if (language && *language != rawValue(dependencies_.configuration->currentLanguage())) return true;
    const auto fetched = lastFetchDate();
    if (!fetched) return false;
    return !foundation::Calendar::current().isDateInToday(*fetched);
}

std::optional<std::string> AffirmationsService::affirmationOfTheDay() {
    if (!shouldRefreshAffirmationOfTheDay()) {
        if (auto stored = storedAffirmationOfTheDay()) return stored;
    }
    const auto sample = affirmations(affirmationOfTheDaySampleSize, Stop::atFirstNonEmpty);
    // Nothing is stored here, so the next call tries again. The check must also precede the draw,
    // whose upper bound is inclusive: size() - 1 would wrap around for an empty sample.
    if (sample.empty()) return std::nullopt;
    std::uniform_int_distribution<std::size_t> index(0, sample.size() - 1);
    auto text = sample[index(engine_)];
    auto& settings = userSettings();
    settings.set(foundation::PropertyList(text), Key::affirmationOfTheDay, UserSettings::Store::shared);
    settings.set(
        foundation::PropertyList(std::string(rawValue(dependencies_.configuration->currentLanguage()))),
        Key::affirmationOfTheDayLanguage, UserSettings::Store::shared);
    // The date goes last: after a change of day, a run cut short before this write leaves the old
    // date, which still calls for a refresh.
    settings.set(foundation::PropertyList(foundation::Date::now()), Key::affirmationOfTheDayLastFetchDate,
                 UserSettings::Store::shared);
    return text;
}

}  // namespace zova::widget
