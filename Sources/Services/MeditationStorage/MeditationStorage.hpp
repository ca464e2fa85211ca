#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/TimerService/ITimerServiceDelegate.hpp"
#include "Services/UserAccount/UserAccount.hpp"
#include "foundation/Date.hpp"
#include "foundation/Error.hpp"
#include "foundation/Task.hpp"
#include "foundation/URL.hpp"
#include "reactive/AnyCancellable.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace cloud {
class Functions;
}

namespace zova {

class ContentStore;
class DailySessionStore;
class FavoritesStore;
class IListenedActivityStore;
class IReachabilityService;
class ITimerService;
class NumberOfUsersStore;
class RandomUsersService;
class RecentContentStore;
class RecommendationService;
class UserSettings;

// Decides when the data behind the main screens is loaded and in which order: the user's
// recent listening, the catalogue, today's practice with the recommendations, then the
// number-of-users figures, refreshed every five minutes from then on. Each main fetch ends with
// "appDataSourceDidUpdate" (user info "error" when the catalogue could not be loaded). Main
// thread.
class MeditationStorage : public ITimerServiceDelegate,
                          public std::enable_shared_from_this<MeditationStorage> {
public:
    static constexpr const char* kDidUpdateNotification = "appDataSourceDidUpdate";
    static constexpr const char* kDailyPracticeFunction = "mainTab_dailyPractice";

    struct Dependencies {
        std::shared_ptr<UserSettings> settings;
        std::shared_ptr<ContentStore> contentStore;
        std::shared_ptr<DailySessionStore> dailySessionStore;
        std::shared_ptr<FavoritesStore> favoritesStore;
        std::shared_ptr<RecentContentStore> recentContentStore;
        std::shared_ptr<RecommendationService> recommendationService;
        std::shared_ptr<cloud::Functions> functions;
        std::shared_ptr<IListenedActivityStore> listenedActivity;  // the recent items' source
        // Reads the signed-in user's account document: none when there is none to read.
        std::function<void(std::function<void(std::optional<UserAccount>)>)> fetchAccount;
        // Refreshes the account's other activity records (the habit days); not waited for.
        std::function<void()> refreshOtherActivity;
        // Tells the screens that show the number-of-users figures that they changed.
        std::function<void()> numberOfUsersChanged;
        // Starts loading the images at these addresses into the image cache; returns at once.
        std::function<void(std::vector<foundation::URL>)> prefetchImages;
        // Counts the five minutes between two number-of-users refreshes (passive, automatic).
        std::shared_ptr<ITimerService> serverTimeTimer;
        std::shared_ptr<RandomUsersService> randomUsers;
        std::shared_ptr<IReachabilityService> reachability;
        std::shared_ptr<NumberOfUsersStore> numberOfUsersStore;
        // Whether the app is in the foreground (a day change then asks for a new practice).
        std::function<bool()> isActive;
        // An analytics event with one property ("daily_meditation_changed", "longId").
        std::function<void(const std::string& event, const std::string& key, const std::string& value)>
            record;
        // Where the storage's development lines go (as traces): none, nowhere.
        std::shared_ptr<IDebugLogsService> debugLogs;
    };

    explicit MeditationStorage(Dependencies dependencies);

    reactive::CurrentValueSubject<bool>& isMeditationsLoaded() { return meditationsLoaded_; }
    reactive::CurrentValueSubject<bool>& isDailyMeditationLoaded() { return dailyLoaded_; }
    bool mainDataFetchingInProcess() const { return mainFetching_; }
    std::optional<std::int64_t> meditateNowUsers() const { return meditateNow_; }
    std::optional<std::int64_t> meditateWithYouUsers() const { return meditateWithYou_; }
    const std::optional<std::vector<std::string>>& fetchedResentsLongIDs() const { return recents_; }
    const std::optional<UserAccount>& lastFetchedUserAccount() const { return lastAccount_; }
    const std::optional<std::vector<std::string>>& fetchedListenedLongIDs() const { return listenedLongIds_; }
    const std::optional<std::vector<std::int64_t>>& fetchedListenedLegacyIDs() const {
        return listenedLegacyIds_;
    }
    const std::optional<std::vector<std::string>>& fetchedFavouriteLongIDs() const {
        return favouriteLongIds_;
    }
    const std::optional<std::vector<std::int64_t>>& fetchedFavouriteLegacyIDs() const {
        return favouriteLegacyIds_;
    }
    std::optional<std::int64_t> fetchedListenedSeconds() const { return listenedSeconds_; }
    std::optional<std::int64_t> fetchedSessionsCount() const { return sessionsCount_; }

    using MainDataCompletion = std::function<void(std::expected<bool, foundation::Error>)>;
    // How a main-data fetch goes; the defaults are a plain fetch.
    struct MainDataFetch {
        bool forceReloadActivity = false;
        bool longTimeout = false;
        bool cacheOnly = false;
        bool forceReloadDaily = false;
    };
    void fetchMainData(MainDataFetch fetch, MainDataCompletion completion);
    // The account's listening values (unless already fetched and not forced), then the recent
    // items from the user's listening records (kept when a read fails, unless forced).
    foundation::Task<void> fetchUserActivityInfo(bool forceReload);
    void fetchDailyAndRecommendations(bool forceReload, std::function<void()> completion);
    void fetchMeditationOfTheDay(bool forceReload);
    // The number-of-users figures now; then, unless a period is already counting, again after
    // five minutes, and so on.
    void refreshNumberOfUsers();

    void timerDidUpdate(double) override {}
    void timerDidFinish() override;

    void setFetchedResentsLongIDs(std::optional<std::vector<std::string>> ids);
    // Reads the latest listening records again and takes their content as the recent list (a
    // failed read keeps the list). Main thread.
    void refreshRecentListening();
    void setFetchedFavourites(std::optional<std::vector<std::string>> longIds,
                              std::optional<std::vector<std::int64_t>> legacyIds);
    void updateFetchedFavourites(std::optional<std::int64_t> legacyId,
                                 const std::optional<std::string>& longId, bool isFavourite);
    void setFetchedLastListened(std::optional<foundation::Date> activity, std::optional<std::int64_t> streak);
    void setFetchedListeningTotals(std::optional<std::int64_t> seconds, std::optional<std::int64_t> sessions);
    std::optional<foundation::Date> fetchedLastListenedActivity() const { return lastActivity_; }
    std::int64_t lastListenedStreak() const;
    // Warms the image cache with the cover of every card whose cover address reads.
    void prefetchCardImages() const;
    static std::vector<std::string> dailyMeditationReminderMessages(
        const std::function<std::string(std::string_view)>& localized);

private:
    foundation::Task<void> runMainData(bool forceReloadActivity, bool longTimeout, bool cacheOnly,
                                       bool forceReloadDaily, MainDataCompletion completion);
    void finishMainData(std::optional<foundation::Error> error);
    void dailyPracticeAnswered(std::expected<std::optional<std::string>, foundation::Error> answer);
    bool hasFetchedActivity() const;
    foundation::Task<void> fetchAccountActivity();
    void takeAccountActivity(const UserAccount& account);
    void usersFiguresArrived(std::int64_t count,
                             std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>> figures);
    void usersRefreshEnded();
    bool serverTimeTimerRunning() const;

    Dependencies dependencies_;
    reactive::CurrentValueSubject<bool> meditationsLoaded_{false};
    reactive::CurrentValueSubject<bool> dailyLoaded_{false};
    bool mainFetching_ = false;
    bool dailyFetching_ = false;
    bool usersRefreshing_ = false;
    std::optional<std::int64_t> meditateNow_;
    std::optional<std::int64_t> meditateWithYou_;
    std::optional<std::vector<std::string>> recents_;
    std::optional<std::vector<std::string>> favouriteLongIds_;
    std::optional<std::vector<std::int64_t>> favouriteLegacyIds_;
    std::optional<foundation::Date> lastActivity_;
    std::optional<std::int64_t> lastStreak_;
    std::optional<std::vector<std::string>> listenedLongIds_;
    std::optional<std::vector<std::int64_t>> listenedLegacyIds_;
    std::optional<std::int64_t> listenedSeconds_;
    std::optional<std::int64_t> sessionsCount_;
    std::optional<UserAccount> lastAccount_;
    std::vector<reactive::AnyCancellable> waits_;
};

template <>
struct LocatorEntry<MeditationStorage> {
    static constexpr std::string_view name = "MeditationStorage";
};

}  // namespace zova
