#pragma once

#include <optional>

#include "foundation/Clock.hpp"
#include "foundation/Error.hpp"

namespace zova {

// When a failed transfer is tried again: after 1, 2, 4, 8 … seconds (doubling from
// `firstDelay`, at most `maximumDelay`), for at most `maximumAttempts` tries in all. A client
// error (HTTP 4xx) and a cancellation are never retried.
struct DownloadRetryPolicy {
    int maximumAttempts = 5;
    foundation::Duration firstDelay = std::chrono::seconds(1);
    foundation::Duration maximumDelay = std::chrono::seconds(60);

    // The wait before try `attempt + 1` after try `attempt` (1-based) failed with `error`;
    // nothing when the transfer gives up.
    std::optional<foundation::Duration> delayAfter(int attempt, const foundation::Error& error) const;

    // The error of a transfer answered with an HTTP status that is not a success.
    static foundation::Error httpStatusError(int statusCode);
    static bool isClientError(const foundation::Error& error);
};

}  // namespace zova
