#include "foundation/StubURLProtocol.hpp"

#include "CurlHTTPProtocol.hpp"

#include "foundation/DispatchQueue.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URLError.hpp"

#include <atomic>

namespace foundation {
namespace {

class StubLoad final : public URLProtocol, public std::enable_shared_from_this<StubLoad> {
public:
    StubLoad(URLRequest request, std::shared_ptr<URLProtocolClient> client,
             std::shared_ptr<const StubURLProtocol> table)
        : URLProtocol(std::move(request), std::move(client)), table_(std::move(table)) {}

    void startLoading() override {
        auto answer = table_->answer(request());
        const auto delay = answer ? answer->delay : Duration{0};
        auto deliver = [self = shared_from_this(), answer = std::move(answer)]() mutable {
            self->deliver(answer);
        };
        if (delay <= Duration{0}) {
            DispatchQueue::global()->async(std::move(deliver));
            return;
        }
        clock_ = Clock::shared();
        const auto token = clock_->scheduleAfter(delay, std::move(deliver));
        std::lock_guard lock(mutex_);
        token_ = token;
    }

    void stopLoading() override {
        stopped_ = true;
        std::optional<Clock::Token> token;
        {
            std::lock_guard lock(mutex_);
            token = std::exchange(token_, std::nullopt);
        }
        if (token && clock_) clock_->cancel(*token);
    }

private:
    void deliver(const std::optional<StubURLProtocol::Response>& answer) {
        if (stopped_) return;
        const auto& url = request().url;
        if (!answer) {
            client()->didFailWithError(URLError::make(URLError::cannotFindHost, url));
            return;
        }
        if (answer->failure) {
            client()->didFailWithError(*answer->failure);
            return;
        }
        auto response = std::make_shared<HTTPURLResponse>(url, answer->statusCode, answer->headers);
        if (answer->statusCode >= 300 && answer->statusCode < 400) {
            if (const auto location = answer->headers.value("Location"))
                if (auto target = URL::make(*location, url)) {
                    client()->wasRedirected(detail::redirectedRequest(request(), answer->statusCode, *target),
                                            response);
                    return;
                }
        }
        client()->didReceiveResponse(std::move(response));
        if (request().httpMethod != "HEAD" && !answer->body.empty())
            client()->didLoadData(answer->body.data(), answer->body.size());
        client()->didFinishLoading();
    }

    std::shared_ptr<const StubURLProtocol> table_;
    std::atomic<bool> stopped_{false};
    std::mutex mutex_;
    std::shared_ptr<Clock> clock_;
    std::optional<Clock::Token> token_;
};

bool isHTTP(const URL& url) {
    return url.scheme() == "http" || url.scheme() == "https" || url.scheme() == "HTTP" ||
           url.scheme() == "HTTPS";
}

}  // namespace

std::shared_ptr<StubURLProtocol> StubURLProtocol::make() { return std::make_shared<StubURLProtocol>(); }

void StubURLProtocol::stub(std::string_view absoluteURL, Response response) {
    std::lock_guard lock(mutex_);
    table_.insert_or_assign(std::string(absoluteURL), std::move(response));
}

void StubURLProtocol::stub(std::string_view absoluteURL, int statusCode, std::string_view body) {
    Response response;
    response.statusCode = statusCode;
    response.body = dataFromString(body);
    stub(absoluteURL, std::move(response));
}

void StubURLProtocol::removeStub(std::string_view absoluteURL) {
    std::lock_guard lock(mutex_);
    table_.erase(std::string(absoluteURL));
}

std::vector<URLRequest> StubURLProtocol::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool StubURLProtocol::canInit(const URLRequest& request) const {
    if (isHTTP(request.url)) return true;
    std::lock_guard lock(mutex_);
    return table_.contains(request.url.absoluteString());
}

std::shared_ptr<URLProtocol> StubURLProtocol::makeProtocol(URLRequest request,
                                                           std::shared_ptr<URLProtocolClient> client) const {
    return std::make_shared<StubLoad>(std::move(request), std::move(client), shared_from_this());
}

std::optional<StubURLProtocol::Response> StubURLProtocol::answer(const URLRequest& request) const {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    const auto found = table_.find(request.url.absoluteString());
    if (found == table_.end()) return std::nullopt;
    return found->second;
}

}  // namespace foundation
