#include "URLSessionTaskCore.hpp"

#include "BuiltInURLProtocols.hpp"
#include "ConnectionPolicySource.hpp"
#include "URLSessionState.hpp"

#include "foundation/FileManager.hpp"
#include "foundation/URLError.hpp"

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace foundation::detail {
namespace {

// Hands one protocol's reports to its task, tagged with the protocol's generation so that the
// reports of a protocol that was replaced (after a redirect) or stopped are ignored.
class ProtocolClientProxy final : public URLProtocolClient, public ConnectionPolicySource {
public:
    ProtocolClientProxy(std::weak_ptr<URLSessionTaskCore> core, std::uint64_t generation, std::string group,
                        int maximumConnections)
        : core_(std::move(core)),
          generation_(generation),
          group_(std::move(group)),
          maximumConnections_(maximumConnections) {}

    std::string connectionGroup() const override { return group_; }
    int maximumConnectionsPerHost() const override { return maximumConnections_; }

    void wasRedirected(URLRequest request, std::shared_ptr<const URLResponse> response) override {
        if (auto core = core_.lock())
            core->wasRedirected(generation_, std::move(request), std::move(response));
    }
    void didReceiveResponse(std::shared_ptr<const URLResponse> response) override {
        if (auto core = core_.lock()) core->didReceiveResponse(generation_, std::move(response));
    }
    void didLoadData(const std::uint8_t* bytes, std::size_t count) override {
        if (auto core = core_.lock()) core->didLoadData(generation_, bytes, count);
    }
    void didFinishLoading() override {
        if (auto core = core_.lock()) core->didFinishLoading(generation_);
    }
    void didFailWithError(Error error) override {
        if (auto core = core_.lock()) core->didFailWithError(generation_, std::move(error));
    }

private:
    std::weak_ptr<URLSessionTaskCore> core_;
    std::uint64_t generation_;
    std::string group_;
    int maximumConnections_;
};

std::optional<Duration> limit(TimeInterval seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return std::nullopt;
    return foundation::seconds(seconds);
}

}  // namespace

URLSessionTaskCore::URLSessionTaskCore(Kind kind, URLRequest request, std::shared_ptr<URLSession> session,
                                       std::uint64_t identifier, URLSession::DataCompletion dataCompletion,
                                       URLSession::DownloadCompletion downloadCompletion,
                                       bool keepDownloadedFile)
    : kind_(kind),
      originalRequest_(request),
      session_(std::move(session)),
      identifier_(identifier),
      keepDownloadedFile_(keepDownloadedFile),
      dataCompletion_(std::move(dataCompletion)),
      downloadCompletion_(std::move(downloadCompletion)),
      currentRequest_(std::move(request)) {}

URLSessionTaskCore::~URLSessionTaskCore() {
    if (file_) std::fclose(file_);
}

URLRequest URLSessionTaskCore::currentRequest() const {
    std::lock_guard lock(mutex_);
    return currentRequest_;
}

std::shared_ptr<const URLResponse> URLSessionTaskCore::response() const {
    std::lock_guard lock(mutex_);
    return response_;
}

URLSessionTask::State URLSessionTaskCore::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::optional<Error> URLSessionTaskCore::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::int64_t URLSessionTaskCore::bytesReceived() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::int64_t URLSessionTaskCore::bytesExpected() const {
    std::lock_guard lock(mutex_);
    return response_ ? response_->expectedContentLength() : -1;
}

void URLSessionTaskCore::setDelegate(std::shared_ptr<URLSessionDelegate> delegate) {
    std::lock_guard lock(mutex_);
    taskDelegate_ = std::move(delegate);
}

void URLSessionTaskCore::post(Work work) { session_->delegateQueue()->async(std::move(work)); }

std::shared_ptr<URLSessionDelegate> URLSessionTaskCore::progressDelegateLocked() const {
    if (taskDelegate_) return taskDelegate_;
    const bool hasCompletion =
        kind_ == Kind::data ? static_cast<bool>(dataCompletion_) : static_cast<bool>(downloadCompletion_);
    return hasCompletion ? nullptr : session_->delegate();
}

// MARK: - Starting

void URLSessionTaskCore::resume() {
    std::optional<Clock::TimePoint> deadline;
    URLRequest request = originalRequest_;
    {
        std::lock_guard lock(mutex_);
        if (state_ != URLSessionTask::State::suspended || finished_) return;
        state_ = URLSessionTask::State::running;
        retainedTask_ = task_.lock();
        clock_ = Clock::shared();
        lastActivity_ = clock_->now();
        const auto& configuration = session_->configuration();
        idleLimit_ = limit(originalRequest_.timeoutInterval != URLRequest::kDefaultTimeoutInterval
                               ? originalRequest_.timeoutInterval
                               : configuration.timeoutIntervalForRequest);
        if (const auto resource = limit(configuration.timeoutIntervalForResource))
            resourceDeadline_ = lastActivity_ + *resource;
        deadline = nextDeadlineLocked();
        request = currentRequest_;
    }
    taskStarted(*session_, shared_from_this());
    if (deadline) scheduleWatchdog(*deadline);
    startProtocol(std::move(request));
}

void URLSessionTaskCore::startProtocol(URLRequest request) {
    const auto& configuration = session_->configuration();
    for (const auto& [name, value] : configuration.httpAdditionalHeaders)
        if (!request.value(name)) request.setValue(value, name);

    std::shared_ptr<URLProtocolClass> chosen;
    auto consider = [&](const std::vector<std::shared_ptr<URLProtocolClass>>& classes) {
        for (const auto& candidate : classes)
            if (!chosen && candidate && candidate->canInit(request)) chosen = candidate;
    };
    consider(configuration.protocolClasses);
    consider(URLProtocolClass::registeredClasses());
    consider(builtInURLProtocolClasses());

    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        if (!chosen) {
            auto stop = finishLocked(URLError::make(URLError::unsupportedURL, request.url));
            (void)stop;
            return;
        }
        generation = ++generation_;
        currentRequest_ = request;
    }
    auto proxy = std::make_shared<ProtocolClientProxy>(
        weak_from_this(), generation,
        std::to_string(reinterpret_cast<std::uintptr_t>(session_->state().get())),
        configuration.httpMaximumConnectionsPerHost);
    auto protocol = chosen->makeProtocol(std::move(request), std::move(proxy));
    {
        std::lock_guard lock(mutex_);
        if (finished_ || generation != generation_ || !protocol) return;
        protocol_ = protocol;
    }
    protocol->startLoading();
}

// MARK: - Reports

void URLSessionTaskCore::wasRedirected(std::uint64_t generation, URLRequest newRequest,
                                       std::shared_ptr<const URLResponse> response) {
    std::shared_ptr<URLSessionDelegate> delegate;
    std::uint64_t token = 0;
    {
        std::lock_guard lock(mutex_);
        if (finished_ || generation != generation_) return;
        lastActivity_ = clock_->now();
        protocol_.reset();
        token = ++generation_;
        if (++redirects_ > session_->configuration().httpMaximumRedirects) {
            finishLocked(URLError::make(URLError::httpTooManyRedirects, currentRequest_.url));
            return;
        }
        delegate = taskDelegate_ ? taskDelegate_ : session_->delegate();
        if (delegate && response && response->asHTTPURLResponse() && retainedTask_) {
            post([self = shared_from_this(), delegate, token, newRequest = std::move(newRequest), response,
                  task = retainedTask_]() mutable {
                delegate->willPerformHTTPRedirection(
                    *self->session_, *task, *response->asHTTPURLResponse(), std::move(newRequest),
                    [self, token, response](std::optional<URLRequest> request) {
                        self->continueAfterRedirect(token, std::move(request), response);
                    });
            });
            return;
        }
    }
    continueAfterRedirect(token, std::move(newRequest), std::move(response));
}

void URLSessionTaskCore::continueAfterRedirect(std::uint64_t token, std::optional<URLRequest> request,
                                               std::shared_ptr<const URLResponse> redirectResponse) {
    {
        std::lock_guard lock(mutex_);
        if (finished_ || token != generation_) return;
        if (!request) {
            // Not followed: the redirect response is the answer.
            response_ = std::move(redirectResponse);
            finishLocked(std::nullopt);
            return;
        }
    }
    startProtocol(std::move(*request));
}

bool URLSessionTaskCore::openDownloadFileLocked() {
    if (file_) return true;
    std::error_code error;
    const auto folder = FileManager::defaultManager().temporaryDirectory();
    std::filesystem::create_directories(folder, error);
    auto pattern = (folder / "URLSessionDownload-XXXXXX.tmp").string();
    const int descriptor = ::mkstemps(pattern.data(), 4);
    if (descriptor < 0) return false;
    file_ = ::fdopen(descriptor, "wb");
    if (!file_) {
        ::close(descriptor);
        std::filesystem::remove(pattern, error);
        return false;
    }
    filePath_ = pattern;
    return true;
}

void URLSessionTaskCore::didReceiveResponse(std::uint64_t generation,
                                            std::shared_ptr<const URLResponse> response) {
    std::shared_ptr<URLProtocol> stop;
    {
        std::lock_guard lock(mutex_);
        if (finished_ || generation != generation_) return;
        lastActivity_ = clock_->now();
        response_ = response;
        if (kind_ == Kind::download && !openDownloadFileLocked()) {
            stop = finishLocked(URLError::make(URLError::cannotCreateFile, currentRequest_.url));
        } else if (kind_ == Kind::data && retainedTask_) {
            if (auto delegate = progressDelegateLocked())
                post([self = shared_from_this(), delegate, task = retainedTask_, response] {
                    delegate->didReceiveResponse(*self->session_, static_cast<URLSessionDataTask&>(*task),
                                                 *response);
                });
        }
    }
    stopOutsideLock(stop);
}

void URLSessionTaskCore::didLoadData(std::uint64_t generation, const std::uint8_t* bytes, std::size_t count) {
    if (count == 0) return;
    std::shared_ptr<URLProtocol> stop;
    {
        std::lock_guard lock(mutex_);
        if (finished_ || generation != generation_) return;
        lastActivity_ = clock_->now();
        const auto& maximum = session_->configuration().maximumResponseBytes;
        if (maximum && static_cast<std::uint64_t>(received_) + count > *maximum) {
            stop = finishLocked(URLError::make(URLError::dataLengthExceedsMaximum, currentRequest_.url));
        } else {
            received_ += static_cast<std::int64_t>(count);
            stop = takeDataLocked(bytes, count);
        }
    }
    stopOutsideLock(stop);
}

std::shared_ptr<URLProtocol> URLSessionTaskCore::takeDataLocked(const std::uint8_t* bytes,
                                                                std::size_t count) {
    const auto delegate = retainedTask_ ? progressDelegateLocked() : nullptr;
    if (kind_ == Kind::download) {
        if (!openDownloadFileLocked())
            return finishLocked(URLError::make(URLError::cannotCreateFile, currentRequest_.url));
        if (std::fwrite(bytes, 1, count, file_) != count)
            return finishLocked(URLError::make(URLError::cannotWriteToFile, currentRequest_.url));
        if (delegate) {
            const auto total = received_;
            const auto expected = response_ ? response_->expectedContentLength() : -1;
            post([self = shared_from_this(), delegate, task = retainedTask_, count, total, expected] {
                delegate->didWriteData(*self->session_, static_cast<URLSessionDownloadTask&>(*task),
                                       static_cast<std::int64_t>(count), total, expected);
            });
        }
        return nullptr;
    }
    if (dataCompletion_) body_.insert(body_.end(), bytes, bytes + count);
    if (delegate)
        post([self = shared_from_this(), delegate, task = retainedTask_, chunk = Data(bytes, bytes + count)] {
            delegate->didReceiveData(*self->session_, static_cast<URLSessionDataTask&>(*task), chunk);
        });
    return nullptr;
}

void URLSessionTaskCore::didFinishLoading(std::uint64_t generation) {
    std::lock_guard lock(mutex_);
    if (finished_ || generation != generation_) return;
    protocol_.reset();
    finishLocked(std::nullopt);
}

void URLSessionTaskCore::didFailWithError(std::uint64_t generation, Error error) {
    std::lock_guard lock(mutex_);
    if (finished_ || generation != generation_) return;
    protocol_.reset();
    finishLocked(std::move(error));
}

// MARK: - Ending

void URLSessionTaskCore::cancel() {
    std::shared_ptr<URLProtocol> stop;
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        if (!retainedTask_) retainedTask_ = task_.lock();
        state_ = URLSessionTask::State::canceling;
        stop = finishLocked(URLError::make(URLError::cancelled, currentRequest_.url));
    }
    stopOutsideLock(stop);
}

void URLSessionTaskCore::stopOutsideLock(const std::shared_ptr<URLProtocol>& protocol) {
    if (protocol) protocol->stopLoading();
}

std::shared_ptr<URLProtocol> URLSessionTaskCore::finishLocked(std::optional<Error> error) {
    finished_ = true;
    auto protocol = std::exchange(protocol_, nullptr);
    ++generation_;

    if (kind_ == Kind::download) {
        if (!error && !file_ && !openDownloadFileLocked())
            error = URLError::make(URLError::cannotCreateFile, currentRequest_.url);
        if (file_) {
            if (std::fclose(file_) != 0 && !error)
                error = URLError::make(URLError::cannotWriteToFile, currentRequest_.url);
            file_ = nullptr;
        }
        if (error && !filePath_.empty()) {
            std::error_code ignored;
            std::filesystem::remove(filePath_, ignored);
        }
    }
    error_ = error;

    auto task = std::move(retainedTask_);
    const auto sessionDelegate = session_->delegate();
    auto completionDelegate =
        taskDelegate_ ? taskDelegate_ : (kind_ == Kind::download ? progressDelegateLocked() : nullptr);
    post([self = shared_from_this(), task = std::move(task), error = std::move(error), response = response_,
          body = std::move(body_), path = filePath_, dataCompletion = std::move(dataCompletion_),
          downloadCompletion = std::move(downloadCompletion_), taskDelegate = taskDelegate_, sessionDelegate,
          completionDelegate]() mutable {
        {
            std::lock_guard lock(self->mutex_);
            self->state_ = URLSessionTask::State::completed;
        }
        URLSession& session = *self->session_;
        if (self->kind_ == Kind::download) {
            if (!error) {
                const auto location = URL::fileURL(path);
                if (downloadCompletion)
                    downloadCompletion(URLSession::DownloadResult{location, response});
                else if (completionDelegate && task)
                    completionDelegate->didFinishDownloadingTo(
                        session, static_cast<URLSessionDownloadTask&>(*task), location);
                if (!self->keepDownloadedFile_) {
                    std::error_code ignored;
                    std::filesystem::remove(path, ignored);
                }
            } else if (downloadCompletion) {
                downloadCompletion(std::unexpected(*error));
            }
        } else if (dataCompletion) {
            if (error)
                dataCompletion(std::unexpected(*error));
            else
                dataCompletion(URLSession::DataResult{std::move(body), response});
        }
        if (task) {
            if (taskDelegate) taskDelegate->didCompleteWithError(session, *task, error);
            if (sessionDelegate && sessionDelegate != taskDelegate)
                sessionDelegate->didCompleteWithError(session, *task, error);
        }
        taskEnded(session, *self);
    });

    if (watchdog_ && clock_) {
        // Cancelling on the clock is safe here: the clock never holds its own lock while it
        // runs our callback, which takes ours.
        clock_->cancel(*watchdog_);
        watchdog_.reset();
    }
    return protocol;
}

// MARK: - Time limits

std::optional<Clock::TimePoint> URLSessionTaskCore::nextDeadlineLocked() const {
    std::optional<Clock::TimePoint> deadline = resourceDeadline_;
    if (idleLimit_) {
        const auto idle = lastActivity_ + *idleLimit_;
        if (!deadline || idle < *deadline) deadline = idle;
    }
    return deadline;
}

void URLSessionTaskCore::scheduleWatchdog(Clock::TimePoint deadline) {
    const auto token = clock_->schedule(deadline, [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->onWatchdog();
    });
    bool stale = false;
    {
        std::lock_guard lock(mutex_);
        if (finished_)
            stale = true;
        else
            watchdog_ = token;
    }
    if (stale) clock_->cancel(token);
}

void URLSessionTaskCore::onWatchdog() {
    std::shared_ptr<URLProtocol> stop;
    std::optional<Clock::TimePoint> next;
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        watchdog_.reset();
        const auto now = clock_->now();
        const bool resourceOver = resourceDeadline_ && now >= *resourceDeadline_;
        const bool idleOver = idleLimit_ && now - lastActivity_ >= *idleLimit_;
        if (resourceOver || idleOver)
            stop = finishLocked(URLError::make(URLError::timedOut, currentRequest_.url));
        else
            next = nextDeadlineLocked();
    }
    stopOutsideLock(stop);
    if (next) scheduleWatchdog(*next);
}

}  // namespace foundation::detail
