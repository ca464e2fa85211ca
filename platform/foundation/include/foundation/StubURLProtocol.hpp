#pragma once

#include "foundation/Clock.hpp"
#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "foundation/HTTPHeaderFields.hpp"
#include "foundation/URLProtocolClass.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace foundation {

// FOR TESTS: a way of loading that answers from a table instead of the network. Put it in a
// session configuration's `protocolClasses`; it takes every http and https request and every
// address it has an answer for, so nothing of such a session reaches the network.
// Unknown addresses fail with `URLError::cannotFindHost`. Delays run on the shared clock.
class StubURLProtocol final : public URLProtocolClass, public std::enable_shared_from_this<StubURLProtocol> {
public:
    struct Response {
        int statusCode = 200;
        HTTPHeaderFields headers;
        Data body;
        // Time on the shared clock before the answer (or the failure) arrives.
        Duration delay{0};
        // When set, the load fails with this error instead of answering.
        std::optional<Error> failure;
    };

    static std::shared_ptr<StubURLProtocol> make();

    // The answer for `absoluteURL` (matched exactly, query included). A 3xx status with a
    // "Location" header redirects.
    void stub(std::string_view absoluteURL, Response response);
    void stub(std::string_view absoluteURL, int statusCode, std::string_view body);
    void removeStub(std::string_view absoluteURL);

    // Every request that started loading, in order.
    std::vector<URLRequest> requests() const;

    bool canInit(const URLRequest& request) const override;
    std::shared_ptr<URLProtocol> makeProtocol(URLRequest request,
                                              std::shared_ptr<URLProtocolClient> client) const override;

    // For the protocol: what to answer `request`, recording it.
    std::optional<Response> answer(const URLRequest& request) const;

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Response> table_;
    mutable std::vector<URLRequest> requests_;
};

}  // namespace foundation
