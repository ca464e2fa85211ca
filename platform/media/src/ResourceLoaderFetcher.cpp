/*
 * Turns a request for a byte range into a loading request for the resource loader and feeds the
 * answers into the StreamCache. Bytes travel from the data request's callback to receive, and the
 * end of the request travels from the completion callback to finish, both under the id given to
 * fetch. The callbacks hold the cache and the registry weakly, so a late answer finds nothing to
 * act on once these are gone. The registry's mutex is never held while the loader or the cache is
 * called.
 */
#include "ResourceLoaderFetcher.hpp"

#include "StreamCache.hpp"
#include "media/AVAssetResourceLoader.hpp"
#include "media/AVAssetResourceLoadingRequest.hpp"
#include "media/MediaError.hpp"

#include <atomic>

namespace media {

namespace {

// Hands the delegate's content information to the cache once: with the first bytes, or when
// the request finishes, whichever comes first (the delegate fills it in before either).
struct InformationRelay {
    // Weak because the request's own callbacks hold this relay; a shared pointer would close an
    // ownership cycle.
    std::weak_ptr<AVAssetResourceLoadingRequest> request;
    std::atomic<bool> sent{false};

    void relay(StreamCache& cache) {
        auto loading = request.lock();
        if (!loading || sent.exchange(true)) return;
        const auto* information = loading->contentInformationRequest();
        if (information == nullptr) return;
        cache.receiveInformation(information->contentLength > 0
                                     ? std::optional<std::int64_t>(information->contentLength)
                                     : std::nullopt,
                                 information->isByteRangeAccessSupported);
    }
};

}  // namespace

void ResourceLoaderFetcher::fetch(std::uint64_t id, std::int64_t offset, std::int64_t length,
                                  bool wantsInformation) {
    auto loader = loader_.lock();
    auto cache = cache_.lock();
    if (!loader || !cache) return;
    std::weak_ptr<StreamCache> weakCache = cache;
    auto relay = std::make_shared<InformationRelay>();
    // A negative length means up to the end: fetch(id, 0, -1) gives offset 0, length 0 and true as
    // the third argument.
    auto data = std::make_shared<AVAssetResourceLoadingDataRequest>(
        offset, length < 0 ? 0 : length, length < 0,
        [weakCache, relay, id](std::int64_t at, const foundation::Data& bytes) {
            auto cache = weakCache.lock();
            if (!cache) return;
            // The information goes first, so the cache already knows the length when it trims the
            // bytes that follow.
            relay->relay(*cache);
            cache->receive(id, at, bytes.data(), bytes.size());
        });
    foundation::URLRequest urlRequest(url_);
    urlRequest.allHTTPHeaderFields = headers_;
    auto request = std::make_shared<AVAssetResourceLoadingRequest>(
        std::move(urlRequest), wantsInformation, data,
        [weakCache, relay, id, weakRegistry = std::weak_ptr<Registry>(registry_)](
            AVAssetResourceLoadingRequest&, std::optional<foundation::Error> error) {
            if (auto registry = weakRegistry.lock()) {
                // The lock ends before finish is called, because finish may start the next fetch,
                // which locks this mutex again.
                std::lock_guard lock(registry->mutex);
                registry->requests.erase(id);
            }
            auto cache = weakCache.lock();
            if (!cache) return;
            if (!error) relay->relay(*cache);
            cache->finish(id, std::move(error));
        });
    relay->request = request;
    {
        // Registered before the dispatch, so that a request completing at once finds its entry to
        // erase.
        std::lock_guard lock(registry_->mutex);
        registry_->requests[id] = request;
    }
    loader->dispatch(request);
}

// Takes the request out under the lock and cancels it afterwards, since a completion run by the
// cancel would lock the same mutex. An id that is unknown or already finished is ignored.
void ResourceLoaderFetcher::cancel(std::uint64_t id) {
    std::shared_ptr<AVAssetResourceLoadingRequest> request;
    {
        std::lock_guard lock(registry_->mutex);
        auto found = registry_->requests.find(id);
        if (found == registry_->requests.end()) return;
        request = found->second;
        registry_->requests.erase(found);
    }
    if (auto loader = loader_.lock()) loader->dispatchCancel(request);
}

}  // namespace media
