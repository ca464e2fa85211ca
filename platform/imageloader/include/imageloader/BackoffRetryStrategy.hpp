#pragma once

#include "foundation/Clock.hpp"
#include "imageloader/RetryStrategy.hpp"

namespace imageloader {

// Tries a failed download again after 1, 2, 4, 8 … seconds (the base doubled each time), at
// most `maxRetryCount` times. A client error (HTTP 4xx) is final at once: asking again gets the
// same answer. Transfer failures and server errors are retried; a cancelled load is not.
class BackoffRetryStrategy final : public RetryStrategy {
public:
    static constexpr int kDefaultMaxRetryCount = 4;

    explicit BackoffRetryStrategy(int maxRetryCount = kDefaultMaxRetryCount,
                                  foundation::Duration baseInterval = std::chrono::seconds(1))
        : maxRetryCount_(maxRetryCount), baseInterval_(baseInterval) {}

    void retry(RetryContext context, Decide decide) override;

    // Whether a download that failed so may be tried again at all.
    static bool isRetriable(const ImageLoadError& error);
    // The wait before retry number `retriedCount + 1`.
    foundation::Duration delay(int retriedCount) const;
    int maxRetryCount() const { return maxRetryCount_; }

private:
    int maxRetryCount_;
    foundation::Duration baseInterval_;
};

}  // namespace imageloader
