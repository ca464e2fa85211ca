/*
 * Turns the last listening day and a record's completed flag into one streak instruction, without
 * changing stored state itself. The account's day is asked for only when the settings hold none,
 * and having no day at all leads to the same restart as a day before yesterday.
 */
#include "Services/ListenedActivityService/ListenedStreakService.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "foundation/Calendar.hpp"

namespace zova {

ListenedStreakService::ListenedStreakService(std::shared_ptr<const UserSettings> settings,
                                             FetchedLastActivity fetched)
    : settings_(std::move(settings)), fetched_(std::move(fetched)) {}

ListenedStreakService::StreakResult ListenedStreakService::streakResult(
    const std::optional<ListenedActivityModel>& record) const {
    std::optional<foundation::Date> last = settings_->temporaryLastListenedActivity();
    if (!last && fetched_) last = fetched_();
    const bool completed = record && record->completed;
    if (last) {
        const auto calendar = foundation::Calendar::current();
        // Today is ignored even for a completed record, so a second session on the same day adds
        // nothing.
        if (calendar.isDateInToday(*last)) return StreakResult::ignore();
        if (calendar.isDateInYesterday(*last))
            return completed ? StreakResult::increment() : StreakResult::ignore();
    }
    return StreakResult::updateTo(completed ? 1 : 0);
}

}  // namespace zova
