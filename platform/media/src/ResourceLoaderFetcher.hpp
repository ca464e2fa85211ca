#pragma once

#include "RangeFetcher.hpp"

#include "foundation/HTTPHeaderFields.hpp"
#include "foundation/URL.hpp"

#include <map>
#include <memory>
#include <mutex>

namespace media {

class AVAssetResourceLoader;
class AVAssetResourceLoadingRequest;
class StreamCache;

// Fetches byte ranges by asking the asset's resource loader delegate.
class ResourceLoaderFetcher final : public RangeFetcher {
public:
    // `headers`: the asset's header fields, carried on every loading request's URL request.
    ResourceLoaderFetcher(foundation::URL url, foundation::HTTPHeaderFields headers,
                          std::weak_ptr<AVAssetResourceLoader> loader, std::weak_ptr<StreamCache> cache)
        : url_(std::move(url)),
          headers_(std::move(headers)),
          loader_(std::move(loader)),
          cache_(std::move(cache)) {}

    void fetch(std::uint64_t id, std::int64_t offset, std::int64_t length, bool wantsInformation) override;
    void cancel(std::uint64_t id) override;

private:
    foundation::URL url_;
    foundation::HTTPHeaderFields headers_;
    std::weak_ptr<AVAssetResourceLoader> loader_;
    std::weak_ptr<StreamCache> cache_;
    // Outstanding requests; shared so a request the delegate still holds never reaches a
    // fetcher that is gone.
    struct Registry {
        std::mutex mutex;
        std::map<std::uint64_t, std::shared_ptr<AVAssetResourceLoadingRequest>> requests;
    };
    std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
};

}  // namespace media
