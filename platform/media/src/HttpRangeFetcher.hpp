#pragma once

#include "RangeFetcher.hpp"

#include "foundation/HTTPHeaderFields.hpp"
#include "foundation/URL.hpp"

#include <map>
#include <memory>
#include <mutex>

namespace foundation {
class URLSession;
class URLSessionDataTask;
}  // namespace foundation

namespace media {

class StreamCache;

// Fetches byte ranges of an http(s) resource with range requests through the URL session,
// sending the asset's header fields. A server that ignores ranges sends the whole resource,
// which the cache then takes from its start.
class HttpRangeFetcher final : public RangeFetcher {
public:
    HttpRangeFetcher(foundation::URL url, foundation::HTTPHeaderFields headers,
                     std::weak_ptr<StreamCache> cache);
    ~HttpRangeFetcher() override;

    void fetch(std::uint64_t id, std::int64_t offset, std::int64_t length, bool wantsInformation) override;
    void cancel(std::uint64_t id) override;

private:
    foundation::URL url_;
    foundation::HTTPHeaderFields headers_;
    std::weak_ptr<StreamCache> cache_;
    std::shared_ptr<foundation::URLSession> session_;

public:
    // Running tasks, shared with their delegates, which take their task out when it ends.
    struct Registry {
        std::mutex mutex;
        std::map<std::uint64_t, std::shared_ptr<foundation::URLSessionDataTask>> tasks;
    };

private:
    std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
};

}  // namespace media
