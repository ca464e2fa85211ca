/*
 * Plans a run of affirmations as a series of simulated days, starting with today. Each day's pool
 * joins the goal's texts with a random part of the general list, and the pool is shuffled before
 * the day's share is taken. The goal and first-use date come from user settings; the random engine
 * is the only state that advances between calls, so repeated calls give different picks.
 */
#include "Services/AffirmationsService/AffirmationsService.hpp"

#include <algorithm>

#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/AffirmationsService/LocalizedMessageList.hpp"
#include "foundation/Calendar.hpp"

namespace zova {

namespace {

// More passes than this would mean every pool was empty, which `total > 0` rules out.
constexpr std::int64_t kMaximumPasses = 100000;

}  // namespace

std::shared_ptr<AffirmationsService> AffirmationsService::make(Dependencies dependencies) {
    return std::make_shared<AffirmationsService>(std::move(dependencies));
}

// The engine is seeded by a single draw, so `random` must hold a callable. dependencies_ is
// declared before engine_ and is therefore ready when the seed is drawn.
AffirmationsService::AffirmationsService(Dependencies dependencies)
    : dependencies_(std::move(dependencies)), engine_(dependencies_.random()) {}

std::vector<std::string> AffirmationsService::generalAffirmations() const {
    return localizedMessageList("reminders_affirmations_message", generalAffirmationsCount);
}
std::vector<std::string> AffirmationsService::alcoholAffirmations() const {
    return localizedMessageList("reminders_affirmations_alcohol_message", specialAffirmationsCount);
}
std::vector<std::string> AffirmationsService::smokingAffirmations() const {
    return localizedMessageList("reminders_affirmations_smoking_message", specialAffirmationsCount);
}

std::optional<foundation::Date> AffirmationsService::storedFirstUseDate() const {
    return dependencies_.userSettings->affirmationFirstUseDate();
}

// Const, yet the first call writes today's date to the shared suite; later calls return that
// stored date, which keeps the day count growing.
foundation::Date AffirmationsService::firstUseDate() const {
    if (auto stored = storedFirstUseDate()) return *stored;
    const auto now = foundation::Date::now();
    dependencies_.userSettings->set(foundation::PropertyList(now), UserSettingsKey::affirmationFirstUseDate,
                                    UserSettings::Suite::shared);
    return now;
}

std::optional<std::string> AffirmationsService::goal() const {
    return dependencies_.userSettings->affirmationGoal();
}

std::int64_t AffirmationsService::daysSince(foundation::Date date) {
    const auto calendar = foundation::Calendar::current();
    // Both ends are cut to the start of their day, so 23:50 yesterday to 00:10 today counts as 1
    // rather than 0.
    const auto days = calendar
                          .dateComponents(foundation::CalendarComponent::day, calendar.startOfDay(date),
                                          calendar.startOfDay(foundation::Date::now()))
                          .day;
    return days.value_or(0);
}

std::vector<std::string> AffirmationsService::goalList() const {
    const auto chosen = goal();
    if (chosen == "alcohol") return alcoholAffirmations();
    if (chosen == "smoking") return smokingAffirmations();
    return {};
}

std::vector<std::string> AffirmationsService::affirmations(std::int64_t perDay, std::int64_t count) {
    if (perDay < 1 || count < 1) return {};
    const auto general = generalAffirmations();
    const auto special = goalList();
    if (general.empty() && special.empty()) return {};
    // A first use in the future, as after the clock is set back, counts as day 0; a negative day
    // would make the opened share below negative.
    std::int64_t day = std::max<std::int64_t>(0, daysSince(firstUseDate()));
    std::vector<std::string> result;
    // A pass may add nothing: with no goal on day 0 the pool is empty, and the loop moves on to
    // day 1, where ten general texts open.
    for (std::int64_t pass = 0; pass < kMaximumPasses && std::ssize(result) < count; ++pass, ++day) {
        auto shuffled = general;
        std::shuffle(shuffled.begin(), shuffled.end(), engine_);
        auto pool = special;
        // With 222 general texts, day 3 opens 30, and day 23 would open 230 but is held to 222.
        const auto opened = static_cast<std::size_t>(std::min<std::int64_t>(std::ssize(general), 10 * day));
        pool.insert(pool.end(), shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>(opened));
        std::shuffle(pool.begin(), pool.end(), engine_);
        // For count 10 and perDay 4 with large enough pools, the passes take 4, 4 and 2.
        const auto take = std::min({std::ssize(pool), perDay, count - std::ssize(result)});
        result.insert(result.end(), pool.begin(), pool.begin() + take);
    }
    return result;
}

}  // namespace zova
