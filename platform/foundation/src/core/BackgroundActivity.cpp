/*
 * Keeps one process-wide count of work in flight, so that a caller can wait until none is left.
 * The activity that brings the count to zero wakes the waiters and then calls the quiet listener.
 * A pool thread about to block can lend its activity back through Blocked, so the count can reach
 * zero while it waits.
 */
#include "foundation/BackgroundActivity.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "ActivityCounter.hpp"

namespace foundation {
namespace {

struct Counter {
    std::mutex mutex;
    std::condition_variable quiet;
    long inFlight = 0;
};

Counter& counter() {
    // Never destroyed: pool threads may finish work while statics are torn down.
    static Counter* shared = new Counter();
    return *shared;
}

thread_local bool runningPoolItem = false;
std::atomic<detail::QuietListener> quietListener{nullptr};

}  // namespace

namespace detail {

void activityBegin() {
    auto& c = counter();
    std::lock_guard lock(c.mutex);
    ++c.inFlight;
}

void activityEnd() {
    auto& c = counter();
    bool nowQuiet = false;
    {
        std::lock_guard lock(c.mutex);
        nowQuiet = --c.inFlight == 0;
    }
    // From here on the lock is released, so the listener may query or begin an activity without
    // deadlocking on the counter's mutex.
    if (!nowQuiet) return;
    c.quiet.notify_all();
    if (auto listener = quietListener.load(std::memory_order_acquire)) listener();
}

void setQuietListener(QuietListener listener) { quietListener.store(listener, std::memory_order_release); }

void setRunningPoolItem(bool running) { runningPoolItem = running; }
bool isRunningPoolItem() { return runningPoolItem; }

}  // namespace detail

BackgroundActivity::BackgroundActivity() { detail::activityBegin(); }
BackgroundActivity::~BackgroundActivity() { detail::activityEnd(); }

bool BackgroundActivity::anyInFlight() {
    auto& c = counter();
    std::lock_guard lock(c.mutex);
    return c.inFlight > 0;
}

bool BackgroundActivity::waitUntilQuiet(std::chrono::milliseconds realTimeout) {
    auto& c = counter();
    std::unique_lock lock(c.mutex);
    return c.quiet.wait_for(lock, realTimeout, [&] { return c.inFlight <= 0; });
}

// Outside a pool item there is nothing to lend; lent_ makes the destructor take back exactly what
// was given.
BackgroundActivity::Blocked::Blocked() : lent_(detail::isRunningPoolItem()) {
    if (lent_) detail::activityEnd();
}

BackgroundActivity::Blocked::~Blocked() {
    if (lent_) detail::activityBegin();
}

}  // namespace foundation
