#pragma once

#include "foundation/Date.hpp"
#include "foundation/HTTPHeaderFields.hpp"
#include "foundation/URLProtocolClass.hpp"
#include "foundation/URLRequest.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace foundation {

// The settings every task of a session shares.
struct URLSessionConfiguration {
    static URLSessionConfiguration defaultConfiguration() { return URLSessionConfiguration(); }
    // Keeps nothing on disk (no responses are cached by either kind).
    static URLSessionConfiguration ephemeral() {
        URLSessionConfiguration configuration;
        configuration.isEphemeral = true;
        return configuration;
    }

    bool isEphemeral = false;
    // Seconds a task may wait for more data (a request's own time limit, when it sets one other
    // than the default, takes its place).
    TimeInterval timeoutIntervalForRequest = 60;
    // Seconds a whole task may take.
    TimeInterval timeoutIntervalForResource = 7 * 24 * 3600;
    // The most body bytes a task takes, counted as delivered (after any content decoding, so a
    // small compressed answer that inflates beyond it counts in full); a task that receives
    // more fails with `URLError::dataLengthExceedsMaximum`. Nothing: no limit.
    std::optional<std::uint64_t> maximumResponseBytes;
    // Added to every request that does not set the field itself.
    HTTPHeaderFields httpAdditionalHeaders;
    int httpMaximumConnectionsPerHost = 6;
    // Redirects followed before a task fails with `httpTooManyRedirects`.
    int httpMaximumRedirects = 16;
    URLRequest::CachePolicy requestCachePolicy = URLRequest::CachePolicy::useProtocolCachePolicy;
    // Accepted: a task without connectivity fails at once rather than waiting.
    bool waitsForConnectivity = false;
    // Asked before the registered and built-in ways of loading.
    std::vector<std::shared_ptr<URLProtocolClass>> protocolClasses;
};

}  // namespace foundation
