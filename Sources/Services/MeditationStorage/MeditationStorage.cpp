/*
 * Loads the main data in a fixed order: the user's activity, the content, then the meditation of
 * the day together with the recommendations. runMainData drives this as a coroutine, wraps
 * callback services in continuations and goes back to the main executor before it changes state.
 * The result goes out through a notification, the loaded flags and an optional completion. The
 * meditation of the day is kept in the settings with its day, which decides whether it can be
 * reused or must be requested again. Activity figures are copied from the account and stay as they
 * were when no account comes back.
 */
#include "Services/MeditationStorage/MeditationStorage.hpp"

#include <algorithm>
#include <unordered_set>

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/ListenedActivityService/IListenedActivityStore.hpp"
#include "Services/MeditationStorage/NumberOfUsersStore.hpp"
#include "Services/MeditationStorage/RandomUsersService.hpp"
#include "Services/MeditationStorage/RecommendationService.hpp"
#include "Services/ReachabilityService/IReachabilityService.hpp"
#include "cloud/Functions.hpp"
#include "cloud/HTTPSCallableResult.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/CheckedContinuation.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/TaskHandle.hpp"
#include "foundation/TimeZone.hpp"

namespace zova {
namespace {

constexpr double kDailyPracticeTimeout = 15;

// The long ids of the records, newest first, each once.
std::vector<std::string> recentIds(const std::vector<ListenedActivityModel>& records) {
    // The set only answers whether an id was seen before, while the vector keeps the order of the
    // input. Records with ids a, b, none, a give [a, b].
    std::vector<std::string> ids;
    std::unordered_set<std::string> seen;
    for (const auto& record : records) {
        if (record.meditationId && seen.insert(*record.meditationId).second)
            ids.push_back(*record.meditationId);
    }
    return ids;
}

}  // namespace

MeditationStorage::MeditationStorage(Dependencies dependencies) : dependencies_(std::move(dependencies)) {
    // An id kept from an earlier run counts as loaded from the start; a forced fetch lowers the
    // flag again.
    dailyLoaded_.send(dependencies_.settings->meditationOfTheDayLongID.wrappedValue().has_value());
}

// The fetching flag is raised before the task is launched, so callers see it at once. The task
// holds the storage weakly: if the storage is gone before the task starts, nothing is loaded and
// the completion is not called.
void MeditationStorage::fetchMainData(MainDataFetch fetch, MainDataCompletion completion) {
    mainFetching_ = true;
    std::weak_ptr<MeditationStorage> weak = weak_from_this();
    foundation::launch(foundation::mainExecutor(),
                       [weak, fetch, completion = std::move(completion)]() -> foundation::Task<void> {
                           if (auto self = weak.lock()) {
                               co_await self->runMainData(fetch.forceReloadActivity, fetch.longTimeout,
                                                          fetch.cacheOnly, fetch.forceReloadDaily,
                                                          completion);
                           }
                       });
}

// A failed activity read does not stop the chain, but a failed content fetch does: the daily
// meditation and the recommendations are then not requested, and the error goes to both the
// notification and the completion.
foundation::Task<void> MeditationStorage::runMainData(bool forceReloadActivity, bool longTimeout,
                                                      bool cacheOnly, bool forceReloadDaily,
                                                      MainDataCompletion completion) {
    // Keeps the storage alive across the suspensions below, where the caller may have let go of
    // it.
    auto self = shared_from_this();
    co_await fetchUserActivityInfo(forceReloadActivity);
    // cacheOnly takes precedence: together with longTimeout it still gives the cache-first policy.
    // Otherwise longTimeout chooses between 30 and 15 for the server-first one.
    const auto policy =
        cacheOnly ? FetchPolicy::cacheFirst() : FetchPolicy::serverFirst(longTimeout ? 30 : 15);
    auto loaded = co_await dependencies_.contentStore->fetchContent(policy);
    co_await foundation::resumeOn(foundation::mainExecutor());
    if (!loaded) {
        trace(dependencies_.debugLogs, "Fetching the content failed: " + loaded.error().localizedDescription);
        finishMainData(loaded.error());
        if (completion) completion(std::unexpected(loaded.error()));
        co_return;
    }
    // The lambda may capture by reference because this coroutine's frame stays in place until the
    // continuation resumes. A continuation must be resumed exactly once, which the shared flag in
    // fetchDailyAndRecommendations takes care of.
    co_await foundation::withCheckedContinuation<void>(
        "fetchDailyAndRecommendations(forceReload:)",
        [&](foundation::CheckedContinuation<void> continuation) {
            fetchDailyAndRecommendations(forceReloadDaily, [continuation] { continuation.resume(); });
        });
    co_await foundation::resumeOn(foundation::mainExecutor());
    // While a period counts, its end refreshes the figures.
    if (!serverTimeTimerRunning()) refreshNumberOfUsers();
    // The flag goes up before the notification is posted, so an observer already finds the content
    // marked as loaded. The completion runs last, when mainFetching_ is false again.
    meditationsLoaded_.send(true);
    finishMainData(std::nullopt);
    if (completion) completion(*loaded);
}

void MeditationStorage::finishMainData(std::optional<foundation::Error> error) {
    foundation::Notification::UserInfo info;
    // Success and failure share one notification; a missing "error" entry means that the load
    // succeeded.
    if (error) info.emplace("error", *error);
    foundation::NotificationCenter::defaultCenter()->post(kDidUpdateNotification, nullptr, std::move(info));
    // Observers are called during the post and therefore still see the fetch as running.
    mainFetching_ = false;
}

foundation::Task<void> MeditationStorage::fetchUserActivityInfo(bool forceReload) {
    auto self = shared_from_this();
    // One value from an earlier fetch is enough to skip the whole refresh, the recent listening
    // included.
    if (!forceReload && hasFetchedActivity()) co_return;
    co_await fetchAccountActivity();
    // Two reads follow the account's: the other activity records (not waited for) and the
    // recent listening.
    if (dependencies_.refreshOtherActivity) dependencies_.refreshOtherActivity();
    if (!dependencies_.listenedActivity) co_return;
    using Records = std::expected<std::vector<ListenedActivityModel>, foundation::Error>;
    auto records = co_await foundation::withCheckedContinuation<Records>(
        "fetchUserActivityInfo(forceReload:)", [&](foundation::CheckedContinuation<Records> continuation) {
            dependencies_.listenedActivity->latestRecords(
                [continuation](Records result) { continuation.resume(std::move(result)); });
        });
    co_await foundation::resumeOn(foundation::mainExecutor());
    // A failed read keeps the earlier list on an ordinary refresh, but a forced one replaces it
    // with no list, so that old entries are not shown as fresh.
    if (records) {
        setFetchedResentsLongIDs(recentIds(*records));
    } else if (forceReload) {
        setFetchedResentsLongIDs(std::nullopt);
    }
}

// Refreshes the recent list alone, without the account. The ids are worked out in the callback and
// stored on the main queue; a failed read leaves the list as it was.
void MeditationStorage::refreshRecentListening() {
    if (!dependencies_.listenedActivity) return;
    std::weak_ptr<MeditationStorage> weak = weak_from_this();
    dependencies_.listenedActivity->latestRecords(
        [weak](std::expected<std::vector<ListenedActivityModel>, foundation::Error> records) {
            if (!records) return;
            foundation::DispatchQueue::main()->async([weak, ids = recentIds(*records)]() mutable {
                if (auto self = weak.lock()) self->setFetchedResentsLongIDs(std::move(ids));
            });
        });
}

// The recent listening is not counted. An account that carried none of these values leaves the
// answer false, so the next unforced refresh asks for it again.
bool MeditationStorage::hasFetchedActivity() const {
    return listenedLongIds_ || favouriteLongIds_ || listenedLegacyIds_ || favouriteLegacyIds_ ||
           listenedSeconds_ || sessionsCount_ || lastActivity_ || lastStreak_;
}

foundation::Task<void> MeditationStorage::fetchAccountActivity() {
    // Reading the account is optional: without the function, the activity values stay as they are.
    if (!dependencies_.fetchAccount) co_return;
    using Account = std::optional<UserAccount>;
    auto account = co_await foundation::withCheckedContinuation<Account>(
        "fetchUserActivityInfo(forceReload:) account",
        [&](foundation::CheckedContinuation<Account> continuation) {
            dependencies_.fetchAccount(
                [continuation](Account result) { continuation.resume(std::move(result)); });
        });
    co_await foundation::resumeOn(foundation::mainExecutor());
    // No account (nobody signed in, or the read failed): the values fetched earlier stay.
    if (account) takeAccountActivity(*account);
}

void MeditationStorage::takeAccountActivity(const UserAccount& account) {
    lastAccount_ = account;
    listenedLongIds_ = account.fetchedListenedLongIDs;
    // The setter takes both lists, so each of the two calls passes the stored value for the list
    // it does not change. After this first call the new long ids stand beside the old legacy ids,
    // until the second call below replaces those too.
    setFetchedFavourites(account.fetchedFavouriteLongIDs, favouriteLegacyIds_);
    listenedLegacyIds_ = account.fetchedListenedLegacyIDs;
    setFetchedFavourites(favouriteLongIds_, account.fetchedFavouriteLegacyIDs);
    listenedSeconds_ = account.fetchedListenedSeconds;
    lastActivity_ = account.fetchedLastListenedActivity;
    lastStreak_ = account.fetchedLastListenedStreak;
    sessionsCount_ = account.fetchedSessionsCount;
    // The account now holds what the device kept of its latest listening for display.
    auto& settings = *dependencies_.settings;
    settings.set(std::nullopt, UserSettingsKey::temporaryLastListenedActivity);
    settings.set(std::nullopt, UserSettingsKey::temporaryLastListenedStreak);
    settings.set(std::nullopt, UserSettingsKey::temporaryListenedSessionsLongIDs);
}

// Reuses the stored meditation when it has an id and a day, the day is still current and no reload
// is forced; otherwise both it and the recommendations are requested. Before personalization is
// completed nothing is fetched, and the completion runs at once so that runMainData can go on.
void MeditationStorage::fetchDailyAndRecommendations(bool forceReload, std::function<void()> completion) {
    auto& settings = *dependencies_.settings;
    if (!settings.personalizationCompleted.wrappedValue()) {
        if (completion) completion();
        return;
    }
    const bool haveId = settings.meditationOfTheDayLongID.wrappedValue().has_value();
    const auto day = settings.meditationOfTheDayDay();
    auto& recommendations = *dependencies_.recommendationService;
    // A stored day counts as over only while the app is active, or when no activity check was
    // supplied. With yesterday stored and isActive returning false, the old meditation is kept. A
    // missing day is not a new day, but it fails the reuse test below and leads to a fetch as
    // well.
    const bool newDay = day && !foundation::Calendar::current().isDateInToday(*day) &&
                        (!dependencies_.isActive || dependencies_.isActive());
    if (haveId && !forceReload && day && !newDay) {
        // Sent only when the flag is down, which spares subscribers a repeated value.
        if (!dailyLoaded_.value()) dailyLoaded_.send(true);
        if (settings.recommendedDocumentIds.wrappedValue()) {
            if (!recommendations.isRecommendedLoaded().value())
                recommendations.isRecommendedLoaded().send(true);
        } else {
            recommendations.fetchRecommendations(forceReload);
        }
    } else {
        fetchMeditationOfTheDay(forceReload);
        recommendations.fetchRecommendations(forceReload);
    }
    // Once both are loaded, once.
    auto called = std::make_shared<bool>(false);
    // Both subscriptions run this check, and it reads both flags whichever one changed, so the
    // order of arrival does not matter. The lambda is copied into each sink; the shared pointer
    // lets both copies see the same flag, where a plain bool would let the completion run twice.
    auto check = [this, called, completion = std::move(completion)](bool) {
        if (*called || !dailyLoaded_.value() ||
            !dependencies_.recommendationService->isRecommendedLoaded().value())
            return;
        *called = true;
        if (completion) completion();
    };
    waits_.push_back(dailyLoaded_.sink(check));
    waits_.push_back(recommendations.isRecommendedLoaded().sink(check));
}

void MeditationStorage::fetchMeditationOfTheDay(bool forceReload) {
    // An ordinary call joins the request already under way instead of sending another. A forced
    // call goes ahead and sends its own.
    if (dailyFetching_ && !forceReload) return;
    if (forceReload) {
        // Lowering the flag makes those who wait for the daily meditation wait for the new answer.
        dailyLoaded_.send(false);
        dependencies_.settings->meditationOfTheDayLongID.setWrappedValue(std::nullopt);
    }
    dailyFetching_ = true;
    // The offset is in seconds east of Greenwich, so a zone two hours ahead sends 7200.
    const auto offset = foundation::TimeZone::current().secondsFromGMT();
    auto callable = dependencies_.functions->httpsCallable(kDailyPracticeFunction);
    callable.timeoutInterval = kDailyPracticeTimeout;
    std::weak_ptr<MeditationStorage> weak = weak_from_this();
    callable.call(foundation::JSONValue(foundation::JSONObject{
                      {"timeZoneOffsetSeconds", foundation::JSONValue(static_cast<std::int64_t>(offset))}}),
                  [weak](std::expected<cloud::HTTPSCallableResult, foundation::Error> result) {
                      auto self = weak.lock();
                      if (!self) return;
                      if (!result) return self->dailyPracticeAnswered(std::unexpected(result.error()));
                      // Each step passes a null on to the next. Data that is not an object, has no
                      // "itemLongId" or holds something other than a string there ends as an
                      // answer without an id, which is kept apart from a failed call.
                      const auto* object = result->data.objectValue();
                      const auto* id = object ? object->find("itemLongId") : nullptr;
                      const auto* text = id ? id->stringValue() : nullptr;
                      self->dailyPracticeAnswered(text ? std::optional<std::string>(*text) : std::nullopt);
                  });
}

void MeditationStorage::dailyPracticeAnswered(
    std::expected<std::optional<std::string>, foundation::Error> answer) {
    // Only an answer with an id changes what is stored. An answer without one writes nothing and
    // is not logged, while a failed call is logged.
    if (answer && *answer) {
        auto& settings = *dependencies_.settings;
        // The day is written before the id, so code that reacts to the new id already finds the
        // day that belongs to it.
        settings.set(foundation::PropertyList(foundation::Date::now()),
                     UserSettingsKey::meditationOfTheDayDay);
        settings.meditationOfTheDayLongID.setWrappedValue(**answer);
        dependencies_.dailySessionStore->setDailyItemLongId(**answer);
        if (dependencies_.record) dependencies_.record("daily_meditation_changed", "longId", **answer);
    } else if (!answer) {
        trace(dependencies_.debugLogs,
              "Fetching the meditation of the day failed: " + answer.error().localizedDescription);
    }
    // Waiting screens are released whatever came back; the practice kept stays.
    dailyFetching_ = false;
    dailyLoaded_.send(true);
}

}  // namespace zova
