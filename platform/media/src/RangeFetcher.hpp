#pragma once

#include <cstdint>

namespace media {

// Loads byte ranges of one resource for a `StreamCache`: the asset's resource loader delegate,
// or HTTP range requests. Results go back to the cache, from any thread, never from inside
// `fetch` or `cancel`.
class RangeFetcher {
public:
    virtual ~RangeFetcher() = default;
    // Starts loading `length` bytes at `offset` (-1: to the end); the first fetch also asks
    // what the resource is (its length, whether ranges can be asked for).
    virtual void fetch(std::uint64_t id, std::int64_t offset, std::int64_t length, bool wantsInformation) = 0;
    virtual void cancel(std::uint64_t id) = 0;
};

}  // namespace media
