#include "Services/UserAccountService/AccountStore.hpp"

#include "foundation/Calendar.hpp"

namespace zova {

std::int64_t AccountStore::currentStreak(foundation::Date now) const {
    const auto account = fetchedUserAccount();
    if (!account) return 0;
    const auto streak = account->fetchedLastListenedStreak.value_or(0);
    const auto last = account->fetchedLastListenedActivity;
    if (!last) return streak;
    const auto calendar = foundation::Calendar::current();
    const auto days = calendar
                          .dateComponents({foundation::CalendarComponent::day}, calendar.startOfDay(*last),
                                          calendar.startOfDay(now))
                          .day;
    return days && (*days == 0 || *days == 1) ? streak : 0;
}

}  // namespace zova
