/*
 * Carries the bytes of one range from the delegate to whoever supplied the sink. The requested
 * range is fixed at construction, while `currentOffset_` moves forward under the mutex with each
 * `respond`, which passes every non-empty piece on with its own offset.
 */
#pragma once

#include "foundation/Data.hpp"

#include <cstdint>
#include <functional>
#include <mutex>

namespace media {

// The bytes a loading request asks for. `respond(with:)` hands over the next bytes, from
// `currentOffset` on; it may be called several times, from any thread.
class AVAssetResourceLoadingDataRequest {
public:
    using Sink = std::function<void(std::int64_t offset, const foundation::Data& data)>;

    AVAssetResourceLoadingDataRequest(std::int64_t requestedOffset, std::int64_t requestedLength,
                                      bool requestsAllDataToEndOfResource, Sink sink)
        : requestedOffset_(requestedOffset),
          requestedLength_(requestedLength),
          requestsAllDataToEndOfResource_(requestsAllDataToEndOfResource),
          currentOffset_(requestedOffset),
          sink_(std::move(sink)) {}

    std::int64_t requestedOffset() const { return requestedOffset_; }
    std::int64_t requestedLength() const { return requestedLength_; }
    bool requestsAllDataToEndOfResource() const { return requestsAllDataToEndOfResource_; }
    std::int64_t currentOffset() const {
        std::lock_guard lock(mutex_);
        return currentOffset_;
    }

    // Starting at 1000, pieces of 200 and 300 bytes reach the sink at 1000 and 1200 and leave the
    // offset at 1500.
    void respond(const foundation::Data& data) {
        std::int64_t offset = 0;
        {
            std::lock_guard lock(mutex_);
            offset = currentOffset_;
            currentOffset_ += static_cast<std::int64_t>(data.size());
        }
        // Called after the lock is released, so the sink may read `currentOffset()` without
        // deadlock. Concurrent calls may arrive out of order; the offset tells where each piece
        // belongs.
        if (sink_ && !data.empty()) sink_(offset, data);
    }

private:
    const std::int64_t requestedOffset_;
    const std::int64_t requestedLength_;
    const bool requestsAllDataToEndOfResource_;
    mutable std::mutex mutex_;
    std::int64_t currentOffset_;
    Sink sink_;
};

}  // namespace media
