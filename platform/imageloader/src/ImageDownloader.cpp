/*
 * Takes a download through an optional request modifier, then a session task, and turns the task's
 * result into data or an ImageLoadError. The DownloadTask exists before the request is modified,
 * so a cancellation can come at any stage and is looked for again at each one. The mutex guards
 * the time-out, the configuration and the session. The forwarder has a lock of its own and is
 * handed to every new session, so a delegate stays in force when the configuration changes.
 */
#include "imageloader/ImageDownloader.hpp"

#include "foundation/DispatchQueue.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URLError.hpp"
#include "foundation/URLSessionDataTask.hpp"

namespace imageloader {

// The session's delegate: puts redirects to whichever delegate the downloader has now.
class ImageDownloader::Forwarder final : public foundation::URLSessionDelegate {
public:
    // Takes effect from the next redirect, also for downloads already running; null brings back
    // the base behaviour.
    void setTarget(std::shared_ptr<foundation::URLSessionDelegate> target) {
        std::lock_guard lock(mutex_);
        target_ = std::move(target);
    }

    void willPerformHTTPRedirection(
        foundation::URLSession& session, foundation::URLSessionTask& task,
        const foundation::HTTPURLResponse& response, foundation::URLRequest newRequest,
        foundation::CompletionHandler<void(std::optional<foundation::URLRequest>)> completion) override {
        // The target is copied under the lock and called outside it: the copy keeps it alive
        // during the call, and it may set another delegate from there without a deadlock.
        std::shared_ptr<foundation::URLSessionDelegate> target;
        {
            std::lock_guard lock(mutex_);
            target = target_;
        }
        if (target)
            target->willPerformHTTPRedirection(session, task, response, std::move(newRequest),
                                               std::move(completion));
        else
            URLSessionDelegate::willPerformHTTPRedirection(session, task, response, std::move(newRequest),
                                                           std::move(completion));
    }

private:
    std::mutex mutex_;
    std::shared_ptr<foundation::URLSessionDelegate> target_;
};

namespace {

std::expected<foundation::Data, ImageLoadError> outcome(
    std::expected<foundation::URLSession::DataResult, foundation::Error> result) {
    if (!result) {
        // Cancellation gets a reason of its own, so callers do not take it for a failed transfer.
        if (foundation::URLError::is(result.error(), foundation::URLError::cancelled))
            return std::unexpected(ImageLoadError::make(ImageLoadError::Reason::cancelled));
        return std::unexpected(ImageLoadError::network(std::move(result.error())));
    }
    // A missing or non-HTTP response has no status to check, and its data counts as success. With
    // HTTP, 204 passes and 304 becomes badHTTPStatus.
    if (const auto* http = result->response ? result->response->asHTTPURLResponse() : nullptr) {
        const int status = http->statusCode();
        if (status < 200 || status > 299) return std::unexpected(ImageLoadError::httpStatus(status));
    }
    return std::move(result->data);
}

std::shared_ptr<foundation::URLSession> makeSession(const foundation::URLSessionConfiguration& configuration,
                                                    std::shared_ptr<foundation::URLSessionDelegate> delegate,
                                                    const std::string& name) {
    return foundation::URLSession::make(configuration, std::move(delegate),
                                        foundation::DispatchQueue::make("imageloader.downloader." + name));
}

}  // namespace

std::shared_ptr<ImageDownloader> ImageDownloader::defaultDownloader() {
    // Never deleted, so its destructor does not run among the other statics at exit.
    static const auto* downloader = new std::shared_ptr<ImageDownloader>(make("default"));
    return *downloader;
}

std::shared_ptr<ImageDownloader> ImageDownloader::make(std::string name,
                                                       foundation::URLSessionConfiguration configuration) {
    // Shared ownership is required: download() relies on weak_from_this(), which yields an empty
    // pointer for an object no shared_ptr owns.
    return std::make_shared<ImageDownloader>(Private{}, std::move(name), std::move(configuration));
}

ImageDownloader::ImageDownloader(Private, std::string name, foundation::URLSessionConfiguration configuration)
    : name_(std::move(name)),
      configuration_(std::move(configuration)),
      forwarder_(std::make_shared<Forwarder>()) {
    // The forwarder must exist by now, since the session receives it as its delegate.
    session_ = makeSession(configuration_, forwarder_, name_);
}

ImageDownloader::~ImageDownloader() {
    // Running tasks keep the session alive until they end; no new ones can come.
    session_->finishTasksAndInvalidate();
}

foundation::TimeInterval ImageDownloader::downloadTimeout() const {
    std::lock_guard lock(mutex_);
    return downloadTimeout_;
}

void ImageDownloader::setDownloadTimeout(foundation::TimeInterval seconds) {
    std::lock_guard lock(mutex_);
    downloadTimeout_ = seconds;
}

void ImageDownloader::setSessionConfiguration(foundation::URLSessionConfiguration configuration) {
    std::shared_ptr<foundation::URLSession> old;
    {
        std::lock_guard lock(mutex_);
        configuration_ = std::move(configuration);
        old = std::exchange(session_, makeSession(configuration_, forwarder_, name_));
    }
    // Done after the lock is released. Downloads running on the old session finish there, while
    // one still waiting for its modifier will start on the new session, because start() asks for
    // the session only then.
    old->finishTasksAndInvalidate();
}

foundation::URLSessionConfiguration ImageDownloader::sessionConfiguration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

void ImageDownloader::setSessionDelegate(std::shared_ptr<foundation::URLSessionDelegate> delegate) {
    // Needs no lock here: forwarder_ is set once in the constructor and guards its own target.
    forwarder_->setTarget(std::move(delegate));
}

std::shared_ptr<foundation::URLSession> ImageDownloader::session() const {
    std::lock_guard lock(mutex_);
    return session_;
}

std::shared_ptr<DownloadTask> ImageDownloader::download(
    const foundation::URL& url, std::shared_ptr<AsyncImageDownloadRequestModifier> modifier,
    Completion completion) {
    auto task = std::make_shared<DownloadTask>();
    // The time-out is read now, so a later setDownloadTimeout() leaves this request alone. The
    // modifier gets the complete request and may answer with a different one.
    foundation::URLRequest request(url, foundation::URLRequest::CachePolicy::reloadIgnoringLocalCacheData,
                                   downloadTimeout());
    if (!modifier) {
        start(std::move(request), task, nullptr, std::move(completion));
        return task;
    }
    // Held weakly so that a slow modifier does not keep the downloader alive; if the downloader is
    // gone by the time of the answer, the download ends as cancelled.
    std::weak_ptr<ImageDownloader> weak = weak_from_this();
    modifier->modified(std::move(request), [weak, task, modifier, completion = std::move(completion)](
                                               std::optional<foundation::URLRequest> modified) mutable {
        const auto self = weak.lock();
        // Tested before the refusal, so a cancelled download reports cancelled even when the
        // modifier gave no request.
        if (!self || task->isCancelled()) {
            completion(std::unexpected(ImageLoadError::make(ImageLoadError::Reason::cancelled)));
        } else if (!modified) {
            completion(std::unexpected(ImageLoadError::make(ImageLoadError::Reason::requestRefused)));
        } else {
            self->start(std::move(*modified), task, modifier, std::move(completion));
        }
    });
    return task;
}

void ImageDownloader::start(foundation::URLRequest request, const std::shared_ptr<DownloadTask>& task,
                            const std::shared_ptr<AsyncImageDownloadRequestModifier>& modifier,
                            Completion completion) {
    // Catches a cancellation that arrived after the modifier's answer was checked, and spares
    // creating a session task.
    if (task->isCancelled()) {
        completion(std::unexpected(ImageLoadError::make(ImageLoadError::Reason::cancelled)));
        return;
    }
    auto dataTask =
        session()->dataTask(std::move(request), [completion = std::move(completion)](auto result) mutable {
            completion(outcome(std::move(result)));
        });
    // Attached before it is resumed, so there is no moment when the transfer runs but cancel()
    // cannot reach it. If the cancellation came first, attach() cancels the task at once.
    task->attach(dataTask);
    dataTask->resume();
    // Comes after resume(), as the modifier is promised a task that has started.
    if (modifier) modifier->downloadTaskStarted(dataTask);
}

}  // namespace imageloader
