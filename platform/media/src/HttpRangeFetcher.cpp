/*
 * Turns one byte-range request into an HTTP data task and passes the answer on to a stream cache.
 * A fetch creates a task with its own delegate; the delegate reads the status and total length
 * from the response, places the chunks at their position in the resource, and reports the end
 * under the request's id. The cache is held weakly throughout, so late callbacks do nothing once
 * it is gone. Running tasks sit in a registry shared by the fetcher and its delegates, guarded by
 * its own mutex, so a task can be cancelled by id or taken out when it completes.
 */
#include "HttpRangeFetcher.hpp"

#include "StreamCache.hpp"
#include "media/MediaError.hpp"

#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URLError.hpp"
#include "foundation/URLSession.hpp"

#include <charconv>
#include <string>

namespace media {
namespace {

// The total length from "Content-Range: bytes 0-99/1234", when it is given.
std::optional<std::int64_t> totalFromContentRange(const std::string& value) {
    const auto slash = value.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    std::int64_t total = 0;
    const char* begin = value.data() + slash + 1;
    const char* end = value.data() + value.size();
    auto [ptr, error] = std::from_chars(begin, end, total);
    // from_chars accepts a minus sign, hence the check for a negative total; ptr != end rejects a
    // number followed by other text.
    if (error != std::errc() || ptr != end || total < 0) return std::nullopt;
    return total;
}

// One range request: where its bytes go and what its response said.
class RangeTaskDelegate final : public foundation::URLSessionDelegate {
public:
    RangeTaskDelegate(std::uint64_t id, std::int64_t offset, bool wantsInformation,
                      std::weak_ptr<StreamCache> cache, foundation::URL origin,
                      foundation::HTTPHeaderFields headers,
                      std::weak_ptr<HttpRangeFetcher::Registry> registry)
        : id_(id),
          offset_(offset),
          wantsInformation_(wantsInformation),
          cache_(std::move(cache)),
          origin_(std::move(origin)),
          headers_(std::move(headers)),
          registry_(std::move(registry)) {}

    // The asset's own header fields (a token, say) go only to the origin they were meant for:
    // a redirect elsewhere, or from https to http, drops them.
    void willPerformHTTPRedirection(
        foundation::URLSession&, foundation::URLSessionTask&, const foundation::HTTPURLResponse&,
        foundation::URLRequest newRequest,
        foundation::CompletionHandler<void(std::optional<foundation::URLRequest>)> completion) override {
        const auto& target = newRequest.url;
        const bool sameOrigin = target.scheme() == origin_.scheme() && target.host() == origin_.host() &&
                                target.port() == origin_.port();
        if (!sameOrigin) {
            // Clearing goes by the names in the asset's fields, so the Range field added by fetch
            // stays on the redirected request unless the asset names it as well.
            for (const auto& [name, value] : headers_) newRequest.setValue(std::nullopt, name);
        }
        completion(std::move(newRequest));
    }

    void didReceiveResponse(foundation::URLSession&, foundation::URLSessionDataTask&,
                            const foundation::URLResponse& response) override {
        const auto* http = response.asHTTPURLResponse();
        if (http == nullptr) return;
        status_ = http->statusCode();
        // An error page must not be taken for media: its length is not reported here, its body is
        // dropped in didReceiveData, and the failure is reported on completion.
        if (status_ >= 400) return;
        auto cache = cache_.lock();
        if (!cache) return;
        if (status_ == 206) {
            const auto total = totalFromContentRange(http->value("Content-Range").value_or(""));
            // A request that asked for information gets an answer even when the total is unknown;
            // other requests report only a total they actually found.
            if (wantsInformation_ || total) cache->receiveInformation(total, true);
        } else {
            // The whole resource from its start, whatever was asked for.
            offset_ = 0;
            // With offset_ back at 0, a request for byte 5000 that gets the whole resource stores
            // its first chunk at 0, not at 5000. A negative length means unknown.
            const auto length = response.expectedContentLength();
            cache->receiveInformation(length >= 0 ? std::optional<std::int64_t>(length) : std::nullopt,
                                      false);
        }
    }

    void didReceiveData(foundation::URLSession&, foundation::URLSessionDataTask&,
                        const foundation::Data& data) override {
        if (status_ >= 400) return;
        // Chunks follow one another: with an offset of 1000, chunks of 400 and 300 bytes go to
        // 1000 and 1400.
        if (auto cache = cache_.lock()) cache->receive(id_, offset_ + received_, data.data(), data.size());
        received_ += static_cast<std::int64_t>(data.size());
    }

    void didCompleteWithError(foundation::URLSession&, foundation::URLSessionTask&,
                              const std::optional<foundation::Error>& error) override {
        if (auto registry = registry_.lock()) {
            // The lock ends with this block, before the cache is told, so the registry mutex is
            // not held during finish. Erasing an id that cancel has already removed does nothing.
            std::lock_guard lock(registry->mutex);
            registry->tasks.erase(id_);
        }
        auto cache = cache_.lock();
        if (!cache) return;
        // A transport error takes precedence over the status; a status below 400 without an error
        // counts as success.
        if (error) {
            cache->finish(id_, *error);
        } else if (status_ >= 400) {
            auto failure = makeMediaError(MediaErrorCode::contentIsUnavailable,
                                          "the server answered " + std::to_string(status_) + " (" +
                                              foundation::HTTPURLResponse::localizedString(status_) + ")");
            // Callers tell a refusal (4xx) from a passing fault by the status.
            failure.userInfo[kMediaErrorHTTPStatusCodeKey] = std::to_string(status_);
            cache->finish(id_, std::move(failure));
        } else {
            cache->finish(id_, std::nullopt);
        }
    }

private:
    std::uint64_t id_;
    // Position in the resource of the first body byte, reset to 0 when the server sends the whole
    // resource.
    std::int64_t offset_;
    bool wantsInformation_;
    std::weak_ptr<StreamCache> cache_;
    foundation::URL origin_;
    foundation::HTTPHeaderFields headers_;
    std::weak_ptr<HttpRangeFetcher::Registry> registry_;
    // Stays 0 until an HTTP response arrives.
    int status_ = 0;
    std::int64_t received_ = 0;
};

}  // namespace

HttpRangeFetcher::HttpRangeFetcher(foundation::URL url, foundation::HTTPHeaderFields headers,
                                   std::weak_ptr<StreamCache> cache)
    : url_(std::move(url)),
      headers_(std::move(headers)),
      cache_(std::move(cache)),
      session_(foundation::URLSession::make(foundation::URLSessionConfiguration::ephemeral())) {}

// Delegates may outlive the fetcher; they reach the registry through a weak pointer and skip it
// once it is gone.
HttpRangeFetcher::~HttpRangeFetcher() { session_->invalidateAndCancel(); }

void HttpRangeFetcher::fetch(std::uint64_t id, std::int64_t offset, std::int64_t length,
                             bool wantsInformation) {
    foundation::URLRequest request(url_);
    for (const auto& [name, value] : headers_) request.setValue(value, name);
    std::string range = "bytes=" + std::to_string(offset) + "-";
    // The end of a byte range is inclusive: offset 100 and length 50 give "bytes=100-149". A
    // length of 0 or less leaves the range open, "bytes=100-".
    if (length > 0) range += std::to_string(offset + length - 1);
    request.setValue(range, "Range");
    auto task = session_->dataTask(std::move(request));
    task->setDelegate(
        std::make_shared<RangeTaskDelegate>(id, offset, wantsInformation, cache_, url_, headers_, registry_));
    {
        // Registered before resume, since a task that completed first would find nothing to erase
        // and would then stay in the registry.
        std::lock_guard lock(registry_->mutex);
        registry_->tasks[id] = task;
    }
    task->resume();
}

void HttpRangeFetcher::cancel(std::uint64_t id) {
    // Keeps the task alive after its entry is erased, so it can be cancelled outside the lock,
    // which the delegate's completion also takes. An unknown or finished id is ignored.
    std::shared_ptr<foundation::URLSessionDataTask> task;
    {
        std::lock_guard lock(registry_->mutex);
        auto found = registry_->tasks.find(id);
        if (found == registry_->tasks.end()) return;
        task = found->second;
        registry_->tasks.erase(found);
    }
    task->cancel();
}

}  // namespace media
