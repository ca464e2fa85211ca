#pragma once

#include "foundation/Data.hpp"
#include "foundation/Date.hpp"
#include "foundation/HTTPHeaderFields.hpp"
#include "foundation/URL.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// One request to load a URL, as the platform describes it.
struct URLRequest {
    enum class CachePolicy {
        useProtocolCachePolicy,
        reloadIgnoringLocalCacheData,
        reloadIgnoringLocalAndRemoteCacheData,
        returnCacheDataElseLoad,
        returnCacheDataDontLoad,
        reloadRevalidatingCacheData,
    };

    static constexpr TimeInterval kDefaultTimeoutInterval = 60;

    explicit URLRequest(URL url, CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy,
                        TimeInterval timeoutInterval = kDefaultTimeoutInterval)
        : url(std::move(url)), cachePolicy(cachePolicy), timeoutInterval(timeoutInterval) {}

    URL url;
    std::string httpMethod = "GET";
    HTTPHeaderFields allHTTPHeaderFields;
    std::optional<Data> httpBody;
    CachePolicy cachePolicy;
    // Seconds a load may wait for more data before it fails with `timedOut`.
    TimeInterval timeoutInterval;
    // A hint for HTTP/3; accepted and not needed by the transfer engine.
    bool assumesHTTP3Capable = false;

    std::optional<std::string> value(std::string_view headerField) const {
        return allHTTPHeaderFields.value(headerField);
    }
    void setValue(std::optional<std::string_view> value, std::string_view headerField) {
        allHTTPHeaderFields.set(headerField, value);
    }
    void addValue(std::string_view value, std::string_view headerField) {
        allHTTPHeaderFields.add(headerField, value);
    }

    friend bool operator==(const URLRequest&, const URLRequest&) = default;
};

}  // namespace foundation
