#pragma once

#include "foundation/CompletionHandler.hpp"
#include "foundation/Data.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/Error.hpp"
#include "foundation/Task.hpp"
#include "foundation/URL.hpp"
#include "foundation/URLRequest.hpp"
#include "foundation/URLResponse.hpp"
#include "foundation/URLSessionConfiguration.hpp"
#include "foundation/URLSessionDataTask.hpp"
#include "foundation/URLSessionDelegate.hpp"
#include "foundation/URLSessionDownloadTask.hpp"

#include <expected>
#include <functional>
#include <memory>

namespace foundation {

// Loads URLs: http and https over libcurl (one transfer thread for the process), "file" URLs,
// the app's resources ("zova-resource:///relative/path") and whatever the configuration adds.
// Completions and delegate calls run on the delegate queue, one at a time, in order.
class URLSession : public std::enable_shared_from_this<URLSession> {
public:
    struct DataResult {
        Data data;
        std::shared_ptr<const URLResponse> response;
    };
    struct DownloadResult {
        // (Defaulted only so that results can be held before they are filled in.)
        URL location = URL::fileURL("/");
        std::shared_ptr<const URLResponse> response;
    };
    using DataCompletion = foundation::CompletionHandler<void(std::expected<DataResult, Error>)>;
    using DownloadCompletion = foundation::CompletionHandler<void(std::expected<DownloadResult, Error>)>;

    // A process-wide session of the default configuration, without a delegate.
    static std::shared_ptr<URLSession> shared();
    // Without a delegate queue, the session makes a serial queue of its own.
    static std::shared_ptr<URLSession> make(URLSessionConfiguration configuration,
                                            std::shared_ptr<URLSessionDelegate> delegate = nullptr,
                                            std::shared_ptr<DispatchQueue> delegateQueue = nullptr);
    ~URLSession();

    const URLSessionConfiguration& configuration() const { return configuration_; }
    const std::shared_ptr<DispatchQueue>& delegateQueue() const { return delegateQueue_; }
    const std::shared_ptr<URLSessionDelegate>& delegate() const { return delegate_; }

    // Tasks, made suspended. HTTP statuses of any kind are responses, not errors.
    std::shared_ptr<URLSessionDataTask> dataTask(URLRequest request);
    std::shared_ptr<URLSessionDataTask> dataTask(URLRequest request, DataCompletion completion);
    std::shared_ptr<URLSessionDataTask> dataTask(const URL& url, DataCompletion completion);
    std::shared_ptr<URLSessionDownloadTask> downloadTask(URLRequest request);
    // The file at `location` is removed once the completion returns: move it away inside.
    std::shared_ptr<URLSessionDownloadTask> downloadTask(URLRequest request, DownloadCompletion completion);

    // The same as coroutines; cancelling the awaiting task cancels the load. `delegate` (may be
    // null) hears the task's progress. The downloaded file stays where it is: the caller moves
    // or removes it.
    Task<std::expected<DataResult, Error>> data(URLRequest request,
                                                std::shared_ptr<URLSessionDelegate> delegate = nullptr);
    Task<std::expected<DataResult, Error>> data(URL url);
    Task<std::expected<DownloadResult, Error>> download(
        URLRequest request, std::shared_ptr<URLSessionDelegate> delegate = nullptr);

    // No new tasks; the delegate hears `didBecomeInvalidWithError` once the running ones end.
    void finishTasksAndInvalidate();
    // The same, cancelling the running tasks.
    void invalidateAndCancel();
    bool isInvalidated() const;

    struct State;
    const std::shared_ptr<State>& state() const { return state_; }

private:
    struct Private {};

public:
    URLSession(Private, URLSessionConfiguration configuration, std::shared_ptr<URLSessionDelegate> delegate,
               std::shared_ptr<DispatchQueue> delegateQueue);

private:
    URLSessionConfiguration configuration_;
    std::shared_ptr<URLSessionDelegate> delegate_;
    std::shared_ptr<DispatchQueue> delegateQueue_;
    std::shared_ptr<State> state_;
};

}  // namespace foundation
