#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Runtime/DelegateList.hpp"
#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "Services/ListenedActivityService/ListenedStreakService.hpp"
#include "Services/UserAccountUpdater/IUserAccountUpdater.hpp"
#include "foundation/NotificationCenter.hpp"

namespace cloud {
class Functions;
}

namespace zova {

class UserAccountService;
class UserSettings;
struct UserAccount;

// Turns events about the user into account work and tells the registered delegates: a sign-in
// change refreshes the account, a user-record change tells the back end and the screens, the
// main data's load is passed on; favourite and listening changes go to the account service.
// Delegates are told on the main thread.
class UserAccountUpdater final : public IUserAccountUpdater,
                                 public std::enable_shared_from_this<UserAccountUpdater> {
public:
    static constexpr const char* kUserRecordFunction = "User_onAuthUserUpdate";

    struct Dependencies {
        std::shared_ptr<UserAccountService> accountService;
        std::shared_ptr<const UserSettings> userSettings;
        std::shared_ptr<cloud::Functions> functions;
        std::shared_ptr<foundation::NotificationCenter> notifications;
        // What the meditation storage does with the account; each may be left empty.
        std::function<bool()> meditationsLoaded;
        std::function<void()> reloadDailyAndRecommendations;
        std::function<void(const UserAccount&)> takeOverAccount;
        std::function<void(const std::optional<std::string>& longID, std::optional<std::int64_t> legacyID,
                           bool isFavourite)>
            updateLocalFavourite;
        std::function<void()> clearLastListenedStreak;
        // Reads the signed-in user's latest listening again ("Continue listening"): a sign-in on
        // a second device brings the records made on the first.
        std::function<void()> refreshRecentListening;
    };

    // Observes "authStateDidUpdate", "userRecordDidUpdate" and "appDataSourceDidUpdate" from
    // any sender for as long as it lives.
    static std::shared_ptr<UserAccountUpdater> make(Dependencies dependencies);

    void addDelegate(const std::shared_ptr<UserAccountUpdaterDelegate>& delegate) override {
        delegates_.add(delegate);
    }

    void updateFavourite(const std::optional<std::string>& contentID, std::optional<std::int64_t> legacyID,
                         bool isFavourite);
    void updateSession(const std::optional<ListenedActivityModel>& activity,
                       ListenedStreakService::StreakResult streak, bool countSessions);
    // Fetches the account again and then tells the delegates.
    void refreshAccount();

    void notifyAccountDidUpdate();
    void notifyRemindersDidUpdate();
    void notifyListenedContentDidUpdate();
    void notifyFavouritesDidUpdate();
    void notifyNumberOfUsersDidUpdate();
    void notifyMeditationOfTheDayDidUpdate();
    void notifyAppDataSourceDidUpdate(const std::optional<foundation::Error>& error);

    void fetchAuthChanges();
    void fetchUserRecordChanges(const foundation::Notification& notification);
    void fetchAppDataSourceChanges(const foundation::Notification& notification);

private:
    explicit UserAccountUpdater(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}
    void observe();
    // Queued on the main queue, and only while the updater lives.
    void onMain(void (UserAccountUpdater::*notify)());
    void takeOver(const std::optional<UserAccount>& account);
    // The account now holds this listening: the device's counters let go of it.
    void forgetMergedListening(const ListenedActivityModel& activity, bool countSessions) const;

    Dependencies dependencies_;
    DelegateList<UserAccountUpdaterDelegate> delegates_;
    std::vector<foundation::NotificationObserver> observers_;
};

template <>
struct LocatorEntry<UserAccountUpdater> {
    static constexpr std::string_view name = "UserAccountUpdater";
};

}  // namespace zova
