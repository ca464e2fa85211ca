/*
 * Makes cancelling work in either order: cancel() records the wish under the mutex and stops a
 * task already attached, while attach() stops a task that arrives after the wish was recorded.
 */
#include "imageloader/DownloadTask.hpp"

#include "foundation/URLSessionDataTask.hpp"

namespace imageloader {

void DownloadTask::cancel() {
    std::shared_ptr<foundation::URLSessionDataTask> task;
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        task = task_;
    }
    if (task) task->cancel();
}

void DownloadTask::attach(std::shared_ptr<foundation::URLSessionDataTask> task) {
    bool cancelNow = false;
    {
        std::lock_guard lock(mutex_);
        task_ = task;
        cancelNow = cancelled_;
    }
    if (cancelNow) task->cancel();
}

}  // namespace imageloader
