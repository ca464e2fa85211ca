/*
 * Decides from the try number and the error whether a failed transfer gets another try, and how
 * long to wait first. The status error made here carries a domain of its own, by which
 * isClientError tells an HTTP code from the same number in another domain, so both must keep using
 * one constant.
 */
#include "Services/MediaDownloader/DownloadRetryPolicy.hpp"

#include <fmt/core.h>
#include <algorithm>

#include "foundation/URLError.hpp"

namespace zova {
namespace {
constexpr const char* kHTTPStatusDomain = "ZovaMediaDownloadHTTPStatus";
}

std::optional<foundation::Duration> DownloadRetryPolicy::delayAfter(int attempt,
                                                                    const foundation::Error& error) const {
    // With the default of 5 the last wait follows try 4 and lasts 8 seconds; the fifth failure
    // gives up.
    if (attempt >= maximumAttempts) return std::nullopt;
    if (isClientError(error)) return std::nullopt;
    // Cancelled on purpose, or an address that can never load: trying again changes nothing.
    using foundation::URLError;
    for (const auto code :
         {URLError::cancelled, URLError::badURL, URLError::unsupportedURL, URLError::fileDoesNotExist}) {
        if (URLError::is(error, code)) return std::nullopt;
    }
    auto delay = firstDelay;
    // Try 3 doubles twice, from 1 to 4 seconds. Stopping at the maximum keeps a high try number
    // from overflowing the delay; a last step from 32 to 64 is cut to 60 below.
    for (int i = 1; i < attempt && delay < maximumDelay; ++i) delay *= 2;
    return std::min(delay, maximumDelay);
}

foundation::Error DownloadRetryPolicy::httpStatusError(int statusCode) {
    return foundation::Error{
        .domain = kHTTPStatusDomain,
        .code = statusCode,
        .localizedDescription = fmt::format("The server answered with HTTP status {}.", statusCode),
        .userInfo = {},
    };
}

bool DownloadRetryPolicy::isClientError(const foundation::Error& error) {
    return error.domain == kHTTPStatusDomain && error.code >= 400 && error.code < 500;
}

}  // namespace zova
