#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "Services/ListenedActivityService/IListenedActivityStore.hpp"

namespace cloud {
class Auth;
class Firestore;
}  // namespace cloud

namespace zova {

// Listening records as documents "users/<uid>/listenedActivity/<seconds>", merged into an
// existing document. Two records of the same second never merge: the later takes the next free
// second (the record's own fields keep its time). The user is always the signed-in one.
class CloudListenedActivityStore final : public IListenedActivityStore {
public:
    CloudListenedActivityStore(std::shared_ptr<cloud::Firestore> firestore,
                               std::shared_ptr<cloud::Auth> auth);

    void save(const ListenedActivityModel& record, SaveCompletion completion = {}) override;
    void latestRecords(RecordsCompletion completion) const override;

    static constexpr std::int64_t kLatestLimit = 100;

private:
    // The document second for a record of `seconds`, after the ones already used.
    std::int64_t claimSecond(std::int64_t seconds);

    std::shared_ptr<cloud::Firestore> firestore_;
    std::shared_ptr<cloud::Auth> auth_;
    std::mutex mutex_;
    std::int64_t lastSecond_ = INT64_MIN;
};

}  // namespace zova
