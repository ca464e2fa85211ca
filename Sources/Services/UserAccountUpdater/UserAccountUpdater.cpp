/*
 * Joins the notification centre, the account service and the registered delegates. make() builds
 * the updater and starts observing; each notification then lands in one of the fetch methods,
 * which calls the service or the back end and ends in a notify method. Asynchronous steps carry a
 * weak pointer and lock it again on arrival, so work still in flight when the updater goes away is
 * dropped. Account reads pass through takeOver(), which hands the result to a dependency, since
 * the updater keeps no account itself. The device's temporary listening counters are the other
 * shared state: a sign-in change resets them, and a session merged into the account lowers them.
 */
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"

#include <any>

#include "Core/Settings/UserSettings.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Functions.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

std::shared_ptr<UserAccountUpdater> UserAccountUpdater::make(Dependencies dependencies) {
    // Dependencies without a centre get the process-wide one, so observe() can dereference the
    // pointer unchecked.
    if (!dependencies.notifications)
        dependencies.notifications = foundation::NotificationCenter::defaultCenter();
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    std::shared_ptr<UserAccountUpdater> updater(new UserAccountUpdater(std::move(dependencies)));
    // Observing has to wait until a shared_ptr owns the object: inside the constructor
    // weak_from_this() would still be empty, and the handlers would then do nothing.
    updater->observe();
    return updater;
}

void UserAccountUpdater::observe() {
    // The updater stores the observers, so a strong pointer captured in their handlers would let
    // it keep itself alive.
    std::weak_ptr<UserAccountUpdater> weak = weak_from_this();
    auto& centre = *dependencies_.notifications;
    observers_.push_back(centre.addObserver("authStateDidUpdate", [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->fetchAuthChanges();
    }));
    observers_.push_back(centre.addObserver("userRecordDidUpdate", [weak](const foundation::Notification& n) {
        if (auto self = weak.lock()) self->fetchUserRecordChanges(n);
    }));
    observers_.push_back(
        centre.addObserver("appDataSourceDidUpdate", [weak](const foundation::Notification& n) {
            if (auto self = weak.lock()) self->fetchAppDataSourceChanges(n);
        }));
}

void UserAccountUpdater::onMain(void (UserAccountUpdater::*notify)()) {
    // The call is queued even when the caller is already on the main thread, so delegates hear of
    // a change after the current main-queue work has returned. The weak pointer is locked when the
    // job runs, not when it is queued.
    foundation::DispatchQueue::main()->async([weak = weak_from_this(), notify] {
        if (auto self = weak.lock()) ((*self).*notify)();
    });
}

void UserAccountUpdater::takeOver(const std::optional<UserAccount>& account) {
    // An absent account is passed over, not treated as an empty one: whatever was taken over
    // before stays in place.
    if (account && dependencies_.takeOverAccount) dependencies_.takeOverAccount(*account);
}

// --- the three notifications ---------------------------------------------------------------

void UserAccountUpdater::fetchAuthChanges() {
    // The counters are reset at once, before the hop to the main queue and even when there is no
    // account service.
    if (dependencies_.userSettings) dependencies_.userSettings->resetTemporaryListening();
    const auto& service = dependencies_.accountService;
    if (!service) return;
    std::weak_ptr<UserAccountUpdater> weak = weak_from_this();
    // The service is looked up again through self in the job, which avoids capturing it strongly.
    // The null check above still holds there, because dependencies_ is not reassigned after
    // construction.
    foundation::DispatchQueue::main()->async([weak] {
        auto self = weak.lock();
        if (!self) return;
        const auto& service = self->dependencies_.accountService;
        // The store learns the login state before the auth change is sent, so work started by
        // update() already finds it set. An anonymous user counts as not logged in.
        service->accountStore()->setLoggedIn(!service->isAnonymous());
        service->update(UserAccountService::ChangeState::of(UserAccountService::ChangeState::Kind::auth),
                        [weak](std::optional<foundation::Error>) {
                            // The error is not consulted here; whether a user document path exists
                            // decides if anything is fetched.
                            auto self = weak.lock();
                            // Signed out: nothing to fetch.
                            if (!self || !self->dependencies_.accountService->userDocumentPath()) return;
                            // This only starts the read. The two reloads below do not wait for the
                            // account to arrive.
                            self->refreshAccount();
                            if (self->dependencies_.refreshRecentListening)
                                self->dependencies_.refreshRecentListening();
                            if (self->dependencies_.meditationsLoaded &&
                                self->dependencies_.meditationsLoaded() &&
                                self->dependencies_.reloadDailyAndRecommendations)
                                self->dependencies_.reloadDailyAndRecommendations();
                        });
    });
}

void UserAccountUpdater::fetchUserRecordChanges(const foundation::Notification& notification) {
    // The back end reads the previous address from its own record; the argument is advisory.
    foundation::JSONValue previous(nullptr);
    // The address stays JSON null when the key is absent or holds another type: the pointer form
    // of any_cast returns null on a mismatch instead of throwing, and it matches std::string
    // exactly, not a character pointer.
    const auto found = notification.userInfo.find("previousEmail");
    if (found != notification.userInfo.end()) {
        if (const auto* email = std::any_cast<std::string>(&found->second))
            previous = foundation::JSONValue(*email);
    }
    if (dependencies_.functions) {
        dependencies_.functions->httpsCallable(kUserRecordFunction)
            .call(
                foundation::JSONValue(foundation::JSONValue::Object{{"previousEmail", std::move(previous)}}),
                [](auto&&) {});
    }
    // Delegates are told without waiting for the back end's answer, and also when no functions
    // client was given.
    onMain(&UserAccountUpdater::notifyAccountDidUpdate);
}

void UserAccountUpdater::fetchAppDataSourceChanges(const foundation::Notification& notification) {
    std::optional<foundation::Error> error;
    const auto found = notification.userInfo.find("error");
    if (found != notification.userInfo.end()) {
        if (const auto* carried = std::any_cast<foundation::Error>(&found->second)) error = *carried;
    }
    // The error is copied out of the notification first, because the job runs after the handler
    // has returned and the reference may be gone. An empty error tells the delegates that the load
    // succeeded.
    foundation::DispatchQueue::main()->async([weak = weak_from_this(), error = std::move(error)] {
        if (auto self = weak.lock()) self->notifyAppDataSourceDidUpdate(error);
    });
}

// --- favourites, sessions and the account ---------------------------------------------------

void UserAccountUpdater::updateFavourite(const std::optional<std::string>& contentID,
                                         std::optional<std::int64_t> legacyID, bool isFavourite) {
    const auto& service = dependencies_.accountService;
    // Both the account and the local copy need a signed-in user and a content ID. With only a
    // legacy ID, say 12, nothing is written, yet the delegates are still told below.
    if (service && !service->isAnonymous() && contentID) {
        service->update(UserAccountService::ChangeState::favourite(contentID, legacyID, isFavourite));
        if (dependencies_.updateLocalFavourite)
            dependencies_.updateLocalFavourite(contentID, legacyID, isFavourite);
    }
    onMain(&UserAccountUpdater::notifyFavouritesDidUpdate);
}

void UserAccountUpdater::updateSession(const std::optional<ListenedActivityModel>& activity,
                                       ListenedStreakService::StreakResult streak, bool countSessions) {
    if (!activity || !dependencies_.accountService)
        return onMain(&UserAccountUpdater::notifyListenedContentDidUpdate);
    // Only a streak result of kind updateTo clears the stored streak, and it does so before the
    // write is sent, whatever the outcome of that write.
    if (streak.kind == ListenedStreakService::StreakResult::Kind::updateTo &&
        dependencies_.clearLastListenedStreak)
        dependencies_.clearLastListenedStreak();
    std::weak_ptr<UserAccountUpdater> weak = weak_from_this();
    // The activity is copied into the callback as record, since the caller's reference need not
    // outlive this call. The sequence is write, read back, take over, then lower the counters; a
    // failure at any step leaves the counters untouched.
    dependencies_.accountService->update(
        UserAccountService::ChangeState::session(*activity, streak, countSessions),
        [weak, record = *activity, countSessions](std::optional<foundation::Error> error) {
            auto self = weak.lock();
            // A write that failed leaves the account as it was: nothing to fetch.
            if (!self || error) return;
            auto taken = [weak, record, countSessions](std::optional<UserAccount> account) {
                auto self = weak.lock();
                // No account (nobody signed in, or the read failed): the device keeps counting it.
                if (!self || !account) return;
                // The account goes first: lowering the counters before it would leave a moment
                // when this listening is in neither total.
                self->takeOver(account);
                self->forgetMergedListening(record, countSessions);
            };
            self->dependencies_.accountService->fetchAccount(cloud::FirestoreSource::defaultSource,
                                                             std::move(taken));
        });
}

// Every read of the account, from the server or the cache, includes a queued write, so once the
// account read back after this listening's write is taken over, the account's totals hold it and
// the device's must not count it again. Only this listening's share goes: listening heard since
// (or never written, while signed out) still counts on the device.
void UserAccountUpdater::forgetMergedListening(const ListenedActivityModel& activity,
                                               bool countSessions) const {
    const auto& settings = dependencies_.userSettings;
    if (!settings) return;
    // Subtracts the merged share and stops at zero. With 300 seconds on the device and 120 merged,
    // 180 remain; with 60 on the device, the result is 0, not -60. A share of zero or less is
    // ignored, as a negative one would raise the counter.
    const auto lower = [&](std::int64_t now, std::int64_t merged, std::string_view key) {
        if (merged <= 0) return;
        settings->set(foundation::PropertyList(now > merged ? now - merged : 0), key);
    };
    // The session count drops by one only for a completed activity that was counted as a session,
    // while the seconds below are lowered for unfinished listening too.
    if (activity.completed && countSessions)
        lower(settings->temporarySessionsCount(), 1, UserSettingsKey::temporarySessionsCount);
    lower(settings->temporarySecondsOfListening(), activity.nonInterruptibleSeconds(),
          UserSettingsKey::temporarySecondsOfListening);
}

void UserAccountUpdater::refreshAccount() {
    // Without a service there is nothing to read, so the delegates are told directly, before this
    // call returns.
    if (!dependencies_.accountService) return notifyAccountDidUpdate();
    std::weak_ptr<UserAccountUpdater> weak = weak_from_this();
    dependencies_.accountService->fetchAccount(cloud::FirestoreSource::defaultSource,
                                               [weak](std::optional<UserAccount> account) {
                                                   auto self = weak.lock();
                                                   if (!self) return;
                                                   // Takes the account over before telling anyone, so a
                                                   // delegate that reads it in its callback finds the
                                                   // new one. A read that brings no account still ends
                                                   // in the notification.
                                                   self->takeOver(account);
                                                   self->notifyAccountDidUpdate();
                                               });
}

// --- telling the delegates ------------------------------------------------------------------

void UserAccountUpdater::notifyAccountDidUpdate() {
    // Like the other notify methods, this calls the delegates directly on the current thread; code
    // that may run elsewhere has to queue it through onMain() or the main queue.
    for (const auto& delegate : delegates_.live()) delegate->accountDidUpdate();
}
void UserAccountUpdater::notifyRemindersDidUpdate() {
    for (const auto& delegate : delegates_.live()) delegate->remindersDidUpdate();
}
void UserAccountUpdater::notifyListenedContentDidUpdate() {
    for (const auto& delegate : delegates_.live()) delegate->listenedContentDidUpdate();
}
void UserAccountUpdater::notifyFavouritesDidUpdate() {
    for (const auto& delegate : delegates_.live()) delegate->favouritesDidUpdate();
}
void UserAccountUpdater::notifyNumberOfUsersDidUpdate() {
    for (const auto& delegate : delegates_.live()) delegate->numberOfUsersDidUpdate();
}
void UserAccountUpdater::notifyMeditationOfTheDayDidUpdate() {
    for (const auto& delegate : delegates_.live()) delegate->meditationOfTheDayDidUpdate();
}
void UserAccountUpdater::notifyAppDataSourceDidUpdate(const std::optional<foundation::Error>& error) {
    // The same error object goes to each live delegate by reference, so one that needs it later
    // has to copy it.
    for (const auto& delegate : delegates_.live()) delegate->appDataSourceDidUpdate(error);
}

}  // namespace zova
