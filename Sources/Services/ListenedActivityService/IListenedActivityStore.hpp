#pragma once

#include <expected>
#include <functional>
#include <vector>

#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "foundation/Error.hpp"

namespace zova {

// Where finished listening records are kept: the signed-in user's records in the cloud
// document store. A record that cannot reach the server yet waits in the store's durable queue
// of pending writes, also across restarts; nothing is written without a signed-in user.
class IListenedActivityStore {
public:
    using SaveCompletion = std::function<void(std::expected<void, foundation::Error>)>;
    using RecordsCompletion =
        std::function<void(std::expected<std::vector<ListenedActivityModel>, foundation::Error>)>;

    virtual ~IListenedActivityStore() = default;
    // The completion (main queue) tells whether the server took it; a queued write may never
    // call back in this process.
    virtual void save(const ListenedActivityModel& record, SaveCompletion completion = {}) = 0;
    // The user's latest records (at most 100), newest first; unreadable documents are skipped.
    virtual void latestRecords(RecordsCompletion completion) const = 0;
};

}  // namespace zova
