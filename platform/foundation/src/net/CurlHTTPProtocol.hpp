#pragma once

#include "foundation/URLProtocolClass.hpp"

namespace foundation::detail {

// http and https over libcurl. Redirects are not followed by curl: a 301, 302, 303, 307 or 308
// with a usable Location to another http(s) address is reported to the task, which decides.
class CurlHTTPProtocolClass final : public URLProtocolClass {
public:
    bool canInit(const URLRequest& request) const override;
    std::shared_ptr<URLProtocol> makeProtocol(URLRequest request,
                                              std::shared_ptr<URLProtocolClient> client) const override;
};

// The request to follow a redirect with: 303 (and 301/302 after POST) become a GET without a
// body; credentials and cookies are not carried to another host.
URLRequest redirectedRequest(const URLRequest& request, int statusCode, const URL& location);

}  // namespace foundation::detail
