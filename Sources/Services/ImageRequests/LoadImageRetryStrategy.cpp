/*
 * Logs each failed image download, then leaves the choice and timing of a retry to the backoff
 * strategy.
 */
#include "Services/ImageRequests/LoadImageRetryStrategy.hpp"

#include <string>

#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"

namespace zova {

void LoadImageRetryStrategy::retry(imageloader::RetryContext context, Decide decide) {
    // Written first because the call below moves `context` away.
    ContentDiagnostics::write("!!! - downloadImage retry " + std::to_string(context.retriedCount) +
                              " - !!!\n" + context.error.localizedDescription());
    backoff_.retry(std::move(context), std::move(decide));
}

}  // namespace zova
