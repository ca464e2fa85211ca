/*
 * Answers a failed download with a retry after a growing delay, or with a stop once the retries
 * are used up or the error is of a kind that is not retried.
 */
#include "imageloader/BackoffRetryStrategy.hpp"

#include "foundation/DispatchQueue.hpp"
#include "foundation/URLError.hpp"

namespace imageloader {

bool BackoffRetryStrategy::isRetriable(const ImageLoadError& error) {
    switch (error.reason) {
        case ImageLoadError::Reason::network:
            return !foundation::URLError::is(error.underlying, foundation::URLError::cancelled);
        // A 404 is final, while a 503 or any other status outside 400…499 gets another try.
        case ImageLoadError::Reason::badHTTPStatus:
            return !error.isClientError();
        default:
            return false;
    }
}

foundation::Duration BackoffRetryStrategy::delay(int retriedCount) const {
    // Doubling stops growing long before it could overflow.
    const int exponent = std::clamp(retriedCount, 0, 20);
    // With a base interval of 2 seconds, counts 0, 1 and 2 wait 2, 4 and 8 seconds; from count 20
    // on the factor stays 1048576.
    return baseInterval_ * (1LL << exponent);
}

void BackoffRetryStrategy::retry(RetryContext context, Decide decide) {
    // The count is 0 after the first failure, so a maximum of 3 retries at counts 0, 1 and 2 and
    // stops at 3.
    if (context.retriedCount >= maxRetryCount_ || !isRetriable(context.error)) {
        decide(RetryDecision::stop());
        return;
    }
    foundation::DispatchQueue::main()->asyncAfter(
        delay(context.retriedCount),
        [decide = std::move(decide), userInfo = std::move(context.userInfo)]() mutable {
            decide(RetryDecision::retry(std::move(userInfo)));
        });
}

}  // namespace imageloader
