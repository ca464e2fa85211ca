#include "foundation/URLSession.hpp"

#include "URLSessionState.hpp"
#include "URLSessionTaskCore.hpp"

#include "foundation/CheckedContinuation.hpp"
#include "foundation/ProcessState.hpp"
#include "foundation/TaskCancellationHandler.hpp"
#include "foundation/URLError.hpp"

#include <algorithm>

namespace foundation {
namespace {

using Core = detail::URLSessionTaskCore;

// The task behind one awaited load, and whether the awaiting task was cancelled before the
// load existed (the cancellation handler may run on any thread, even before the start).
class PendingLoad {
public:
    void attach(std::shared_ptr<URLSessionTask> task) {
        bool cancelled = false;
        {
            std::lock_guard lock(mutex_);
            task_ = task;
            cancelled = cancelled_;
        }
        task->resume();
        if (cancelled) task->cancel();
    }
    void cancel() {
        std::shared_ptr<URLSessionTask> task;
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
            task = task_;
        }
        if (task) task->cancel();
    }

private:
    std::mutex mutex_;
    std::shared_ptr<URLSessionTask> task_;
    bool cancelled_ = false;
};

template <class R, class Start>
Task<R> awaitCompletion(const char* name, Start start) {
    co_return co_await withCheckedContinuation<R>(name, std::move(start));
}

}  // namespace

namespace detail {

void taskStarted(URLSession& session, const std::shared_ptr<URLSessionTaskCore>& core) {
    auto& state = *session.state();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.running, [](const auto& weak) { return weak.expired(); });
    state.running.push_back(core);
}

void taskEnded(URLSession& session, const URLSessionTaskCore& core) {
    auto& state = *session.state();
    bool report = false;
    {
        std::lock_guard lock(state.mutex);
        std::erase_if(state.running, [&](const auto& weak) {
            const auto running = weak.lock();
            return !running || running.get() == &core;
        });
        if (state.invalidated && state.running.empty() && !state.invalidationReported) {
            state.invalidationReported = true;
            report = true;
        }
    }
    if (report && session.delegate()) session.delegate()->didBecomeInvalidWithError(session, std::nullopt);
}

}  // namespace detail

URLSession::URLSession(Private, URLSessionConfiguration configuration,
                       std::shared_ptr<URLSessionDelegate> delegate,
                       std::shared_ptr<DispatchQueue> delegateQueue)
    : configuration_(std::move(configuration)),
      delegate_(std::move(delegate)),
      delegateQueue_(delegateQueue ? std::move(delegateQueue)
                                   : DispatchQueue::make("URLSession delegate queue")),
      state_(std::make_shared<State>()) {}

URLSession::~URLSession() = default;

std::shared_ptr<URLSession> URLSession::shared() {
    static ForgettableInstance<URLSession> session(
        [] { return make(URLSessionConfiguration::defaultConfiguration()); });
    return session.get();
}

std::shared_ptr<URLSession> URLSession::make(URLSessionConfiguration configuration,
                                             std::shared_ptr<URLSessionDelegate> delegate,
                                             std::shared_ptr<DispatchQueue> delegateQueue) {
    return std::make_shared<URLSession>(Private{}, std::move(configuration), std::move(delegate),
                                        std::move(delegateQueue));
}

bool URLSession::isInvalidated() const {
    std::lock_guard lock(state_->mutex);
    return state_->invalidated;
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(URLRequest request) {
    return dataTask(std::move(request), DataCompletion());
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(URLRequest request, DataCompletion completion) {
    auto core =
        std::make_shared<Core>(Core::Kind::data, std::move(request), shared_from_this(),
                               state_->takeIdentifier(), std::move(completion), DownloadCompletion(), false);
    auto task = std::make_shared<URLSessionDataTask>(core);
    core->attach(task);
    // A session that was invalidated makes no more loads: its tasks end as cancelled.
    if (isInvalidated()) task->cancel();
    return task;
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(const URL& url, DataCompletion completion) {
    return dataTask(URLRequest(url), std::move(completion));
}

std::shared_ptr<URLSessionDownloadTask> URLSession::downloadTask(URLRequest request) {
    return downloadTask(std::move(request), DownloadCompletion());
}

std::shared_ptr<URLSessionDownloadTask> URLSession::downloadTask(URLRequest request,
                                                                 DownloadCompletion completion) {
    auto core =
        std::make_shared<Core>(Core::Kind::download, std::move(request), shared_from_this(),
                               state_->takeIdentifier(), DataCompletion(), std::move(completion), false);
    auto task = std::make_shared<URLSessionDownloadTask>(core);
    core->attach(task);
    if (isInvalidated()) task->cancel();
    return task;
}

Task<std::expected<URLSession::DataResult, Error>> URLSession::data(
    URLRequest request, std::shared_ptr<URLSessionDelegate> delegate) {
    using Result = std::expected<DataResult, Error>;
    auto pending = std::make_shared<PendingLoad>();
    auto start = [self = shared_from_this(), pending, request = std::move(request),
                  delegate = std::move(delegate)](CheckedContinuation<Result> continuation) mutable {
        auto task = self->dataTask(std::move(request),
                                   [continuation](Result result) { continuation.resume(std::move(result)); });
        if (delegate) task->setDelegate(std::move(delegate));
        pending->attach(std::move(task));
    };
    auto operation = awaitCompletion<Result>("URLSession.data(for:)", std::move(start));
    auto onCancel = [pending] { pending->cancel(); };
    co_return co_await withTaskCancellationHandler(std::move(operation), std::move(onCancel));
}

Task<std::expected<URLSession::DataResult, Error>> URLSession::data(URL url) {
    co_return co_await data(URLRequest(std::move(url)));
}

Task<std::expected<URLSession::DownloadResult, Error>> URLSession::download(
    URLRequest request, std::shared_ptr<URLSessionDelegate> delegate) {
    using Result = std::expected<DownloadResult, Error>;
    auto pending = std::make_shared<PendingLoad>();
    auto start = [self = shared_from_this(), pending, request = std::move(request),
                  delegate = std::move(delegate)](CheckedContinuation<Result> continuation) mutable {
        auto core = std::make_shared<Core>(
            Core::Kind::download, std::move(request), self, self->state_->takeIdentifier(), DataCompletion(),
            [continuation](Result result) { continuation.resume(std::move(result)); },
            /*keepDownloadedFile=*/true);
        auto task = std::make_shared<URLSessionDownloadTask>(core);
        core->attach(task);
        if (delegate) task->setDelegate(std::move(delegate));
        if (self->isInvalidated()) task->cancel();
        pending->attach(std::move(task));
    };
    auto operation = awaitCompletion<Result>("URLSession.download(for:)", std::move(start));
    auto onCancel = [pending] { pending->cancel(); };
    co_return co_await withTaskCancellationHandler(std::move(operation), std::move(onCancel));
}

void URLSession::finishTasksAndInvalidate() {
    bool reportNow = false;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->invalidated) return;
        state_->invalidated = true;
        std::erase_if(state_->running, [](const auto& weak) { return weak.expired(); });
        if (state_->running.empty()) {
            state_->invalidationReported = true;
            reportNow = true;
        }
    }
    if (reportNow && delegate_)
        delegateQueue_->async(
            [self = shared_from_this()] { self->delegate_->didBecomeInvalidWithError(*self, std::nullopt); });
}

void URLSession::invalidateAndCancel() {
    std::vector<std::shared_ptr<Core>> running;
    {
        std::lock_guard lock(state_->mutex);
        for (const auto& weak : state_->running)
            if (auto core = weak.lock()) running.push_back(std::move(core));
    }
    finishTasksAndInvalidate();
    for (const auto& core : running) core->cancel();
}

}  // namespace foundation
