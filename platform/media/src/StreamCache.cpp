/*
 * Keeps the bytes of one resource behind a single mutex and lets readers wait on one condition
 * variable. A read that misses its bytes plans a fetch under the lock, starts it with the lock
 * dropped and then waits; receive stores what arrives, and finish ends the fetch and may plan the
 * next. Fetches are known by id, so a callback whose id is no longer pending has no effect. Once
 * set, a failure or the cancelled state of the cache is not cleared.
 */
#include "StreamCache.hpp"

#include "RangeFetcher.hpp"
#include "media/MediaError.hpp"

#include "foundation/BackgroundActivity.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace media {

// A blocking view of the cache. It shares ownership, so the cache lives as long as its readers do,
// and its own cancelled_ flag ends this reader alone.
class StreamCache::Reader final : public ByteSource {
public:
    Reader(std::shared_ptr<StreamCache> cache, std::shared_ptr<ActivityBaton> baton)
        : cache_(std::move(cache)), baton_(std::move(baton)) {}

    std::expected<std::size_t, foundation::Error> read(std::int64_t offset, std::uint8_t* buffer,
                                                       std::size_t length) override {
        auto& cache = *cache_;
        std::unique_lock lock(cache.mutex_);
        while (true) {
            // These tests run again after every wake and come before the lookup, so after a
            // failure even bytes already present are refused.
            if (cancelled_.load())
                return std::unexpected(makeMediaError(MediaErrorCode::operationCancelled, "cancelled"));
            if (cache.failure_) return std::unexpected(*cache.failure_);
            if (cache.cancelled_)
                return std::unexpected(makeMediaError(MediaErrorCode::operationCancelled, "cancelled"));
            std::optional<Pending> toFetch;
            bool wantsInformation = false;
            // Until the information is known, the offset asked for plays no part: one reader
            // fetches the first chunk together with the information, and the others wait for it.
            if (!cache.informationKnown_) {
                wantsInformation = !cache.informationRequested_;
                if (wantsInformation) toFetch = cache.planFetch(0, true);
            } else {
                if (cache.length_ && offset >= *cache.length_) return 0;
                const std::int64_t present = cache.loaded_.contiguousFrom(offset);
                if (present > 0) {
                    // The count stops at the first gap, so a read can be short: with bytes present
                    // up to 262144, asking for 4096 at 262000 returns 144.
                    const auto count = static_cast<std::size_t>(
                        std::min<std::int64_t>(present, static_cast<std::int64_t>(length)));
                    cache.bytes_.read(offset, buffer, static_cast<std::int64_t>(count));
                    return count;
                }
                if (!cache.coveredByPending(offset)) toFetch = cache.planFetch(offset, false);
            }
            if (toFetch) {
                // startFetch locks mutex_ itself, and so would a fetcher that answers on this
                // thread. The state may have changed once the lock is back, hence another turn of
                // the loop before any wait.
                lock.unlock();
                cache.startFetch(*toFetch, wantsInformation);
                lock.lock();
                continue;
            }
            // Nothing to do but wait for the bytes: let manual time move on meanwhile.
            cache.waiting_.push_back(baton_);
            // The baton was queued first, so that wakeReaders can take it back on this reader's
            // behalf.
            baton_->release();
            foundation::BackgroundActivity::Blocked blocked;
            cache.arrived_.wait(lock);
        }
    }

    std::optional<std::int64_t> size() override {
        std::lock_guard lock(cache_->mutex_);
        return cache_->length_;
    }

    void cancel() override {
        cancelled_.store(true);
        // A reader holds the mutex from its check of cancelled_ until it sleeps, so locking here
        // keeps the notify from falling between the two.
        std::lock_guard lock(cache_->mutex_);
        cache_->arrived_.notify_all();
    }

private:
    std::shared_ptr<StreamCache> cache_;
    std::shared_ptr<ActivityBaton> baton_;
    std::atomic<bool> cancelled_{false};
};

void StreamCache::setFetcher(std::shared_ptr<RangeFetcher> fetcher) {
    std::lock_guard lock(mutex_);
    fetcher_ = std::move(fetcher);
}

// Needs a cache owned by a shared_ptr, as shared_from_this throws otherwise.
std::shared_ptr<ByteSource> StreamCache::makeReader(std::shared_ptr<ActivityBaton> baton) {
    return std::make_shared<Reader>(shared_from_this(), std::move(baton));
}

// Lets a reader wait instead of asking for the same bytes twice. A fetch of [0, 262144) covers
// offset 1000 but not 262144, because the end is exclusive.
bool StreamCache::coveredByPending(std::int64_t offset) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& pending) {
        // A running fetch covers what lies ahead of it, close enough to wait for.
        const std::int64_t written = loaded_.firstGapFrom(pending.start);
        return offset >= pending.start && (pending.end < 0 || offset < pending.end) &&
               offset < written + 2 * kChunkBytes;
    });
}

// Lists the fetch as pending under the caller's lock, so other readers see it before it starts.
// With a length of 600000, offset 524288 gives the end 600000, not 786432.
std::optional<StreamCache::Pending> StreamCache::planFetch(std::int64_t offset, bool wantsInformation) {
    if (wantsInformation) informationRequested_ = true;
    std::int64_t end = offset + kChunkBytes;
    if (length_) end = std::min(end, *length_);
    if (!byteRangeAccess_) end = -1;  // only the whole resource can be asked for
    Pending pending{nextId_++, byteRangeAccess_ ? offset : 0, end};
    pending_.push_back(pending);
    return pending;
}

// Plans only when nothing is pending. With a length of 600000 and [0, 262144) present, the next
// fetch starts at 262144. After a reader has jumped ahead, this goes back to the earliest hole.
std::optional<StreamCache::Pending> StreamCache::planReadAhead() {
    if (cancelled_ || failure_ || !informationKnown_ || !pending_.empty() || !length_) return std::nullopt;
    // The first byte missing from the start of the resource on.
    const std::int64_t next = loaded_.firstGapFrom(0);
    if (next >= *length_) return std::nullopt;
    return planFetch(next, false);
}

void StreamCache::startFetch(const Pending& pending, bool wantsInformation) {
    std::shared_ptr<RangeFetcher> fetcher;
    {
        std::lock_guard lock(mutex_);
        fetcher = fetcher_;
    }
    if (!fetcher) {
        // Going through finish removes the pending entry and wakes the readers with a failure; a
        // plain return would leave them waiting.
        finish(pending.id,
               makeMediaError(MediaErrorCode::contentIsUnavailable, "nothing can load this address"));
        return;
    }
    const std::int64_t length = pending.end < 0 ? -1 : pending.end - pending.start;
    fetcher->fetch(pending.id, pending.start, length, wantsInformation);
}

// The caller holds mutex_, so the batons are taken back before any woken reader can run.
void StreamCache::wakeReaders() {
    for (auto& baton : waiting_) baton->take();
    waiting_.clear();
    arrived_.notify_all();
}

void StreamCache::receiveInformation(std::optional<std::int64_t> length, bool byteRangeAccessSupported) {
    std::lock_guard lock(mutex_);
    informationKnown_ = true;
    byteRangeAccess_ = byteRangeAccessSupported;
    // A missing or negative length leaves length_ as it was, yet the information counts as known
    // and reading can go on.
    if (length && *length >= 0) length_ = length;
    wakeReaders();
}

void StreamCache::receive(std::uint64_t id, std::int64_t offset, const std::uint8_t* bytes,
                          std::size_t count) {
    std::lock_guard lock(mutex_);
    if (cancelled_ || offset < 0 || count == 0) return;
    if (std::none_of(pending_.begin(), pending_.end(),
                     [&](const Pending& pending) { return pending.id == id; }))
        return;
    std::int64_t end = offset + static_cast<std::int64_t>(count);
    if (length_) end = std::min(end, *length_);  // never past what the resource said it holds
    // With a length of 1000, 200 bytes at 900 are cut to 100, and bytes that start at 1000 or
    // later are dropped here.
    if (end <= offset) return;
    bytes_.write(offset, bytes, end - offset);
    loaded_.insert(offset, end);
    wakeReaders();
}

// Even a fetch that ended without an error fails the cache when no information came, or when
// nothing is present at its start and that start lies before the known end.
void StreamCache::finish(std::uint64_t id, std::optional<foundation::Error> error) {
    std::optional<Pending> next;
    {
        std::lock_guard lock(mutex_);
        auto found = std::find_if(pending_.begin(), pending_.end(),
                                  [&](const Pending& pending) { return pending.id == id; });
        if (found == pending_.end()) return;
        const Pending done = *found;
        pending_.erase(found);
        if (error) {
            failure_ = std::move(error);
        } else if (!informationKnown_) {
            failure_ = makeMediaError(MediaErrorCode::contentIsUnavailable,
                                      "the loader gave no content information");
        } else if (loaded_.contiguousFrom(done.start) == 0 && (!length_ || done.start < *length_)) {
            failure_ =
                makeMediaError(MediaErrorCode::contentIsUnavailable, "the loader finished without data");
        } else if (!byteRangeAccess_ && !length_) {
            length_ = loaded_.firstGapFrom(0);  // a whole-resource load that ended: that is all there is
        }
        if (!failure_) next = planReadAhead();
        wakeReaders();
    }
    // Started outside the block because startFetch takes the lock again.
    if (next) startFetch(*next, false);
}

void StreamCache::cancelAll() {
    std::vector<Pending> pending;
    std::shared_ptr<RangeFetcher> fetcher;
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        // Emptying the list first makes late answers miss their id. The fetcher is told after the
        // lock is released, since a cancelled request may report back through finish.
        pending.swap(pending_);
        fetcher = fetcher_;
        wakeReaders();
    }
    if (fetcher) {
        for (const auto& item : pending) fetcher->cancel(item.id);
    }
}

std::optional<std::int64_t> StreamCache::length() const {
    std::lock_guard lock(mutex_);
    return length_;
}

std::vector<RangeSet::Range> StreamCache::loadedRanges() const {
    std::lock_guard lock(mutex_);
    return loaded_.ranges();
}

std::optional<foundation::Error> StreamCache::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

}  // namespace media
