#include "ResourceLoaderFetcher.hpp"

#include "StreamCache.hpp"
#include "media/AVAssetResourceLoader.hpp"
#include "media/AVAssetResourceLoadingRequest.hpp"
#include "media/MediaError.hpp"

namespace media {

void ResourceLoaderFetcher::fetch(std::uint64_t id, std::int64_t offset, std::int64_t length, bool wantsInformation) {
    auto loader = loader_.lock();
    auto cache = cache_.lock();
    if (!loader || !cache) return;
    std::weak_ptr<StreamCache> weakCache = cache;
    auto data = std::make_shared<AVAssetResourceLoadingDataRequest>(
        offset, length < 0 ? 0 : length, length < 0, [weakCache, id](std::int64_t at, const foundation::Data& bytes) {
            if (auto cache = weakCache.lock()) cache->receive(id, at, bytes.data(), bytes.size());
        });
    auto request = std::make_shared<AVAssetResourceLoadingRequest>(
        foundation::URLRequest(url_), wantsInformation, data,
        [weakCache, id, weakRegistry = std::weak_ptr<Registry>(registry_)](AVAssetResourceLoadingRequest& finished,
                                                                            std::optional<foundation::Error> error) {
            if (auto registry = weakRegistry.lock()) {
                std::lock_guard lock(registry->mutex);
                registry->requests.erase(id);
            }
            auto cache = weakCache.lock();
            if (!cache) return;
            auto* request = finished.contentInformationRequest();
            if (request != nullptr && !error) {
                cache->receiveInformation(request->contentLength > 0 ? std::optional<std::int64_t>(request->contentLength)
                                                                     : std::nullopt,
                                          request->isByteRangeAccessSupported);
            }
            cache->finish(id, std::move(error));
        });
    {
        std::lock_guard lock(registry_->mutex);
        registry_->requests[id] = request;
    }
    loader->dispatch(request);
}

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
