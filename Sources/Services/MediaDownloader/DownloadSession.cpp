#include "Services/MediaDownloader/DownloadSession.hpp"

#include "Services/MediaDownloader/DownloadRetryPolicy.hpp"
#include "Services/MediaDownloader/MediaFileName.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URLError.hpp"

namespace zova {

void DownloadSession::start(foundation::URLRequest request) {
    bool cancelledBeforeStart = false;
    {
        std::lock_guard lock(mutex_);
        if (completed_) return;
        if (cancelled_) cancelledBeforeStart = completed_ = true;
    }
    // Cancelled while the request waited for its token: report it as the platform would.
    if (cancelledBeforeStart) {
        if (completionHandler_)
            completionHandler_(
                std::unexpected(foundation::URLError::make(foundation::URLError::cancelled, request.url)));
        return;
    }
    auto configuration = foundation::URLSessionConfiguration::defaultConfiguration();
    configuration.waitsForConnectivity = true;
    // No delegate queue: the session delivers on a serial queue of its own.
    auto session = foundation::URLSession::make(configuration, shared_from_this());
    auto task = session->downloadTask(std::move(request));
    {
        std::lock_guard lock(mutex_);
        session_ = session;
        task_ = task;
    }
    task->resume();
}

void DownloadSession::cancel() {
    std::shared_ptr<foundation::URLSessionDownloadTask> task;
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        task = task_;
    }
    if (task) task->cancel();
}

void DownloadSession::didWriteData(foundation::URLSession&, foundation::URLSessionDownloadTask&, std::int64_t,
                                   std::int64_t totalBytesWritten, std::int64_t totalBytesExpectedToWrite) {
    // Without an announced size there is nothing to divide by.
    if (totalBytesExpectedToWrite <= 0) return;
    if (progressHandler_)
        progressHandler_(static_cast<double>(totalBytesWritten) /
                         static_cast<double>(totalBytesExpectedToWrite));
}

void DownloadSession::didFinishDownloadingTo(foundation::URLSession&,
                                             foundation::URLSessionDownloadTask& task,
                                             const foundation::URL& location) {
    if (auto http = std::dynamic_pointer_cast<const foundation::HTTPURLResponse>(task.response())) {
        const int status = http->statusCode();
        if (status < 200 || status > 299) {
            complete(std::unexpected(DownloadRetryPolicy::httpStatusError(status)));
            return;
        }
    }
    complete(store(location));
}

std::expected<std::filesystem::path, foundation::Error> DownloadSession::store(
    const foundation::URL& location) const {
    auto& files = foundation::FileManager::defaultManager();
    // A folder that cannot be made shows up as the move's failure below.
    (void)files.createDirectory(destinationURL_.parent_path(), true);
    // The platform's temporary file may sit on another file system: move it beside the
    // destination first, so that the last step is one rename within the folder.
    const auto partial =
        destinationURL_.parent_path() / MediaFileName::partialOf(destinationURL_.filename().string());
    (void)files.removeItem(partial);
    if (auto moved = files.moveItem(location.filePath(), partial); !moved)
        return std::unexpected(moved.error());
    if (auto replaced = files.replaceItem(destinationURL_, partial); !replaced) {
        (void)files.removeItem(partial);
        return std::unexpected(replaced.error());
    }
    return destinationURL_;
}

void DownloadSession::didCompleteWithError(foundation::URLSession&, foundation::URLSessionTask&,
                                           const std::optional<foundation::Error>& error) {
    // A finished transfer was reported when its file was stored.
    if (error)
        complete(std::unexpected(*error));
    else
        complete(std::unexpected(foundation::URLError::make(foundation::URLError::badServerResponse)));
}

void DownloadSession::complete(std::expected<std::filesystem::path, foundation::Error> result) {
    std::shared_ptr<foundation::URLSession> session;
    {
        std::lock_guard lock(mutex_);
        if (completed_) return;
        completed_ = true;
        session = std::move(session_);
        task_.reset();
    }
    // The running task keeps the session until it ends; then both go, and this delegate too.
    if (session) session->finishTasksAndInvalidate();
    if (completionHandler_) completionHandler_(std::move(result));
}

}  // namespace zova
