#pragma once

#include "imageloader/BackoffRetryStrategy.hpp"
#include "imageloader/RetryStrategy.hpp"

namespace zova {

// The app's second chances for image downloads: a console line for every failure ("!!! -
// downloadImage retry N - !!!" and the error), then a retry after 1, 2, 4 and 8 seconds on the
// main queue, handing the user information on; a client error (HTTP 4xx), a cancelled load or
// a fifth failure ends the load with its error.
class LoadImageRetryStrategy final : public imageloader::RetryStrategy {
public:
    static constexpr int kMaxRetryCount = 4;

    void retry(imageloader::RetryContext context, Decide decide) override;

private:
    imageloader::BackoffRetryStrategy backoff_{kMaxRetryCount};
};

}  // namespace zova
