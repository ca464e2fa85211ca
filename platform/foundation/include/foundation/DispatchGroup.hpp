#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "foundation/Clock.hpp"

namespace foundation {

class DispatchQueue;

// Counts work in flight: `enter` before starting some, `leave` when it is done. `notify` work runs
// on its queue each time the count falls to zero (at once when it already is zero); `wait` blocks
// the calling thread until then. Use `DispatchQueue::async(group, work)` to run work inside a group.
class DispatchGroup final {
public:
    enum class WaitResult { success, timedOut };

    DispatchGroup() = default;
    DispatchGroup(const DispatchGroup&) = delete;
    DispatchGroup& operator=(const DispatchGroup&) = delete;

    void enter();
    // More `leave` than `enter` calls is a programming error (fatal-error handler).
    void leave();
    void notify(std::shared_ptr<DispatchQueue> queue, Work work);
    // Blocks until the count is zero, or until `timeout` of real time passes (a blocked thread
    // cannot be woken by a manual clock). Waiting on the main thread for work that needs the main
    // queue would deadlock: don't.
    WaitResult wait(std::optional<Duration> timeout = std::nullopt);

private:
    struct Notification {
        std::shared_ptr<DispatchQueue> queue;
        Work work;
    };
    std::mutex mutex_;
    std::condition_variable idle_;
    long count_ = 0;
    std::vector<Notification> notifications_;
};

}  // namespace foundation
