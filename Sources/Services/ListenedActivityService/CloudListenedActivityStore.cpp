/*
 * Writes listening records to the signed-in user's collection and reads the latest ones back. Both
 * operations look up the user at the time of the call and, with nobody signed in, fail through the
 * main queue without touching the document store. A save first claims a document second under the
 * mutex; the last claimed second is kept in memory, so the claims keep apart the records saved
 * through this one object.
 */
#include "Services/ListenedActivityService/CloudListenedActivityStore.hpp"

#include <climits>

#include "cloud/Auth.hpp"
#include "cloud/CollectionReference.hpp"
#include "cloud/DocumentReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/Query.hpp"
#include "cloud/User.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {
namespace {

foundation::Error notSignedIn() {
    return cloud::makeFirestoreError(cloud::FirestoreErrorCode::unauthenticated,
                                     "Listening records are written only for a signed-in user");
}

}  // namespace

CloudListenedActivityStore::CloudListenedActivityStore(std::shared_ptr<cloud::Firestore> firestore,
                                                       std::shared_ptr<cloud::Auth> auth)
    : firestore_(std::move(firestore)), auth_(std::move(auth)) {}

// Claims strictly increase after the first, which passes unchanged because INT64_MIN means nothing
// is claimed yet. Records of seconds 100, 100 and 98 get 100, 101 and 102: an older record also
// moves up, past the last claim.
std::int64_t CloudListenedActivityStore::claimSecond(std::int64_t seconds) {
    std::lock_guard lock(mutex_);
    if (lastSecond_ != INT64_MIN && seconds <= lastSecond_) seconds = lastSecond_ + 1;
    lastSecond_ = seconds;
    return seconds;
}

void CloudListenedActivityStore::save(const ListenedActivityModel& record, SaveCompletion completion) {
    const auto user = auth_->currentUser();
    if (!user) {
        // Deferred, so the completion never runs before save has returned.
        foundation::DispatchQueue::main()->async([completion = std::move(completion)] {
            if (completion) completion(std::unexpected(notSignedIn()));
        });
        return;
    }
    // Built from the claimed second, as in "users/u1/listenedActivity/101"; the record's own
    // path() would give the unclaimed one.
    const auto path =
        "users/" + user->uid() + "/" + ListenedActivityModel::path(claimSecond(record.documentSeconds()));
    // With merging on, fields that dictionary() leaves out, such as an absent "setId", keep their
    // value in a document that already exists.
    firestore_->document(path).setData(
        record.dictionary(), true,
        [completion = std::move(completion)](std::optional<foundation::Error> error) {
            if (!completion) return;
            if (error) {
                completion(std::unexpected(std::move(*error)));
            } else {
                completion({});
            }
        });
}

void CloudListenedActivityStore::latestRecords(RecordsCompletion completion) const {
    const auto user = auth_->currentUser();
    if (!user) {
        foundation::DispatchQueue::main()->async([completion = std::move(completion)] {
            if (completion) completion(std::unexpected(notSignedIn()));
        });
        return;
    }
    // Sorted by the "date" field and not by document name, since a claimed second can differ from
    // the record's time. The collection name must match the prefix in ListenedActivityModel::path.
    firestore_->collection("users/" + user->uid() + "/listenedActivity")
        .order("date", true)
        .limit(kLatestLimit)
        .getDocuments(cloud::FirestoreSource::defaultSource,
                      [completion = std::move(completion)](
                          std::expected<cloud::QuerySnapshot, foundation::Error> snapshot) {
                          if (!completion) return;
                          if (!snapshot) {
                              completion(std::unexpected(std::move(snapshot.error())));
                              return;
                          }
                          std::vector<ListenedActivityModel> records;
                          for (const auto& document : snapshot->documents) {
                              // The limit applies before this filter: 100 documents with 3
                              // unreadable ones give 97 records.
                              if (!document.data()) continue;
                              if (auto record = ListenedActivityModel::fromDictionary(*document.data())) {
                                  records.push_back(std::move(*record));
                              }
                          }
                          completion(std::move(records));
                      });
}

}  // namespace zova
