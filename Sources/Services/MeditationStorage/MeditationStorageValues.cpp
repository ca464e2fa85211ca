// The values the meditation storage keeps from the account and the listening records, and what
// it derives from them.
#include <algorithm>

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "Services/MeditationStorage/NumberOfUsersStore.hpp"
#include "Services/MeditationStorage/RandomUsersService.hpp"
#include "Services/ReachabilityService/IReachabilityService.hpp"
#include "Services/TimerService/ITimerService.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

// Seconds between two number-of-users refreshes.
constexpr double kUsersRefreshPeriod = 300;

}  // namespace

// None and an empty list stay distinct in recents_, while the store is handed an empty list in
// both cases.
void MeditationStorage::setFetchedResentsLongIDs(std::optional<std::vector<std::string>> ids) {
    recents_ = std::move(ids);
    dependencies_.recentContentStore->setRecentItemLongIds(recents_.value_or(std::vector<std::string>{}));
}

// Replaces both lists together, so a caller that changes one must pass the other along as well.
// Each store setter reads the member just assigned, with none turned into an empty list.
void MeditationStorage::setFetchedFavourites(std::optional<std::vector<std::string>> longIds,
                                             std::optional<std::vector<std::int64_t>> legacyIds) {
    favouriteLongIds_ = std::move(longIds);
    favouriteLegacyIds_ = std::move(legacyIds);
    dependencies_.favoritesStore->setFavoriteItemLongIds(
        favouriteLongIds_.value_or(std::vector<std::string>{}));
    dependencies_.favoritesStore->setFavoriteItemLegacyIds(
        favouriteLegacyIds_.value_or(std::vector<std::int64_t>{}));
}

void MeditationStorage::updateFetchedFavourites(std::optional<std::int64_t> legacyId,
                                                const std::optional<std::string>& longId, bool isFavourite) {
    // Works on copies and hands them to setFetchedFavourites, so the members and the favourites
    // store change in one place. A list that is none stays none: a single item is not taken for
    // the whole list. With long ids [a, b], favouriting b leaves the list as it is, favouriting c
    // gives [a, b, c], and unfavouriting a gives [b].
    auto legacy = favouriteLegacyIds_;
    auto longs = favouriteLongIds_;
    // A legacy id goes either way: the item is favourited again under its long id.
    if (legacyId && legacy) std::erase(*legacy, *legacyId);
    if (longId && longs) {
        if (!isFavourite) {
            std::erase(*longs, *longId);
        } else if (std::find(longs->begin(), longs->end(), *longId) == longs->end()) {
            longs->push_back(*longId);
        }
    }
    setFetchedFavourites(std::move(longs), std::move(legacy));
}

// Overwrites both values, with none as well; lastListenedStreak reads them as a pair.
void MeditationStorage::setFetchedLastListened(std::optional<foundation::Date> activity,
                                               std::optional<std::int64_t> streak) {
    lastActivity_ = activity;
    lastStreak_ = streak;
}

void MeditationStorage::setFetchedListeningTotals(std::optional<std::int64_t> seconds,
                                                  std::optional<std::int64_t> sessions) {
    listenedSeconds_ = seconds;
    sessionsCount_ = sessions;
}

// The temporary date from the settings wins over the fetched one, and the streak is the sum of the
// temporary and the fetched part. A last date that is neither today nor yesterday breaks the
// streak: a fetched 5 with a temporary 1 gives 6 if the last listening was yesterday, and 0 if it
// was three days ago. With no date at all the sum is returned.
std::int64_t MeditationStorage::lastListenedStreak() const {
    const auto& settings = *dependencies_.settings;
    const auto last =
        settings.temporaryLastListenedActivity() ? settings.temporaryLastListenedActivity() : lastActivity_;
    const auto calendar = foundation::Calendar::current();
    if (last && !calendar.isDateInToday(*last) && !calendar.isDateInYesterday(*last)) return 0;
    return settings.temporaryLastListenedStreak() + lastStreak_.value_or(0);
}

void MeditationStorage::prefetchCardImages() const {
    if (!dependencies_.prefetchImages || !dependencies_.contentStore) return;
    std::vector<foundation::URL> covers;
    for (const auto& [documentId, card] : dependencies_.contentStore->cards()) {
        // A card whose address does not parse is skipped and the others still go in.
        if (auto url = foundation::URL::make(card.cover.url)) covers.push_back(*url);
    }
    dependencies_.prefetchImages(std::move(covers));
}

std::vector<std::string> MeditationStorage::dailyMeditationReminderMessages(
    const std::function<std::string(std::string_view)>& localized) {
    std::vector<std::string> messages;
    for (int n = 1; n <= 18; ++n) {
        auto text = localized("reminders_dailyMeditation_message" + std::to_string(n));
        // A text that still contains the key's prefix is taken as having no translation and left
        // out, so the result may hold fewer than 18 messages, in key order.
        if (text.find("reminders_") == std::string::npos) messages.push_back(std::move(text));
    }
    return messages;
}

// Runs in three steps: the overall count, then the server's date through the reachability check,
// then the figures on the main thread. usersRefreshing_ stays set across all of them, so a second
// call meanwhile does nothing; each path that ends with the object alive must clear it, or no
// later refresh would start. The callbacks hold weak pointers and do not keep the storage alive.
void MeditationStorage::refreshNumberOfUsers() {
    if (usersRefreshing_ || !dependencies_.randomUsers || !dependencies_.reachability) return;
    usersRefreshing_ = true;
    std::weak_ptr<MeditationStorage> weak = weak_from_this();
    dependencies_.randomUsers->fetchOverallNumberOfUsers([weak](std::optional<std::int64_t> count) {
        auto self = weak.lock();
        if (!self) return;
        if (!count) {
            self->usersRefreshing_ = false;  // nothing to show: no next period either
            return;
        }
        self->dependencies_.reachability->check(false, 60, [weak, count](bool reachable, auto serverDate) {
            auto self = weak.lock();
            if (!self) return;
            const auto figures = reachable ? self->dependencies_.randomUsers->usersFigures(serverDate, *count)
                                           : self->dependencies_.randomUsers->storedFigures();
            // The answer comes off the main thread; the values and the timer live on it.
            foundation::DispatchQueue::main()->async([weak, count, figures] {
                if (auto self = weak.lock()) self->usersFiguresArrived(*count, figures);
            });
        });
    });
}

void MeditationStorage::usersFiguresArrived(
    std::int64_t count, std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>> figures) {
    auto& cached = dependencies_.settings->numberOfUsers;
    // Both figures must be present before anything is replaced, so a missing kept figure leaves
    // the shown values alone. A new count is enough to count as a change even when both figures
    // come out the same.
    const bool changed = figures.first && figures.second &&
                         (figures.first != meditateNow_ || figures.second != meditateWithYou_ ||
                          cached.wrappedValue() != count);
    if (changed) {
        meditateNow_ = figures.first;
        meditateWithYou_ = figures.second;
        cached.setWrappedValue(count);
        // Called after both members are set, so a listener that reads them back gets the new
        // figures.
        if (dependencies_.numberOfUsersChanged) dependencies_.numberOfUsersChanged();
        dependencies_.numberOfUsersStore->setNumberOfUsers(count);
    }
    usersRefreshEnded();
}

void MeditationStorage::usersRefreshEnded() {
    // Cleared before the timer is looked at, so the early return below cannot leave refreshes
    // blocked.
    usersRefreshing_ = false;
    // The next refresh in five minutes, unless a period is already counting.
    auto& timer = dependencies_.serverTimeTimer;
    if (!timer || timer->state().isEnabled()) return;
    timer->setDelegate(weak_from_this());
    timer->start(kUsersRefreshPeriod, TimerDurationSlot::none, TimerStart::now);
}

bool MeditationStorage::serverTimeTimerRunning() const {
    return dependencies_.serverTimeTimer && dependencies_.serverTimeTimer->state().isEnabled();
}

void MeditationStorage::timerDidFinish() {
    // Stopped first because usersRefreshEnded starts a new period only on a timer that is not
    // enabled; this is what keeps the five-minute cycle going.
    dependencies_.serverTimeTimer->stop();
    refreshNumberOfUsers();
}

}  // namespace zova
