/*
 * Counts outstanding work and releases waiters and stored notifications when the count returns to
 * zero. Call enter before handing work to another thread, or the group may look idle too early.
 */
#include "foundation/DispatchGroup.hpp"

#include "foundation/BackgroundActivity.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FatalError.hpp"

namespace foundation {

void DispatchGroup::enter() {
    std::lock_guard lock(mutex_);
    ++count_;
}

void DispatchGroup::leave() {
    std::vector<Notification> due;
    {
        std::lock_guard lock(mutex_);
        if (count_ == 0) {
            // Checked before changing anything, so a captured fatal error leaves the group intact.
            fatalError("DispatchGroup::leave called more often than enter");
        }
        if (--count_ > 0) return;
        // Taken out under the lock so that each notification is sent once, but sent after
        // unlocking, because the group's mutex must not be held while calling into a queue.
        due.swap(notifications_);
    }
    idle_.notify_all();
    for (auto& notification : due) notification.queue->async(std::move(notification.work));
}

void DispatchGroup::notify(std::shared_ptr<DispatchQueue> queue, Work work) {
    precondition(queue != nullptr, "DispatchGroup::notify needs a queue");
    {
        std::lock_guard lock(mutex_);
        if (count_ > 0) {
            notifications_.push_back({std::move(queue), std::move(work)});
            return;
        }
    }
    queue->async(std::move(work));
}

DispatchGroup::WaitResult DispatchGroup::wait(std::optional<Duration> timeout) {
    // Constructed before the lock, since lending the activity may call the quiet listener, which
    // should not run under the group's mutex.
    BackgroundActivity::Blocked blocked;
    std::unique_lock lock(mutex_);
    if (!timeout) {
        idle_.wait(lock, [this] { return count_ == 0; });
        return WaitResult::success;
    }
    const bool done =
        idle_.wait_for(lock, std::max(*timeout, Duration::zero()), [this] { return count_ == 0; });
    return done ? WaitResult::success : WaitResult::timedOut;
}

}  // namespace foundation
