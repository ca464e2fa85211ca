#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace foundation {
class URLSessionDataTask;
}

namespace imageloader {

// One running download of the image downloader; cancelling ends it with `cancelled`, also
// while its request is still being modified.
class DownloadTask {
public:
    void cancel();
    bool isCancelled() const { return cancelled_.load(); }

    // For the downloader: the session task, once there is one.
    void attach(std::shared_ptr<foundation::URLSessionDataTask> task);

private:
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::shared_ptr<foundation::URLSessionDataTask> task_;
};

}  // namespace imageloader
