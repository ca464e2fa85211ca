#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/AuthServiceContract/IUserAccountService.hpp"
#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "Services/ListenedActivityService/ListenedStreakService.hpp"
#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "Services/UserAccount/UserAccount.hpp"
#include "Services/UserAccountService/AccountChangeState.hpp"
#include "Services/UserAccountService/AccountStore.hpp"
#include "cloud/FirestoreSource.hpp"
#include "cloud/Value.hpp"
#include "foundation/Date.hpp"
#include "foundation/Error.hpp"

namespace cloud {
class Auth;
class Firestore;
}  // namespace cloud

namespace zova {

// The owner of every read and write of the signed-in user's document "users/<uid>": reads it
// (retrying transient failures), publishes it through the account store, and merges pending
// changes into it (field transforms, so that several devices add up). Nothing is read or
// written without a signed-in user. Callbacks run on the main queue.
class UserAccountService final : public IUserAccountService,
                                 public std::enable_shared_from_this<UserAccountService> {
public:
    enum class AuthProvider { apple, facebook, google, email, phone, anonymous, none };
    struct Dependencies {
        std::shared_ptr<cloud::Auth> auth;
        std::shared_ptr<cloud::Firestore> firestore;
        std::shared_ptr<AccountStore> accountStore;
        std::shared_ptr<const UserSettings> userSettings;
        std::optional<std::string> bundleIdentifier;
        // Where a final read or write failure goes (crash reporting), with the document path.
        std::function<void(const foundation::Error&, const std::string& path)> recordFailure;
        // Identifies the user (a fresh record of the signed-in one) to the analytics services.
        std::function<void(const UserAccount&)> identify;
        // When this run of the app began: an anonymous account created since then is this
        // device's own new account (none: every read keeps its re-reads).
        std::optional<foundation::Date> launchedAt = std::nullopt;
    };
    using ChangeState = AccountChangeState;

    // One query of the cloud store: a collection, an optional equality filter, ordering and limit.
    struct CloudStorageQuery {
        std::optional<std::string> customPath;
        std::optional<std::string> whereField;
        std::optional<cloud::Value> equalToValue;
        std::optional<std::string> orderByField;
        bool descending = false;
        std::optional<std::int64_t> limit;
    };
    using Documents = std::vector<cloud::DocumentData>;
    template <class T>
    using Answer = std::function<void(std::expected<T, foundation::Error>)>;
    using Done = std::function<void(std::optional<foundation::Error>)>;
    using AccountDone = std::function<void(std::optional<UserAccount>)>;

    static std::shared_ptr<UserAccountService> make(Dependencies dependencies);

    UserAccount freshAccount() const;
    std::optional<std::string> userDocumentPath() const;
    bool isAnonymous() const;
    std::vector<AuthProvider> authProviders() const;
    static AuthProvider provider(std::string_view providerID);

    // Reads the account (server: three tries, else one) and publishes it; none on failure.
    void fetchAccount(cloud::FirestoreSource source, AccountDone completion);
    // Merges the account's pending changes into its document.
    void writeChanges(const UserAccount& account, Done completion = {});
    // Writes the pending changes and publishes the account read back from the device cache
    // (which has the changes at once); the error is the read-back's.
    void syncAndFastFetch(const UserAccount& account,
                          std::function<void(std::expected<UserAccount, foundation::Error>)> completion);

    void markFavourite(const std::optional<std::string>& longID, std::optional<std::int64_t> legacyID,
                       bool isFavourite, Done completion = {});
    void markListened(std::vector<std::string> ids, Done completion = {});
    // Items taken out of the listening history: each has a long id, a legacy numeric id or both.
    struct ListenedItem {
        std::optional<std::string> longID;
        std::optional<std::int64_t> legacyID;
    };
    // Removes the items from the document's listened ids: their long ids, then their legacy ids.
    void resetListened(const std::vector<ListenedItem>& items, Done completion = {});
    void recordSession(const ListenedActivityModel& record, ListenedStreakService::StreakResult streak,
                       bool countSessions, Done completion = {});
    // Applies one change; without a signed-in user it is dropped and the completion gets nothing.
    // The completion is called once: at once for the fire-and-forget changes, after the write
    // for the push id, the language and (with personalisation done) the sign-in change.
    void update(const ChangeState& change, Done completion = {});
    // Creates the user document when missing (a merge of nothing) and clears the pending-sync
    // marker that was set before this sync started.
    void syncUserDocument(Done completion = {});
    void updateLanguage(std::string code, Done completion = {});
    // The app language's code ("pt-BR" for Brazilian Portuguese).
    void updateLanguage(Done completion = {});
    // Uploads the listening counters kept on the device, clearing what was uploaded once the
    // store confirms it.
    void syncListeningCounters(Done completion = {});

    void syncUserTimestampNow() override { syncUserDocument(); }

    // --- reads of the user's collections and the moods --------------------------------------
    // The documents' data; an empty result or a transient failure is read again (after 1 s from
    // the server while retries remain, then once with the default source).
    void getDocuments(CloudStorageQuery query, cloud::FirestoreSource source, int retries,
                      Answer<Documents> completion);
    // The meditation ids of the newest 100 listening records, newest first, each once.
    void recentlyListenedMeditationIDs(Answer<std::vector<std::string>> completion);
    // The newest mood tagged with a habit (alcohol, smoking, gambling), else the account's
    // creation date.
    void lastHabitActivityDate(Answer<std::optional<foundation::Date>> completion);
    // The signed-in user's mood records, newest first (documents that are no record skipped).
    void fetchMoods(Answer<std::vector<MoodTrackerModel>> completion);
    // With the day counters on, a habit user's missing last-activity date is read and set.
    void refreshLastHabitActivity(std::function<void()> completion = {});
    // After the first read: answers kept on the device that the account lacks are uploaded
    // (the cloud's answer wins); their device copies go only after the upload succeeded.
    void syncOnboardingAnswers(const std::optional<UserAccount>& account, std::function<void()> completion);
    // The personal-goal answer as one of the goal values, "none" without one.
    std::string personalGoal() const;
    bool hasHabitGoal() const;

    const std::shared_ptr<AccountStore>& accountStore() const { return dependencies_.accountStore; }
    // Whether the user may send gift links (false until something says otherwise), made on first
    // use; the gift-sharing service mirrors it.
    reactive::CurrentValueSubject<bool>& giftSharingAvailability() {
        if (!giftSharingAvailability_)
            giftSharingAvailability_ = std::make_unique<reactive::CurrentValueSubject<bool>>(false);
        return *giftSharingAvailability_;
    }
    const std::optional<OnboardingAnswers>& onboardingAnswers() const { return onboardingAnswers_; }
    // The answers given so far in this run's onboarding; the personal goal is read from them.
    void setOnboardingAnswers(OnboardingAnswers answers) { onboardingAnswers_ = std::move(answers); }
    // Writes the current personal-goal answer under "affirmationGoal" in the app-group suite,
    // or removes the key when there is none.
    void syncAffirmationGoal() const;
    // Merges the answers into the signed-in user's document; fails without a signed-in user.
    void saveOnboardingAnswers(const OnboardingAnswers& answers, Done completion = {});

private:
    explicit UserAccountService(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}
    // The re-reads a read of the user's own documents may make. None for an anonymous account
    // this device created in this run of the app: no other device or writer knows that account,
    // and what this device writes its reads see at once, so a missing document cannot appear by
    // waiting for it.
    int retryBudget(int asked) const;
    void read(std::string path, cloud::FirestoreSource source, int retries,
              std::function<void(std::expected<UserAccount, foundation::Error>)> completion);
    void publish(const UserAccount& account);
    // "affirmationGoal" in the shared suite follows the personal-goal answer.
    void refreshAffirmationGoal() const;
    void updateAtSignIn(Done completion);
    void fromPublished(const std::function<void(UserAccount&)>& change, Done completion);

    Dependencies dependencies_;
    std::unique_ptr<reactive::CurrentValueSubject<bool>> giftSharingAvailability_;
    std::optional<OnboardingAnswers> onboardingAnswers_;
};

template <>
struct LocatorEntry<UserAccountService> {
    static constexpr std::string_view name = "UserAccountService";
};

}  // namespace zova
