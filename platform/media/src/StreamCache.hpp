#pragma once

#include "ActivityBaton.hpp"
#include "ByteSource.hpp"
#include "ChunkedBytes.hpp"
#include "RangeSet.hpp"
#include "foundation/Error.hpp"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace media {

class RangeFetcher;

// The bytes of one streamed resource as they arrive, shared by every decoder reading the
// asset (a seek opens a new decoder that finds what is already here). Readers block until the
// bytes they need arrive; the cache asks its fetcher for them and, once a range is in, goes on
// fetching the rest of the resource in order, so the download runs ahead of playback.
class StreamCache : public std::enable_shared_from_this<StreamCache> {
public:
    static constexpr std::int64_t kChunkBytes = 256 * 1024;

    StreamCache() = default;
    void setFetcher(std::shared_ptr<RangeFetcher> fetcher);

    // From the fetcher, any thread.
    void receiveInformation(std::optional<std::int64_t> length, bool byteRangeAccessSupported);
    void receive(std::uint64_t id, std::int64_t offset, const std::uint8_t* bytes, std::size_t count);
    void finish(std::uint64_t id, std::optional<foundation::Error> error);

    std::shared_ptr<ByteSource> makeReader(std::shared_ptr<ActivityBaton> baton);
    // Stops every fetch; readers fail from now on.
    void cancelAll();

    std::optional<std::int64_t> length() const;
    std::vector<RangeSet::Range> loadedRanges() const;
    std::optional<foundation::Error> failure() const;

    class Reader;

private:
    friend class Reader;
    struct Pending {
        std::uint64_t id;
        std::int64_t start;
        std::int64_t end;  // -1: to the end of the resource
    };

    // With the lock held: what to fetch next, if anything; fetched after the lock is dropped.
    std::optional<Pending> planFetch(std::int64_t offset, bool wantsInformation);
    std::optional<Pending> planReadAhead();
    void startFetch(const Pending& pending, bool wantsInformation);
    void wakeReaders();
    bool coveredByPending(std::int64_t offset) const;

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::shared_ptr<RangeFetcher> fetcher_;
    bool informationRequested_ = false;
    bool informationKnown_ = false;
    bool byteRangeAccess_ = true;
    std::optional<std::int64_t> length_;
    ChunkedBytes bytes_;
    RangeSet loaded_;
    std::vector<Pending> pending_;
    std::uint64_t nextId_ = 1;
    std::optional<foundation::Error> failure_;
    bool cancelled_ = false;
    std::vector<std::shared_ptr<ActivityBaton>> waiting_;
};

}  // namespace media
