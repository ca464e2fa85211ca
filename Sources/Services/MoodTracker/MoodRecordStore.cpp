/*
 * Writes a mood record as one document of the signed-in user and reports the outcome through a
 * completion. The user's id and the record's second form the path, the record supplies its own
 * fields, and the store adds the owner's id. Without a user or a database the save ends early with
 * an error.
 */
#include "Services/MoodTracker/MoodRecordStore.hpp"

#include <cmath>

#include "cloud/Auth.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/FirestoreErrorCode.hpp"
#include "cloud/User.hpp"
#include "foundation/DispatchQueue.hpp"

namespace zova {

CloudMoodRecordStore::CloudMoodRecordStore(std::shared_ptr<cloud::Firestore> firestore,
                                           std::shared_ptr<cloud::Auth> auth, FailureRecorder recordFailure)
    : firestore_(std::move(firestore)), auth_(std::move(auth)), recordFailure_(std::move(recordFailure)) {}

std::string CloudMoodRecordStore::documentPath(const std::string& authUID, foundation::Date date) {
    // Floor keeps rounding downward before 1970 too: -0.5 becomes -1, where the cast alone would
    // give 0.
    const auto seconds = static_cast<std::int64_t>(std::floor(date.timeIntervalSince1970));
    return std::string(MoodTrackerModel::path) + authUID + "_" + std::to_string(seconds);
}

void CloudMoodRecordStore::save(const MoodTrackerModel& record, SaveCompletion completion) {
    const auto user = auth_ ? auth_->currentUser() : nullptr;
    if (!user || !firestore_) {
        // Queued even though the result is known, so the completion does not run inside save. The
        // failure recorder is not told of this case.
        foundation::DispatchQueue::main()->async([completion = std::move(completion)] {
            if (completion)
                completion(std::unexpected(
                    cloud::makeFirestoreError(cloud::FirestoreErrorCode::unauthenticated,
                                              "Moods are written only for a signed-in user")));
        });
        return;
    }
    auto path = documentPath(user->uid(), record.date);
    auto data = record.dictionary();
    data["authUID"] = cloud::Value(user->uid());
    // The callback captures copies, not the store, so it can still run after the store is gone.
    firestore_->document(path).setData(
        std::move(data), true,
        [path, recordFailure = recordFailure_,
         completion = std::move(completion)](std::optional<foundation::Error> error) {
            // The recorder comes first because the error is moved into the completion below.
            if (error && recordFailure) recordFailure(*error, path);
            if (!completion) return;
            if (error)
                completion(std::unexpected(std::move(*error)));
            else
                completion({});
        });
}

}  // namespace zova
