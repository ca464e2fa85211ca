#pragma once

#include "foundation/Error.hpp"
#include "foundation/URLRequest.hpp"
#include "foundation/URLResponse.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace foundation {

// What a protocol reports while it loads, from any thread, in this order: an optional redirect
// (which ends this protocol's load), or one response, then body bytes, then finish or failure.
class URLProtocolClient {
public:
    virtual ~URLProtocolClient() = default;

    virtual void wasRedirected(URLRequest newRequest,
                               std::shared_ptr<const URLResponse> redirectResponse) = 0;
    virtual void didReceiveResponse(std::shared_ptr<const URLResponse> response) = 0;
    virtual void didLoadData(const std::uint8_t* bytes, std::size_t count) = 0;
    virtual void didFinishLoading() = 0;
    virtual void didFailWithError(Error error) = 0;
};

}  // namespace foundation
