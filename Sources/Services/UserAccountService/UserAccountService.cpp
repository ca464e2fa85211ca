/*
 * Reads the signed-in user's document, turns it into an account and merges changes back as pending
 * fields. Favourite, listened and session changes are laid over the published account by
 * fromPublished, written by writeChanges, then read back from the cache and published. Onboarding
 * answers and listening counters start from a fresh account and go straight to writeChanges, with
 * no read-back. Every account read goes through read, which owns the retries. The onboarding
 * answers are shared state: publish replaces them and then refreshes the goal kept in the shared
 * settings, so that order matters.
 */
#include "Services/UserAccountService/UserAccountService.hpp"

#include <chrono>

#include "Core/Settings/UserSettingsKey.hpp"
#include "cloud/Auth.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/User.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

namespace {

using cloud::FirestoreErrorCode;
using cloud::FirestoreSource;

foundation::Error notSignedIn() {
    return cloud::makeFirestoreError(FirestoreErrorCode::unauthenticated, "No user is signed in.");
}

// Carries the notFound code so that worthRetrying treats a snapshot without data like any other
// missing document.
foundation::Error dataNotFound(const std::string& path) {
    return cloud::makeFirestoreError(FirestoreErrorCode::notFound, "No account data at " + path);
}

// Worth another read: the document is not there (yet) or the server is out of reach.
bool worthRetrying(const foundation::Error& error) {
    return error.domain == cloud::kFirestoreErrorDomain &&
           (error.code == static_cast<long>(FirestoreErrorCode::notFound) ||
            error.code == static_cast<long>(FirestoreErrorCode::unavailable));
}

// Puts the completion on the main queue instead of running it inside the caller. An empty one is
// dropped, since calling an empty std::function throws.
void later(UserAccountService::Done completion, std::optional<foundation::Error> error = std::nullopt) {
    if (!completion) return;
    foundation::DispatchQueue::main()->async(
        [completion = std::move(completion), error = std::move(error)] { completion(error); });
}

}  // namespace

std::shared_ptr<UserAccountService> UserAccountService::make(Dependencies dependencies) {
    // The other methods use the account store without a null check and rely on this line. Auth and
    // the settings may be null and are checked where used; firestore is not checked, so it must be
    // set before a read or write.
    if (!dependencies.accountStore) dependencies.accountStore = std::make_shared<AccountStore>();
    // The constructor is private, which rules out std::make_shared. The object must be owned by a
    // shared_ptr, or weak_from_this gives empty pointers and the read callbacks stop at their
    // lock.
    return std::shared_ptr<UserAccountService>(new UserAccountService(std::move(dependencies)));
}

int UserAccountService::retryBudget(int asked) const {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    const auto& launched = dependencies_.launchedAt;
    if (!user || !user->isAnonymous() || !launched) return asked;
    const auto created = user->metadata().creationDate;
    // The same instant counts as created in this run: launched at 1000 and created at 1000 gives a
    // budget of 0, created at 999 keeps the asked number. An unknown creation date keeps it too.
    const bool createdHere = created && created->timeIntervalSince1970 >= launched->timeIntervalSince1970;
    return createdHere ? 0 : asked;
}

UserAccount UserAccountService::freshAccount() const {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    return UserAccount::fresh(user.get());
}

std::optional<std::string> UserAccountService::userDocumentPath() const {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    if (!user) return std::nullopt;
    return "users/" + user->uid();
}

bool UserAccountService::isAnonymous() const {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    // Signed out counts as anonymous here, whereas authProviders tells the two apart as none and
    // anonymous.
    return !user || user->isAnonymous();
}

UserAccountService::AuthProvider UserAccountService::provider(std::string_view providerID) {
    if (providerID == "apple.com") return AuthProvider::apple;
    if (providerID == "facebook.com") return AuthProvider::facebook;
    if (providerID == "google.com") return AuthProvider::google;
    if (providerID == "phone") return AuthProvider::phone;
    if (providerID == "password") return AuthProvider::email;
    // Any other id, whatever its spelling or case, ends as none; the comparison is exact.
    return AuthProvider::none;
}

std::vector<UserAccountService::AuthProvider> UserAccountService::authProviders() const {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    if (!user) return {AuthProvider::none};
    if (user->isAnonymous()) return {AuthProvider::anonymous};
    std::vector<AuthProvider> providers;
    // One entry per linked provider, in the user's order. Unrecognised ones appear as none, and
    // the list is empty if the user has no provider data.
    for (const auto& info : user->providerData()) providers.push_back(provider(info.providerID));
    return providers;
}

// Reads the document, calling itself again with one retry less per attempt. From the server with
// retries 3, a document that stays missing is read four times from the server, a second apart (3,
// 2, 1, 0), then once from the default source (-1), and only then is the failure recorded and
// reported. A cache read with retries 1 goes cache, server, default.
void UserAccountService::read(std::string path, FirestoreSource source, int retries,
                              std::function<void(std::expected<UserAccount, foundation::Error>)> completion) {
    std::weak_ptr<UserAccountService> weak = weak_from_this();
    auto answered = [weak, path, source, retries, completion = std::move(completion)](
                        std::expected<cloud::DocumentSnapshot, foundation::Error> snapshot) mutable {
        auto self = weak.lock();
        if (!self) return;
        if (snapshot && snapshot->data()) {
            // The fresh account is made when the answer arrives, so it reflects the user signed in
            // at that moment.
            completion(UserAccount::fromDocument(*snapshot->data(), self->freshAccount()));
            return;
        }
        // A missing document is a successful snapshot with no data, so it has to be turned into an
        // error before the retry test.
        auto error = snapshot ? dataNotFound(path) : snapshot.error();
        if (worthRetrying(error) && retries > 0) {
            foundation::DispatchQueue::main()->asyncAfter(
                std::chrono::seconds(1), [weak, path, retries, completion = std::move(completion)]() mutable {
                    if (auto again = weak.lock())
                        again->read(path, FirestoreSource::server, retries - 1, std::move(completion));
                });
        } else if (source == FirestoreSource::server) {
            // Errors not worth a wait also land here: with retries 3 and a refused read, the
            // default source is tried at once with 2 left.
            self->read(path, FirestoreSource::defaultSource, retries - 1, std::move(completion));
        } else {
            if (self->dependencies_.recordFailure) self->dependencies_.recordFailure(error, path);
            completion(std::unexpected(std::move(error)));
        }
    };
    dependencies_.firestore->document(path).getDocument(source, std::move(answered));
}

void UserAccountService::publish(const UserAccount& account) {
    // Replaces the answers outright, so an account without onboarding data clears those set
    // earlier in the run. The store is set last, so whatever reacts to it finds the answers and
    // the goal already updated.
    onboardingAnswers_ = account.fetchedOnboarding;
    refreshAffirmationGoal();
    dependencies_.accountStore->setFetchedUserAccount(account);
}

void UserAccountService::refreshAffirmationGoal() const {
    if (!dependencies_.userSettings) return;
    std::optional<foundation::PropertyList> goal;
    if (onboardingAnswers_) {
        const auto found = onboardingAnswers_->find(OnboardingQuestionID::personalGoal);
        // The raw answer is written, without the check against known goals that personalGoal
        // makes.
        if (found != onboardingAnswers_->end()) goal = foundation::PropertyList(found->second);
    }
    dependencies_.userSettings->set(std::move(goal), UserSettingsKey::affirmationGoal,
                                    UserSettings::Suite::shared);
}

void UserAccountService::fetchAccount(FirestoreSource source, AccountDone completion) {
    const auto path = userDocumentPath();
    if (!path) {
        foundation::DispatchQueue::main()->async([completion = std::move(completion)] {
            if (completion) completion(std::nullopt);
        });
        return;
    }
    std::weak_ptr<UserAccountService> weak = weak_from_this();
    // These are re-reads after the first attempt, and retryBudget may cut them to 0.
    read(*path, source, retryBudget(source == FirestoreSource::server ? 3 : 1),
         [weak, completion = std::move(completion)](std::expected<UserAccount, foundation::Error> account) {
             auto self = weak.lock();
             // Published before the completion runs, so the completion can already use the store.
             // On failure the store keeps the account it had.
             if (self && account) self->publish(*account);
             if (completion) completion(account ? std::optional(*account) : std::nullopt);
         });
}

void UserAccountService::writeChanges(const UserAccount& account, Done completion) {
    // No path and no write without a signed-in user, and only for that user's own document.
    const auto path = userDocumentPath();
    // An account built for one user is refused once another is signed in: with "users/b" current,
    // changes for "users/a" end in the unauthenticated error and nothing is sent.
    if (!path || *path != account.path()) return later(std::move(completion), notSignedIn());
    std::weak_ptr<UserAccountService> weak = weak_from_this();
    auto written = [weak, path = *path,
                    completion = std::move(completion)](std::optional<foundation::Error> error) {
        auto self = weak.lock();
        if (error && self && self->dependencies_.recordFailure)
            self->dependencies_.recordFailure(*error, path);
        // Called even when the service is gone; only the failure recording needs the service.
        if (completion) completion(error);
    };
    const auto document = dependencies_.firestore->document(*path);
    // One map can hold a single transform per field, so removals on a list that also has a union
    // need a second write. Without them a plain merge is enough.
    auto removals = account.pendingRemovalsAfterUnions();
    if (removals.empty())
        return document.setData(account.dictionary(dependencies_.bundleIdentifier), true, std::move(written));
    // A list with a union and a removal pending gets both, in this order, applied together.
    dependencies_.firestore->batch()
        .setData(account.dictionary(dependencies_.bundleIdentifier), document, true)
        .setData(std::move(removals), document, true)
        .commit(std::move(written));
}

void UserAccountService::syncAndFastFetch(
    const UserAccount& account,
    std::function<void(std::expected<UserAccount, foundation::Error>)> completion) {
    // Not waited for, and issued before the read so that the cache already holds the change. A
    // failed write goes only to recordFailure, so the completion below can report success although
    // the store later refuses the change.
    writeChanges(account);
    const auto path = userDocumentPath();
    if (!path) {
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion)] { completion(std::unexpected(notSignedIn())); });
        return;
    }
    std::weak_ptr<UserAccountService> weak = weak_from_this();
    read(*path, FirestoreSource::cache, 1,
         [weak, completion = std::move(completion)](std::expected<UserAccount, foundation::Error> read) {
             // The account is published before the next line moves it away.
             if (auto self = weak.lock(); self && read) self->publish(*read);
             completion(std::move(read));
         });
}

// Runs the change before returning, which is why callers may capture their arguments by reference;
// deferring it would leave those references dangling. It works on a copy, so the store sees
// nothing until the read-back is published.
void UserAccountService::fromPublished(const std::function<void(UserAccount&)>& change, Done completion) {
    auto account = dependencies_.accountStore->fetchedUserAccount().value_or(freshAccount());
    // A published account of a user who has since signed out or changed is not written to.
    if (account.authUID != freshAccount().authUID) account = freshAccount();
    change(account);
    // The inner completion must be callable, so the optional one is wrapped and tested here.
    syncAndFastFetch(
        account, [completion = std::move(completion)](std::expected<UserAccount, foundation::Error> read) {
            if (completion) completion(read ? std::nullopt : std::optional(read.error()));
        });
}

void UserAccountService::markFavourite(const std::optional<std::string>& longID,
                                       std::optional<std::int64_t> legacyID, bool isFavourite,
                                       Done completion) {
    fromPublished(
        [&](UserAccount& account) {
            if (isFavourite) {
                // Only the long id is ever added. Without one, no favourite change is pending,
                // though the write and read-back still run.
                if (longID) account.waitingToBeUnionisedFavouriteIds = std::vector<std::string>{*longID};
                return;
            }
            // The stored list may hold an item under either form, so both are removed: long id
            // "abc" with legacy id 42 gives "abc" and "42".
            std::vector<std::string> removed;
            if (longID) removed.push_back(*longID);
            if (legacyID) removed.push_back(std::to_string(*legacyID));
            account.waitingToBeRemovedFavouriteIds = std::move(removed);
        },
        std::move(completion));
}

void UserAccountService::markListened(std::vector<std::string> ids, Done completion) {
    fromPublished([&](UserAccount& account) { account.waitingToBeUnionisedListenedIds = std::move(ids); },
                  std::move(completion));
}

void UserAccountService::resetListened(const std::vector<ListenedItem>& items, Done completion) {
    std::vector<std::string> removed;
    // Two passes keep the long ids together in front: items (a, 1) and (b, 2) give a, b, 1, 2. An
    // item with neither id adds nothing.
    for (const auto& item : items)
        if (item.longID) removed.push_back(*item.longID);
    for (const auto& item : items)
        if (item.legacyID) removed.push_back(std::to_string(*item.legacyID));
    fromPublished([&](UserAccount& account) { account.waitingToBeRemovedListenedIds = std::move(removed); },
                  std::move(completion));
}

void UserAccountService::recordSession(const ListenedActivityModel& record,
                                       ListenedStreakService::StreakResult streak, bool countSessions,
                                       Done completion) {
    using Kind = ListenedStreakService::StreakResult::Kind;
    fromPublished(
        [&](UserAccount& account) {
            // The streak is either set to a number of days or raised by one; for any other kind
            // the stored streak is left alone.
            if (streak.kind == Kind::updateTo) account.waitingToBeUpdatedLastListenedStreak = streak.days;
            if (streak.kind == Kind::increment) account.waitingToBeIncrementedLastListenedStreak = 1;
            // Counted before the completion check, so a session broken off after 300 such seconds
            // still adds 300, along with its streak change. The session count, last activity date
            // and listened id need a completed session.
            account.waitingToBeIncrementedListenedSeconds = record.nonInterruptibleSeconds();
            if (!record.completed) return;
            if (countSessions) account.waitingToBeIncrementedSessionsCount = 1;
            account.waitingToBeUpdatedLastListenedActivity = record.date;
            if (record.meditationId)
                account.waitingToBeUnionisedListenedIds = std::vector<std::string>{*record.meditationId};
        },
        std::move(completion));
}

void UserAccountService::syncAffirmationGoal() const { refreshAffirmationGoal(); }

void UserAccountService::saveOnboardingAnswers(const OnboardingAnswers& answers, Done completion) {
    // A fresh account keeps the write to the answers alone. The answers held in memory are not
    // touched here.
    auto account = freshAccount();
    account.waitingToUpdateOnboarding = answers;
    writeChanges(account, std::move(completion));
}

void UserAccountService::syncListeningCounters(Done completion) {
    const auto settings = dependencies_.userSettings;
    const auto sessions = settings ? settings->sessionsCount() : 0;
    const auto seconds = settings ? settings->secondsOfListening() : 0;
    // Nothing counted is a success without a write, so this path also reports no error when nobody
    // is signed in.
    if (sessions < 1 && seconds < 1) return later(std::move(completion));
    auto account = freshAccount();
    account.waitingToBeIncrementedListenedSeconds = seconds;
    account.waitingToBeIncrementedSessionsCount = sessions;
    // The callback keeps the settings and the uploaded amounts itself. On an error the counters
    // stay whole for a later call.
    writeChanges(account, [settings, sessions, seconds,
                           completion = std::move(completion)](std::optional<foundation::Error> error) {
        // Only what the store took is cleared, and only that much: listening counted meanwhile stays.
        if (!error && settings) {
            // The count is read again here: 3 sessions uploaded and one more finished meanwhile
            // gives 4 - 3 = 1 left.
            settings->set(foundation::PropertyList(settings->sessionsCount() - sessions),
                          UserSettingsKey::sessionsCount);
            settings->set(foundation::PropertyList(settings->secondsOfListening() - seconds),
                          UserSettingsKey::secondsOfListening);
        }
        if (completion) completion(error);
    });
}

}  // namespace zova
