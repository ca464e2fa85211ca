#pragma once

#include <optional>

#include "foundation/Clock.hpp"
#include "foundation/Error.hpp"

namespace zova {

// How long a stream waits before it tries again after a failure, and when it gives up. Waits
// double from `firstDelay` (1, 2, 4, 8 s …); after `maximumRetries` retries in a row, or at once
// when the server refused the media (HTTP 4xx), there is no further try and the failure is
// reported. Any success (the item became ready) starts the count again.
struct StreamRetryPolicy {
    int maximumRetries = 5;

    // The wait before retry number `retry` (0 for the first), or nothing: give up.
    std::optional<foundation::Duration> delayBeforeRetry(int retry, foundation::Duration firstDelay,
                                                         const std::optional<foundation::Error>& error) const;

    // The failure was the server refusing the request (HTTP 400 to 499).
    static bool isClientRefusal(const std::optional<foundation::Error>& error);
};

}  // namespace zova
