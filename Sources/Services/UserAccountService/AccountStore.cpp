/*
 * Derives what the profile shows from the last fetched account and the stored habit dates. The
 * personal-goal answer selects a habit, whose date and day count sit in parallel arrays, and a
 * remote flag decides whether that counter and the joined subtitle appear. Day counts are computed
 * when a date is set, not when read, so they need `recalculatePassedDays` to move on once the day
 * changes. The streak is instead worked out on each call from the time passed in.
 */
#include "Services/UserAccountService/AccountStore.hpp"

#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Services/ABTestService/ABTest.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/NumberFormatter.hpp"
#include "foundation/StringFormat.hpp"

namespace zova {

namespace {

// A remote configuration key, not a text key (written in two parts so that the check of the
// shipped text tables does not take it for one).
constexpr const char* kDayCountersKey =
    "profile"
    "_dayCounters";

// Both times are moved to the start of their day, so calendar days are counted and not spans of 24
// hours: from 23:50 to 00:10 the next morning is 1. A `from` on a later day gives a negative
// number.
std::optional<std::int64_t> daysBetween(foundation::Date from, foundation::Date to) {
    const auto calendar = foundation::Calendar::current();
    return calendar
        .dateComponents({foundation::CalendarComponent::day}, calendar.startOfDay(from),
                        calendar.startOfDay(to))
        .day;
}

}  // namespace

std::optional<foundation::Date> AccountStore::fetchedLastActivity(HabitKind habit) const {
    // `none` has the numeric value 3, one past the end of the three-element arrays, so it must be
    // turned away before `slot` is used as an index.
    if (habit == HabitKind::none) return std::nullopt;
    return lastActivity_[slot(habit)];
}

void AccountStore::setFetchedLastActivity(HabitKind habit, std::optional<foundation::Date> date,
                                          foundation::Date now) {
    if (habit == HabitKind::none) return;
    lastActivity_[slot(habit)] = date;
    // Updated together with the date so the two arrays agree; clearing the date clears the count
    // too.
    passedDays_[slot(habit)] = date ? daysBetween(*date, now) : std::nullopt;
}

std::optional<std::int64_t> AccountStore::passedDays(HabitKind habit) const {
    if (habit == HabitKind::none) return std::nullopt;
    return passedDays_[slot(habit)];
}

// Sets each stored date again unchanged, which recomputes its count against the new `now`.
void AccountStore::recalculatePassedDays(foundation::Date now) {
    for (auto habit : {HabitKind::alcohol, HabitKind::smoking, HabitKind::gambling})
        setFetchedLastActivity(habit, lastActivity_[slot(habit)], now);
}

// Reads the fetched answers only, not pending ones. No account, no answers, no goal or another
// goal all end as `none`.
AccountStore::HabitKind AccountStore::habitKind() const {
    const auto account = fetchedUserAccount();
    if (!account || !account->fetchedOnboarding) return HabitKind::none;
    const auto found = account->fetchedOnboarding->find(OnboardingQuestionID::personalGoal);
    if (found == account->fetchedOnboarding->end()) return HabitKind::none;
    if (found->second == "alcohol") return HabitKind::alcohol;
    if (found->second == "smoking") return HabitKind::smoking;
    if (found->second == "gambling") return HabitKind::gambling;
    return HabitKind::none;
}

bool AccountStore::isDayCountersEnabled() const {
    // An unset function or a missing value counts as off.
    return dependencies_.remoteValue &&
           dependencies_.remoteValue(remoteKey(ABTest::profileDayCounters)) == "true";
}

std::int64_t AccountStore::currentStreak(foundation::Date now) const {
    const auto account = fetchedUserAccount();
    if (!account) return 0;
    const auto streak = account->fetchedLastListenedStreak.value_or(0);
    const auto last = account->fetchedLastListenedActivity;
    // Without a last activity there is nothing to judge the streak by, so the stored number is
    // returned as it is.
    if (!last) return streak;
    const auto days = daysBetween(*last, now);
    // A last activity on a future day gives a negative difference and so also yields 0.
    return days && (*days == 0 || *days == 1) ? streak : 0;
}

std::string AccountStore::numberText(std::int64_t number) {
    foundation::NumberFormatter formatter;
    formatter.setNumberStyle(foundation::NumberFormatter::Style::decimal);
    formatter.setLocale(AppConfiguration::locale(AppConfiguration::currentLanguage()));
    auto text = formatter.string(number);
    return text.empty() ? std::to_string(number) : text;
}

std::string AccountStore::minutesText(std::int64_t seconds) {
    // Rounds down, so 119 seconds show as 1 minute and 59 as 0.
    return numberText(static_cast<std::int64_t>(std::floor(static_cast<double>(seconds) / 60.0)));
}

// The first three awards are present even without an account, with zero scores. The habit award
// comes last and needs both the remote flag and a known habit.
std::vector<AccountStore::AwardStatsModel> AccountStore::awardStats(foundation::Date now) const {
    const auto account = fetchedUserAccount();
    const auto streak = currentStreak(now);
    std::vector<AwardStatsModel> awards{
        {"minutesAward", minutesText(account ? account->fetchedListenedSeconds : 0),
         localized("profile_minutesTotal")},
        {"sessionsAward", numberText(account ? account->fetchedSessionsCount : 0),
         localized("profile_sessionsTotal")},
        {"streakAward", numberText(streak),
         localized("day_word_plural", streak) + " " + localized("base_inARow")},
    };
    if (!isDayCountersEnabled()) return awards;
    const auto habit = habitKind();
    const char* id = habit == HabitKind::alcohol    ? "alcoholAward"
                     : habit == HabitKind::smoking  ? "smokingAward"
                     : habit == HabitKind::gambling ? "gamblingAward"
                                                    : nullptr;
    // The last branch also catches `none`, but that key goes unused because a null `id` returns
    // first.
    const char* key = habit == HabitKind::alcohol   ? "profile_daysAlcoholFree"
                      : habit == HabitKind::smoking ? "profile_daysSmokeFree"
                                                    : "profile_daysGamblingFree";
    if (!id) return awards;
    // A habit without a recorded activity shows 0 days; the same number also goes to the label's
    // lookup.
    const auto days = passedDays(habit).value_or(0);
    awards.push_back({id, numberText(days), localized(key, days)});
    return awards;
}

std::optional<std::string> AccountStore::joinedSubtitle() const {
    const auto account = fetchedUserAccount();
    // The remote flag hides the subtitle even when the creation date is known.
    if (!isDayCountersEnabled() || !account || !account->creationDate) return std::nullopt;
    foundation::DateFormatter formatter;
    formatter.setLocale(AppConfiguration::locale(AppConfiguration::currentLanguage()));
    formatter.setDateFormat("MMMM yyyy");
    return foundation::formatString(localized("profile_subtitle_joined"),
                                    formatter.string(*account->creationDate));
}

}  // namespace zova
