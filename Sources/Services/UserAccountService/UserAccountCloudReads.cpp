// The reads of the user's listening records and moods, the habit dates they give, and the merge
// of the onboarding answers kept on the device into the account.
#include <algorithm>
#include <array>
#include <chrono>
#include <set>

#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/CollectionReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/Query.hpp"
#include "cloud/QueryFilter.hpp"
#include "cloud/User.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

namespace {

using cloud::FirestoreSource;

// A subset of kPersonalGoals, so each of these can come back from personalGoal and be recognised
// by hasHabitGoal.
constexpr std::array<std::string_view, 3> kHabitGoals{"alcohol", "smoking", "gambling"};
// The stored answers personalGoal passes on unchanged. "notAnswered" is among them, so it is
// returned as itself and not turned into "none".
constexpr std::array<std::string_view, 9> kPersonalGoals{
    "notAnswered", "stress", "sleep", "focus", "selfEsteem", "happiness", "alcohol", "smoking", "gambling"};

// The domain is compared first because error codes are plain numbers, which could mean something
// else in another domain.
bool transient(const foundation::Error& error) {
    return error.domain == cloud::kFirestoreErrorDomain &&
           (error.code == static_cast<long>(cloud::FirestoreErrorCode::notFound) ||
            error.code == static_cast<long>(cloud::FirestoreErrorCode::unavailable));
}

}  // namespace

// Each further attempt calls this method again with one retry less, which ends the chain. With the
// default source and retries 1, a query that stays empty is read three times: default (1), after a
// second from the server (0), then at once default again (-1), whose empty list is the answer.
// With retries 0 the first default read is final. A service destroyed in between ends the chain
// without an answer.
void UserAccountService::getDocuments(CloudStorageQuery query, FirestoreSource source, int retries,
                                      Answer<Documents> completion) {
    // Callers leave the path unset when no user is signed in, so this branch also answers a
    // signed-out read with an error. It is posted to the queue so that the completion does not run
    // inside the call.
    if (!query.customPath) {
        foundation::DispatchQueue::main()->async([completion = std::move(completion)] {
            completion(std::unexpected(cloud::makeFirestoreError(cloud::FirestoreErrorCode::invalidArgument,
                                                                 "The query names no collection.")));
        });
        return;
    }
    cloud::Query read = dependencies_.firestore->collection(*query.customPath);
    // The filter needs both the field and the value; with one of them missing the query runs
    // unfiltered.
    if (query.whereField && query.equalToValue)
        read = read.whereField(*query.whereField, cloud::isEqualTo(*query.equalToValue));
    if (query.orderByField) read = read.order(*query.orderByField, query.descending);
    if (query.limit) read = read.limit(*query.limit);
    std::weak_ptr<UserAccountService> weak = weak_from_this();
    read.getDocuments(source, [weak, query, source, retries, completion = std::move(completion)](
                                  std::expected<cloud::QuerySnapshot, foundation::Error> snapshot) mutable {
        auto self = weak.lock();
        if (!self) return;
        Documents documents;
        if (snapshot) {
            for (const auto& document : snapshot->documents)
                if (document.data()) documents.push_back(*document.data());
        }
        // Documents without data were skipped above, so a snapshot holding only such documents
        // counts as empty too.
        const bool empty = snapshot && documents.empty();
        if ((empty || (!snapshot && transient(snapshot.error()))) && retries > 0) {
            foundation::DispatchQueue::main()->asyncAfter(
                std::chrono::seconds(1),
                [weak, query, retries, completion = std::move(completion)]() mutable {
                    if (auto again = weak.lock())
                        again->getDocuments(query, FirestoreSource::server, retries - 1,
                                            std::move(completion));
                });
        } else if ((empty || !snapshot) && source == FirestoreSource::server) {
            // Errors that are not transient also come here, without a wait and with retries
            // possibly left. Only a failure of the default or cache source, with no re-read due,
            // is recorded and reported.
            self->getDocuments(query, FirestoreSource::defaultSource, retries - 1, std::move(completion));
        } else if (!snapshot) {
            if (self->dependencies_.recordFailure)
                self->dependencies_.recordFailure(snapshot.error(), *query.customPath);
            completion(std::unexpected(snapshot.error()));
        } else {
            // An empty list is a success here, reached once the re-reads are used up, so callers
            // must not take it for a failure.
            completion(std::move(documents));
        }
    });
}

void UserAccountService::recentlyListenedMeditationIDs(Answer<std::vector<std::string>> completion) {
    const auto path = userDocumentPath();
    CloudStorageQuery query;
    if (path) query.customPath = *path + "/listenedActivity/";
    query.orderByField = "date";
    query.descending = true;
    // The limit counts records before duplicates are dropped, so 100 records of 30 meditations
    // give 30 ids.
    query.limit = 100;
    getDocuments(query, FirestoreSource::defaultSource, retryBudget(1),
                 [completion = std::move(completion)](auto documents) {
                     if (!documents) return completion(std::unexpected(documents.error()));
                     std::vector<std::string> ids;
                     std::set<std::string> seen;
                     for (const auto& data : *documents) {
                         const auto record = ListenedActivityModel::fromDictionary(data);
                         // The insert reports true only for an id not seen before, so the newest
                         // position wins: records b, a, b give b, a. Records that cannot be parsed
                         // or have no meditation id are skipped.
                         if (record && record->meditationId && seen.insert(*record->meditationId).second)
                             ids.push_back(*record->meditationId);
                     }
                     completion(std::move(ids));
                 });
}

void UserAccountService::fetchMoods(Answer<std::vector<MoodTrackerModel>> completion) {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    // Signed out, the path stays unset and getDocuments answers with an error before the filter
    // below is used.
    CloudStorageQuery query;
    // Only the signed-in user's own moods are asked for.
    if (user) query.customPath = MoodTrackerModel::path;
    query.whereField = "authUID";
    query.equalToValue = cloud::Value(user ? user->uid() : std::string());
    query.orderByField = "timestamp";
    query.descending = true;
    getDocuments(query, FirestoreSource::defaultSource, retryBudget(1),
                 [completion = std::move(completion)](std::expected<Documents, foundation::Error> documents) {
                     if (!documents) return completion(std::unexpected(documents.error()));
                     std::vector<MoodTrackerModel> moods;
                     for (const auto& data : *documents)
                         if (auto mood = MoodTrackerModel::fromDictionary(data))
                             moods.push_back(std::move(*mood));
                     completion(std::move(moods));
                 });
}

void UserAccountService::lastHabitActivityDate(Answer<std::optional<foundation::Date>> completion) {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    // Taken before the moods are fetched, so the fallback belongs to the user who asked even if
    // the sign-in changes meanwhile.
    const auto created = user ? user->metadata().creationDate : std::nullopt;
    fetchMoods([created, completion = std::move(completion)](
                   std::expected<std::vector<MoodTrackerModel>, foundation::Error> moods) {
        if (!moods) return completion(std::unexpected(moods.error()));
        // The first tagged mood is the latest one only because fetchMoods orders by timestamp
        // descending; another order there would break this result.
        for (const auto& mood : *moods)
            if (mood.hasHabitTag()) return completion(mood.date);
        completion(created);
    });
}

void UserAccountService::refreshLastHabitActivity(std::function<void()> completion) {
    const auto& store = dependencies_.accountStore;
    const auto habit = store->habitKind();
    // A date already fetched for this habit is never read again here, so the query runs only while
    // it is missing.
    if (!store->isDayCountersEnabled() || habit == AccountStore::HabitKind::none ||
        store->fetchedLastActivity(habit)) {
        if (completion) completion();
        return;
    }
    std::weak_ptr<UserAccountService> weak = weak_from_this();
    lastHabitActivityDate([weak, habit, completion = std::move(completion)](auto date) {
        auto self = weak.lock();
        // Two layers are checked: the read may have failed, and a successful read may still hold
        // no date. In both cases nothing is stored, so a later call tries again. The date goes
        // under the habit chosen at the start, even if the store's habit has changed since.
        if (self && date && *date) self->dependencies_.accountStore->setFetchedLastActivity(habit, **date);
        if (completion) completion();
    });
}

std::string UserAccountService::personalGoal() const {
    if (onboardingAnswers_) {
        const auto found = onboardingAnswers_->find(OnboardingQuestionID::personalGoal);
        if (found != onboardingAnswers_->end() &&
            std::ranges::find(kPersonalGoals, found->second) != kPersonalGoals.end())
            return found->second;
    }
    return "none";
}

bool UserAccountService::hasHabitGoal() const {
    // "none" and "notAnswered" are not in the list, so a user without a goal gets false.
    return std::ranges::find(kHabitGoals, personalGoal()) != kHabitGoals.end();
}

void UserAccountService::syncOnboardingAnswers(const std::optional<UserAccount>& account,
                                               std::function<void()> completion) {
    if (!account) {
        if (completion) completion();
        return;
    }
    // The cloud's answers take effect first, so personalGoal is current even if nothing needs
    // uploading and the method returns early.
    onboardingAnswers_ = account->fetchedOnboarding;
    refreshAffirmationGoal();
    auto answers = account->fetchedOnboarding.value_or(OnboardingAnswers{});
    std::vector<std::string> kept;  // the question keys with a device copy
    const auto& settings = dependencies_.userSettings;
    // Walks the raw values from 1 up to and including infoPreferences; a question numbered above
    // that would not be looked at.
    for (int index = 1; index <= static_cast<int>(OnboardingQuestionID::infoPreferences); ++index) {
        const auto question = static_cast<OnboardingQuestionID>(index);
        const auto local = settings ? settings->onboardingAnswer(key(question)) : std::nullopt;
        if (!local) continue;
        // Noted before the checks below, so after a successful upload the copies the cloud already
        // outranked, and those saying "notAnswered", are removed as well.
        kept.emplace_back(key(question));
        if (!answers.contains(question) && *local != "notAnswered") answers.emplace(question, *local);
    }
    // Nothing was added, so there is no write and the device copies stay. For example, a cloud
    // goal of "sleep" and a device goal of "stress" leave the map unchanged.
    if (answers == account->fetchedOnboarding.value_or(OnboardingAnswers{}) &&
        (account->fetchedOnboarding || answers.empty())) {
        if (completion) completion();
        return;
    }
    // Set before the write, so the merged answers count in this run even if the upload fails.
    onboardingAnswers_ = answers;
    refreshAffirmationGoal();
    auto change = freshAccount();
    change.waitingToUpdateOnboarding = answers;
    // The callback holds its own pointer to the settings and does not use the service, so the
    // copies can be cleared even after the service is gone.
    writeChanges(
        change, [settings, kept, completion = std::move(completion)](std::optional<foundation::Error> error) {
            // The device copies go only once the cloud has the answers.
            if (!error && settings)
                for (const auto& question : kept) settings->setOnboardingAnswer(std::nullopt, question);
            if (completion) completion();
        });
}

}  // namespace zova
