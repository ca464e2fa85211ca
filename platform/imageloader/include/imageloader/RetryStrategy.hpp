#pragma once

#include <any>
#include <functional>

#include "foundation/CompletionHandler.hpp"
#include "foundation/URL.hpp"
#include "imageloader/ImageLoadError.hpp"

namespace imageloader {

// What a retry strategy is told after a download failed.
struct RetryContext {
    foundation::URL sourceURL;
    ImageLoadError error;
    // Retries made so far (0 after the first failure).
    int retriedCount = 0;
    // Whatever the strategy handed back with its last decision.
    std::any userInfo;
};

struct RetryDecision {
    enum class Kind { retry, stop };
    Kind kind = Kind::stop;
    std::any userInfo;

    static RetryDecision retry(std::any userInfo = {}) { return {Kind::retry, std::move(userInfo)}; }
    static RetryDecision stop() { return {}; }
};

// Decides whether a failed download is tried again. Asked on the main queue; the decision may
// come later (after a delay) on the main queue. A cancelled load ignores a late decision.
class RetryStrategy {
public:
    using Decide = foundation::CompletionHandler<void(RetryDecision)>;

    virtual ~RetryStrategy() = default;
    virtual void retry(RetryContext context, Decide decide) = 0;
};

}  // namespace imageloader
