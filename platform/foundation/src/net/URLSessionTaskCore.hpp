#pragma once

#include "foundation/Clock.hpp"
#include "foundation/URLProtocol.hpp"
#include "foundation/URLProtocolClient.hpp"
#include "foundation/URLSession.hpp"
#include "foundation/URLSessionTask.hpp"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace foundation::detail {

// The working part of a task: picks a way of loading, follows redirects, keeps the time limits
// on the shared clock, collects the body (in memory or in a temporary file) and reports on the
// session's delegate queue. Protocol reports arrive on any thread; one mutex guards the state,
// and nothing outside is called while it is held except posting to the delegate queue.
class URLSessionTaskCore final : public std::enable_shared_from_this<URLSessionTaskCore> {
public:
    enum class Kind { data, download };

    URLSessionTaskCore(Kind kind, URLRequest request, std::shared_ptr<URLSession> session,
                       std::uint64_t identifier, URLSession::DataCompletion dataCompletion,
                       URLSession::DownloadCompletion downloadCompletion, bool keepDownloadedFile);
    ~URLSessionTaskCore();

    void attach(const std::shared_ptr<URLSessionTask>& task) { task_ = task; }

    std::uint64_t identifier() const { return identifier_; }
    const URLRequest& originalRequest() const { return originalRequest_; }
    URLRequest currentRequest() const;
    std::shared_ptr<const URLResponse> response() const;
    URLSessionTask::State state() const;
    std::optional<Error> error() const;
    std::int64_t bytesReceived() const;
    std::int64_t bytesExpected() const;
    void setDelegate(std::shared_ptr<URLSessionDelegate> delegate);

    void resume();
    void cancel();

    // Reports of the protocol of one generation (a redirect starts the next).
    void wasRedirected(std::uint64_t generation, URLRequest newRequest,
                       std::shared_ptr<const URLResponse> response);
    void didReceiveResponse(std::uint64_t generation, std::shared_ptr<const URLResponse> response);
    void didLoadData(std::uint64_t generation, const std::uint8_t* bytes, std::size_t count);
    void didFinishLoading(std::uint64_t generation);
    void didFailWithError(std::uint64_t generation, Error error);

private:
    void startProtocol(URLRequest request);
    void continueAfterRedirect(std::uint64_t generation, std::optional<URLRequest> request,
                               std::shared_ptr<const URLResponse> redirectResponse);
    // Ends the task (once); the caller holds the lock. Gives the protocol to stop, if any.
    std::shared_ptr<URLProtocol> finishLocked(std::optional<Error> error);
    void stopOutsideLock(const std::shared_ptr<URLProtocol>& protocol);
    void scheduleWatchdog(Clock::TimePoint deadline);
    void onWatchdog();
    std::optional<Clock::TimePoint> nextDeadlineLocked() const;
    bool openDownloadFileLocked();
    // Keeps received bytes (the download file, the body) and tells the delegate; the caller
    // holds the lock. Gives the protocol to stop when the bytes cannot be kept.
    std::shared_ptr<URLProtocol> takeDataLocked(const std::uint8_t* bytes, std::size_t count);
    // The delegate that hears data and progress reports: the task's own, else the session's
    // for tasks without a completion handler.
    std::shared_ptr<URLSessionDelegate> progressDelegateLocked() const;
    void post(Work work);

    const Kind kind_;
    const URLRequest originalRequest_;
    const std::shared_ptr<URLSession> session_;
    const std::uint64_t identifier_;
    const bool keepDownloadedFile_;

    mutable std::mutex mutex_;
    std::weak_ptr<URLSessionTask> task_;
    std::shared_ptr<URLSessionTask> retainedTask_;  // while running
    URLSession::DataCompletion dataCompletion_;
    URLSession::DownloadCompletion downloadCompletion_;
    std::shared_ptr<URLSessionDelegate> taskDelegate_;
    URLRequest currentRequest_;
    URLSessionTask::State state_ = URLSessionTask::State::suspended;
    bool finished_ = false;
    std::optional<Error> error_;
    std::shared_ptr<const URLResponse> response_;
    std::shared_ptr<URLProtocol> protocol_;
    std::uint64_t generation_ = 0;
    int redirects_ = 0;
    Data body_;
    std::int64_t received_ = 0;
    std::FILE* file_ = nullptr;
    std::filesystem::path filePath_;

    std::shared_ptr<Clock> clock_;
    Clock::TimePoint lastActivity_{};
    std::optional<Clock::TimePoint> resourceDeadline_;
    std::optional<Duration> idleLimit_;
    std::optional<Clock::Token> watchdog_;
};

}  // namespace foundation::detail
