#pragma once

#include "foundation/BackgroundActivity.hpp"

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

private:
    std::mutex mutex_;
    std::optional<foundation::BackgroundActivity> activity_;
};

}  // namespace media
