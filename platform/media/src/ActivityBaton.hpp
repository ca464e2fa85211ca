#pragma once

#include "foundation/BackgroundActivity.hpp"

#include <functional>
#include <mutex>
#include <optional>

namespace media {

// Tells a manual-clock test that a worker thread still has work to do. Whoever gives the worker
// something to do (the mixer that drained its buffer, the loader that delivered bytes) takes the
// baton; the worker hands it back when it blocks with nothing left to do. While the baton is
// held, the main run loop does not move manual time on, so decoding settles between ticks and
// what a test hears does not depend on thread timing.
class ActivityBaton {
public:
    void take() {
        std::lock_guard lock(mutex_);
        if (!activity_) activity_.emplace();
    }
    void release() {
        std::lock_guard lock(mutex_);
        activity_.reset();
    }

    // What wakes the worker from a blocking wait when its owner goes away (a byte source's
    // cancel); run by `cancel`, also when it is set after the owner cancelled.
    void setCancellation(std::function<void()> cancel) {
        std::unique_lock lock(mutex_);
        if (cancelled_) {
            lock.unlock();
            if (cancel) cancel();
            return;
        }
        cancel_ = std::move(cancel);
    }
    void cancel() {
        std::function<void()> cancel;
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
            cancel = std::move(cancel_);
        }
        if (cancel) cancel();
    }

private:
    std::mutex mutex_;
    std::optional<foundation::BackgroundActivity> activity_;
    std::function<void()> cancel_;
    bool cancelled_ = false;
};

}  // namespace media
