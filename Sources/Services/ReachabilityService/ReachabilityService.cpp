/*
 * Sends one HEAD request to the configured address and turns its outcome into the completion's two
 * values. Each check reads the address afresh and uses a session of its own, so checks running at
 * the same time share nothing here.
 */
#include "Services/ReachabilityService/ReachabilityService.hpp"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URLRequest.hpp"
#include "foundation/URLSession.hpp"
#include "foundation/URLSessionDataTask.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova {

std::string ReachabilityService::probeURL() {
    // A variable set to empty text counts as unset, and so does an empty stored setting below.
    if (const char* value = std::getenv("ZOVA_REACHABILITY_PROBE_URL"); value != nullptr && *value != '\0')
        return value;
    if (auto stored = foundation::UserDefaults::standard()->string(kProbeURLKey);
        stored && !stored->empty()) {
        return *stored;
    }
    return std::string(kDefaultProbeURL);
}

void ReachabilityService::check(bool defaultResult, double timeout, Completion completion) {
    auto url = foundation::URL::make(probeURL());
    // A configured address that does not parse gives way to the default one.
    if (!url) url = foundation::URL::make(kDefaultProbeURL);
    foundation::URLRequest request(*url,
                                   foundation::URLRequest::CachePolicy::reloadIgnoringLocalAndRemoteCacheData,
                                   foundation::URLRequest::kDefaultTimeoutInterval);
    request.httpMethod = "HEAD";
    // Zero, negative, NaN or infinite timeouts leave the default interval in place.
    if (std::isfinite(timeout) && timeout > 0) request.timeoutInterval = timeout;

    auto session = foundation::URLSession::make(foundation::URLSessionConfiguration::defaultConfiguration());
    auto task = session->dataTask(
        std::move(request), [defaultResult, completion = std::move(completion)](
                                std::expected<foundation::URLSession::DataResult, foundation::Error> result) {
            // Null both when the request failed and when the response is not HTTP. A 404 is an
            // answer: it reports false, whatever `defaultResult` is, along with its date.
            const auto* http = result && result->response ? result->response->asHTTPURLResponse() : nullptr;
            if (http == nullptr) {
                completion(defaultResult, std::nullopt);
                return;
            }
            completion(http->statusCode() == 200, http->value("Date"));
        });
    task->resume();
    // Lets the running task finish and then releases the session; it has to come after the task is
    // created, since an invalidated session takes no new ones.
    session->finishTasksAndInvalidate();
}

}  // namespace zova
