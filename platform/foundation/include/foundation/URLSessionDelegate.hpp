#pragma once

#include "foundation/CompletionHandler.hpp"
#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URL.hpp"
#include "foundation/URLRequest.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace foundation {

class URLSession;
class URLSessionTask;
class URLSessionDataTask;
class URLSessionDownloadTask;

// What a session (or one task) tells its delegate, always on the session's delegate queue.
// Every member has a default; override what you need. Tasks made with a completion handler
// report to the session delegate only `didCompleteWithError`; a task's own delegate hears all.
class URLSessionDelegate {
public:
    virtual ~URLSessionDelegate() = default;

    // A redirect is about to be followed; answer the request to follow, or nothing to stop and
    // take the redirect response as the final one. The default follows.
    virtual void willPerformHTTPRedirection(
        URLSession& session, URLSessionTask& task, const HTTPURLResponse& response, URLRequest newRequest,
        foundation::CompletionHandler<void(std::optional<URLRequest>)> completion) {
        (void)session, (void)task, (void)response;
        completion(std::move(newRequest));
    }
    virtual void didReceiveResponse(URLSession&, URLSessionDataTask&, const URLResponse&) {}
    virtual void didReceiveData(URLSession&, URLSessionDataTask&, const Data&) {}
    // Bytes of a download written so far; the expected total is -1 when unknown.
    virtual void didWriteData(URLSession&, URLSessionDownloadTask&, std::int64_t /*bytesWritten*/,
                              std::int64_t /*totalBytesWritten*/,
                              std::int64_t /*totalBytesExpectedToWrite*/) {}
    // The download is complete at `location`, a temporary file that is removed when this returns:
    // move it away before returning.
    virtual void didFinishDownloadingTo(URLSession&, URLSessionDownloadTask&, const URL& /*location*/) {}
    // The task ended: no error, or why not (`URLError::cancelled` when cancelled).
    virtual void didCompleteWithError(URLSession&, URLSessionTask&, const std::optional<Error>&) {}
    // After `finishTasksAndInvalidate` or `invalidateAndCancel`, once every task has ended.
    virtual void didBecomeInvalidWithError(URLSession&, const std::optional<Error>&) {}
};

}  // namespace foundation
