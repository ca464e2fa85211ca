#pragma once

#include "foundation/URLProtocolClient.hpp"
#include "foundation/URLRequest.hpp"

#include <memory>
#include <utility>

namespace foundation {

// One load of one request by one way of loading (HTTP, files, app resources, a test table).
// `startLoading` begins it; `stopLoading` ends it early, after which the client hears nothing
// more that matters (late reports are ignored by the task).
class URLProtocol {
public:
    URLProtocol(URLRequest request, std::shared_ptr<URLProtocolClient> client)
        : request_(std::move(request)), client_(std::move(client)) {}
    virtual ~URLProtocol() = default;
    URLProtocol(const URLProtocol&) = delete;
    URLProtocol& operator=(const URLProtocol&) = delete;

    const URLRequest& request() const { return request_; }
    const std::shared_ptr<URLProtocolClient>& client() const { return client_; }

    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;

private:
    URLRequest request_;
    std::shared_ptr<URLProtocolClient> client_;
};

}  // namespace foundation
